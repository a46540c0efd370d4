// The consent question in the real title, over the simulated advertising network: a grown-up who
// answers the age question is asked once, with neither answer chosen, and every advert request is
// non-personalised until "Yes"; a child never gets a usable consent toggle.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ads/AdMob.h"
#include "ads/AgeData.h"
#include "platform/adsdk/SimulatedNetwork.h"
#include "platform/device/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "scenes/Scenes.h"
#include "support/HeadlessGame.h"
#include "support/RequestLog.h"
#include "support/TempDir.h"

namespace {

using testing_support::HeadlessGame;

struct ConsentQuestion : ::testing::Test {
    testing_support::TempDir dir;
    std::filesystem::path requests_file = dir / "requests.jsonl";
    std::unique_ptr<HeadlessGame> game;

    // The title of a first run, or of a later one with what `stored` leaves in the preferences.
    void start(const std::function<void(rt::Prefs&)>& stored = {}) {
        game.reset();  // one game at a time: the old one's end must not follow the new one's start
        device::set_clock_start(*device::parse_clock("2024-05-10 12:00:00"));
        game = std::make_unique<HeadlessGame>(
            scenes::game(), testing_support::HeadlessOptions{.width = 540, .height = 960, .load_first_scene = false,
                                                             .ads = adsdk::NetworkOptions{.request_log = requests_file}});
        if (stored) stored(game->prefs());
        game->engine().load_scene_now(0);
        game->frames(2);
    }
    void TearDown() override {
        game.reset();
        device::use_system_clock();
    }
    // Answers the age question as someone born on 1 January of that year.
    void born(const std::string& year) {
        auto& years = *game->find("YearDropdown")->get<ui::Dropdown>();
        const auto& rows = years.options();
        years.set_value(int(std::find(rows.begin(), rows.end(), year) - rows.begin()));
        game->find("MonthDropdown")->get<ui::Dropdown>()->set_value(1);
        game->find("DayDropdown")->get<ui::Dropdown>()->set_value(1);
        tap("AgeOK");
    }
    void tap(const std::string& path) { ASSERT_TRUE(game->tap(path)) << "nothing to tap at " << path; }
    bool shown(const std::string& path) {
        rt::Object* o = game->find(path);
        return o && o->active();
    }
    ui::Toggle& toggle(const char* name) {
        ui::Toggle* t = nullptr;
        game->engine().each_object([&](rt::Object& o) {
            if (!t && o.name() == name) t = o.get<ui::Toggle>();
        });
        return *t;
    }
    // Whether every advert request so far asks for non-personalised adverts.
    bool all_non_personalised() {
        auto lines = testing_support::calls(testing_support::read_request_log(requests_file), "request");
        EXPECT_FALSE(lines.empty());
        for (auto& r : lines)
            if (r["extras"].value("npa", "") != "1") return false;
        return true;
    }
};

}  // namespace

TEST_F(ConsentQuestion, AGrownUpIsAskedRightAfterTheAgeQuestionWithNeitherAnswerChosen) {
    start();
    born("1990");
    game->frames(2);
    ASSERT_TRUE(shown("ConsentPanel")) << "asked at once";
    EXPECT_FALSE(shown("Settings")) << "the consent panel on its own";
    EXPECT_FALSE(toggle("YesConsent").is_on());
    EXPECT_FALSE(toggle("NoConsent").is_on());
    EXPECT_TRUE(toggle("YesConsent").interactable);
    EXPECT_FALSE(game->prefs().has_key("AdConsent")) << "nothing answered, nothing stored";
    game->frames(24);  // the first adverts are requested and load
    EXPECT_TRUE(all_non_personalised()) << "no consent before Yes";

    tap("YesConsent");
    EXPECT_TRUE(AdMob::AdConsent());
    EXPECT_EQ(game->prefs().get_int("AdConsent", -1), 1);
    EXPECT_TRUE(toggle("YesConsent").is_on());
    EXPECT_FALSE(toggle("NoConsent").is_on());
    game->back();  // the back key closes the question, as its close button does
    EXPECT_FALSE(shown("ConsentPanel"));
    EXPECT_FALSE(shown("ExitDialog"));
}

TEST_F(ConsentQuestion, NoIsStoredAndKeepsTheAdvertsNonPersonalised) {
    start();
    born("1990");
    game->frames(2);
    tap("NoConsent");
    EXPECT_FALSE(AdMob::AdConsent());
    EXPECT_EQ(game->prefs().get_int("AdConsent", -1), 0);
    game->frames(24);
    EXPECT_TRUE(all_non_personalised());
}

// Asked once: a later run with the age stored asks nothing, whether or not the grown-up answered.
TEST_F(ConsentQuestion, ALaterRunAsksNothing) {
    start([](rt::Prefs& p) { p.set_int("Age", 34); });
    EXPECT_FALSE(shown("ConsentPanel"));
    EXPECT_FALSE(AdMob::AdConsent());
    game->frames(24);
    EXPECT_TRUE(all_non_personalised());
}

// A child (Cancel, or a young age) is not asked, and the consent toggles the settings show are
// never usable.
TEST_F(ConsentQuestion, AChildIsNotAskedAndCannotUseTheToggles) {
    for (const char* answer : {"cancel", "2016"}) {
        SCOPED_TRACE(answer);
        start();
        if (std::string(answer) == "cancel") tap("AgeCancel");
        else born(answer);
        game->frames(2);
        EXPECT_TRUE(AgeData::IsUnderage);
        EXPECT_FALSE(shown("ConsentPanel"));
        tap("BtnSettings");
        EXPECT_FALSE(game->find("PrivacySettings")->get<ui::Button>()->interactable());
        EXPECT_FALSE(toggle("YesConsent").interactable);
        EXPECT_FALSE(toggle("NoConsent").interactable);
        EXPECT_EQ(game->prefs().get_int("AdConsent", -1), 0);
    }
}
