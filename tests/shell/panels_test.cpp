// The shell's panels in the real title and level-select scenes, driven by taps: the settings panel
// and its consent, withdrawal and policy panels, the rate dialog behind the parent gate, the links of
// the policy text, the click of every button, the pulsing hands and the "Well done!" message.
#include <gtest/gtest.h>

#include <SDL.h>

#include "ads/AdMob.h"
#include "ads/AgeData.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/media/AudioSource.h"
#include "platform/media/ParticleEffect.h"
#include "platform/store/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "scenes/Scenes.h"
#include "shell/AnimationBlink.h"
#include "shell/GeneralManager.h"
#include "shell/ParentGate.h"
#include "shell/SoundButton.h"
#include "shell/Tranzition.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

struct Panels : ::testing::Test {
    std::unique_ptr<HeadlessGame> game;
    std::vector<std::string> opened;

    void SetUp() override {
        device::testing::set_url_opener([this](const auto& argv) { opened.push_back(argv.back()); return true; });
        rt::capture_log(true);
    }
    void TearDown() override { device::testing::set_url_opener(nullptr); }
    // `stored` plants the data of earlier runs before the scene loads.
    void start(int scene = 0, const std::function<void(HeadlessGame&)>& stored = {}) {
        game.reset();  // one game at a time: the old one's end must not follow the new one's start
        game = std::make_unique<HeadlessGame>(scenes::game(), testing_support::HeadlessOptions{.width = 540, .height = 960, .load_first_scene = false});
        game->prefs().set_int("Age", 30);  // the age question was answered on an earlier run
        if (stored) stored(*game);
        game->engine().load_scene_now(scene);
        game->frames(2);
    }
    void tap(const std::string& path) { ASSERT_TRUE(game->tap(path)) << "nothing to tap at " << path; }
    // By path as the back key looks (every root of that name), or by name, hidden objects too.
    rt::Object* find(const std::string& path) {
        if (rt::Object* o = game->engine().find(path)) return o;
        if (rt::Object* o = game->find(path)) return o;
        rt::Object* found = nullptr;
        game->engine().each_object([&](rt::Object& o) {
            if (!found && o.name() == path) found = &o;
        });
        return found;
    }
    bool shown(const std::string& path) { return find(path) && find(path)->active(); }
    template <class T>
    T& at(const std::string& path) {
        rt::Object* o = find(path);
        if (!o || !o->get<T>()) throw std::runtime_error("nothing at " + path);
        return *o->get<T>();
    }
    // A grown-up answers every question of the gate.
    void answer_gate() {
        auto& gate = *find("ParentGate")->get<ParentGate>();
        for (int i = 0; i < ParentGate::kQuestions; ++i) {
            for (char c : std::to_string(gate.First() * gate.Second())) tap("Key" + std::string(1, c));
            tap("KeyOk");
        }
    }
};

}  // namespace

TEST_F(Panels, OpeningTheSettingsStoresNothingAndShowsTheVolumes) {
    start();
    game->prefs().set_float("MusicVolume", 0.3f);  // read at start-up only: the sliders show the statics
    GeneralManager::MusicVolume = 0.3f;
    GeneralManager::SoundVolume = 0.8f;
    game->prefs().remove("MusicVolume");
    game->prefs().save();
    tap("BtnSettings");
    ASSERT_TRUE(shown("Settings"));
    EXPECT_FLOAT_EQ(at<ui::Slider>("MusicSlider").value(), 0.3f);
    EXPECT_FLOAT_EQ(at<ui::Slider>("SoundSlider").value(), 0.8f);
    EXPECT_FALSE(game->prefs().has_key("MusicVolume"));
    EXPECT_FALSE(game->prefs().has_key("SoundVolume"));
    EXPECT_FALSE(game->prefs().has_key("AdConsent"));
    EXPECT_EQ(at<ui::Label>("Version").text(), "Vers. " + device::version());

    // Moving the music slider moves the music at once and stores it.
    ASSERT_TRUE(game->drag("MusicSlider", -200, 0));
    float v = GeneralManager::MusicVolume;
    EXPECT_LT(v, 0.3f);
    EXPECT_FLOAT_EQ(GeneralManager::musicSource->volume(), v);
    EXPECT_FLOAT_EQ(game->prefs().get_float("MusicVolume"), v);
    tap("Close");
    EXPECT_FALSE(shown("Settings"));
}

namespace {
struct ConsentCase {
    const char* name;
    bool underage, consent;
    bool yes_on, withdraw_usable, privacy_usable;
    const char* policy;  // the text resource shown
};
struct ConsentRows : Panels, ::testing::WithParamInterface<ConsentCase> {};
}  // namespace

TEST_P(ConsentRows, TheToggleTheWithdrawButtonAndThePolicyFollowTheVerdict) {
    const ConsentCase& c = GetParam();
    start();
    AgeData::IsUnderage = c.underage;
    AdMob::SetAdConsent(c.consent);
    tap("BtnSettings");
    EXPECT_EQ(at<ui::Button>("PrivacySettings").interactable(), c.privacy_usable);
    EXPECT_EQ(at<ui::Toggle>("YesConsent").is_on(), c.yes_on);
    EXPECT_EQ(at<ui::Toggle>("NoConsent").is_on(), !c.yes_on);
    EXPECT_EQ(at<ui::Button>("WithdrawConsent").interactable(), c.withdraw_usable);
    auto text = game->engine().resources().text(c.policy);
    ASSERT_TRUE(text);
    EXPECT_EQ(at<ui::RichText>("PrivacyPolicy").text(), *text);
}

INSTANTIATE_TEST_SUITE_P(
    Players, ConsentRows,
    ::testing::Values(ConsentCase{"Child", true, false, false, false, false, "Privacy Policy/Underage"},
                      ConsentCase{"AdultWithConsent", false, true, true, true, true, "Privacy Policy/Overage"},
                      ConsentCase{"AdultWithout", false, false, false, false, true, "Privacy Policy/Overage"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Panels, ConsentIsGivenByItsToggleAndWithdrawnByConfirming) {
    start(1);
    AgeData::IsUnderage = false;
    AdMob::SetAdConsent(false);
    tap("BtnSettings");
    tap("PrivacySettings");
    ASSERT_TRUE(shown("ConsentPanel"));
    tap("YesConsent");
    EXPECT_TRUE(AdMob::AdConsent());
    EXPECT_EQ(game->prefs().get_int("AdConsent"), 1);
    EXPECT_FALSE(at<ui::Toggle>("NoConsent").is_on());
    EXPECT_TRUE(at<ui::Button>("WithdrawConsent").interactable());
    tap("YesConsent");  // a tap on the toggle that is on changes nothing
    EXPECT_TRUE(AdMob::AdConsent());

    tap("WithdrawConsent");
    ASSERT_TRUE(shown("WithdrawPanel"));
    tap("YesWithdrawConsent");
    EXPECT_FALSE(shown("WithdrawPanel"));
    EXPECT_FALSE(AdMob::AdConsent());
    EXPECT_EQ(game->prefs().get_int("AdConsent"), 0);
    EXPECT_TRUE(at<ui::Toggle>("NoConsent").is_on());
    EXPECT_FALSE(at<ui::Button>("WithdrawConsent").interactable());
}

TEST_F(Panels, ClosingTheSettingsHidesEveryPanelThatWentWithIt) {
    start();
    AgeData::IsUnderage = false;
    AdMob::SetAdConsent(true);
    tap("BtnSettings");
    tap("PrivacySettings");
    tap("WithdrawConsent");
    ASSERT_TRUE(shown("ConsentPanel") && shown("WithdrawPanel"));
    game->back();  // the back key closes the settings through their own Close button
    for (const char* panel : {"Settings", "ConsentPanel", "WithdrawPanel", "PolicyPanel", "ParentGate"})
        EXPECT_FALSE(shown(panel)) << panel;
    EXPECT_TRUE(AdMob::AdConsent()) << "closing withdraws nothing";
}

TEST_F(Panels, TheRateDialogOpensTheStorePastTheGate) {
    start();
    tap("BtnSettings");
    tap("BtnRate");
    EXPECT_FALSE(shown("Settings"));
    ASSERT_TRUE(shown("Rate"));
    tap("Rate/RatePanel/Yes");
    EXPECT_EQ(game->prefs().get_int("RateApp"), 1);
    EXPECT_FALSE(shown("Rate"));
    EXPECT_FALSE(game->engine().quitting());
    ASSERT_TRUE(shown("ParentGate"));
    EXPECT_TRUE(opened.empty());
    answer_gate();
    EXPECT_EQ(opened, std::vector<std::string>{device::store_host() + "/store/apps/details?id=" + device::app_id()});

    // The back key closes a rate dialog through its close button.
    tap("BtnSettings");
    tap("BtnRate");
    game->back();
    EXPECT_FALSE(shown("Rate"));
    EXPECT_EQ(game->engine().active_scene_name(), "Cover");
}

TEST_F(Panels, TheExitDialogOpensOnTheBackKeyAndNoClosesIt) {
    start();
    game->back();
    ASSERT_TRUE(shown("ExitDialog"));
    EXPECT_TRUE(game->engine().find("Canvas/Background/MenuClose/ExitDialog"));
    tap("ExitPanel/No");
    EXPECT_FALSE(shown("ExitDialog"));
    game->back();
    tap("ExitPanel/Yes");
    EXPECT_TRUE(game->engine().quitting());
}

// The back key closes what lies on top, in the real scenes: never a dialog under it, never a scene
// change behind it.
struct OnTop {
    const char* name;
    int scene;
    std::function<void(Panels&)> open;
    const char* closed;  // what the back key closes
};
struct BackOnTop : Panels, ::testing::WithParamInterface<OnTop> {};

TEST_P(BackOnTop, ClosesItAndNothingElse) {
    const OnTop& c = GetParam();
    start(c.scene, [](HeadlessGame& g) {
        g.prefs().set_int("LevelMax", 4);
        ASSERT_TRUE(rt::files::replace_whole(g.dir() / "data" / "Saves.json", "{\"Poze\":[{\"Culoare\":2}]}"));
    });
    const std::string scene = game->engine().active_scene_name();
    c.open(*this);
    ASSERT_TRUE(shown(c.closed)) << c.closed;
    game->back();
    game->frames(24);  // long enough for a transition the key might have started
    EXPECT_FALSE(shown(c.closed));
    for (const char* other : {"ExitDialog", "ParentGate", "AlbumPanel", "Settings", "Rate"}) EXPECT_FALSE(shown(other)) << other;
    EXPECT_EQ(game->engine().active_scene_name(), scene);
    EXPECT_TRUE(rt::log_contains("~~~ BACK IN SCENE " + scene + " ~~~"));
    EXPECT_TRUE(opened.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BackOnTop,
    ::testing::Values(OnTop{"TheParentGateOverTheTitle", 0,
                            [](Panels& p) {
                                p.tap("BtnSettings");
                                p.tap("BtnRate");
                                p.tap("Rate/RatePanel/Yes");
                            },
                            "ParentGate"},
                      OnTop{"TheAlbumOverTheLevelSelect", 1, [](Panels& p) { p.tap("Level5"); }, "AlbumPanel"},
                      OnTop{"AnOpenExitDialog", 0, [](Panels& p) { p.game->back(); }, "ExitDialog"},
                      OnTop{"AnOpenExitDialogOverTheLevelSelect", 1,
                            [](Panels& p) {
                                p.find("BtnPlay")->hide();  // no back button: the back key opens the dialog
                                p.game->back();
                            },
                            "ExitDialog"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Panels, TheLevelSelectsExitDialogIsTheSecondPath) {
    start(1);
    find("BtnPlay")->hide();  // no back button: the exit dialog opens
    game->back();
    EXPECT_TRUE(shown("Canvas/BackgroundLS/MenuClose/ExitDialog"));
}

TEST_F(Panels, APolicyLinkOpensOnlyPastTheGateAndTheGateCanBeRefused) {
    start();
    AgeData::IsUnderage = false;
    tap("BtnSettings");
    tap("BtnPolicy");
    auto& text = at<ui::RichText>("PrivacyPolicy");
    game->frames(2);
    // Scroll to the end, where the link is, and find a point on it.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(game->drag("PolicyView", 0, 600));
    game->frames(30);
    rt::Rect r = text.object().screen_rect();
    std::optional<rt::Vec2> on_link;
    for (float y = r.y; y < r.y + r.h && !on_link; y += 4)
        for (float x = r.x; x < r.x + r.w && !on_link; x += 8)
            if (text.link_at({x, y}) == 0) on_link = rt::Vec2{x, y};
    ASSERT_TRUE(on_link);
    game->tap_at(*on_link);
    ASSERT_TRUE(shown("ParentGate"));
    tap("GateCancel");
    EXPECT_FALSE(shown("ParentGate"));
    game->tap_at(*on_link);
    answer_gate();
    EXPECT_EQ(opened, std::vector<std::string>{"https://cozystudio.example/privacy"});
}

TEST_F(Panels, ARichLabelWithTwoLinksOpensTheOneUnderThePress) {
    start();
    tap("BtnSettings");
    tap("BtnPolicy");
    auto& text = at<ui::RichText>("PrivacyPolicy");
    text.set_text("<link=\"https://one.example/a\">first link</link> and then <link=\"https://two.example/b\">second link</link>");
    game->frames(2);
    rt::Rect r = text.object().screen_rect();
    std::vector<rt::Vec2> first, second;
    std::optional<rt::Vec2> beside;
    for (float y = r.y + r.h - 2; y > r.y + r.h - 120; y -= 3)
        for (float x = r.x; x < r.x + r.w; x += 4) {
            int k = text.link_at({x, y});
            if (k == 0) first.push_back({x, y});
            if (k == 1) second.push_back({x, y});
            if (k == -1 && !beside && !first.empty()) beside = rt::Vec2{x, y};
        }
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    ASSERT_TRUE(beside);

    game->tap_at(second[second.size() / 2]);
    answer_gate();
    EXPECT_EQ(opened, std::vector<std::string>{"https://two.example/b"});

    // Pressed on the first link and released beside it, on the same label: the press decides.
    opened.clear();
    game->feed().press(first[first.size() / 2]);
    game->feed().release(first[first.size() / 2] + rt::Vec2{6, 0});
    game->settle();
    answer_gate();
    EXPECT_EQ(opened, std::vector<std::string>{"https://one.example/a"});

    game->tap_at(*beside);  // beside the links: nothing
    EXPECT_FALSE(shown("ParentGate"));
}

TEST_F(Panels, EveryButtonOfEverySceneClicksAndCountsOnce) {
    for (int scene = 0; scene < 6; ++scene) {
        start(scene);
        int buttons = 0;
        game->engine().each_object([&](rt::Object& o) {
            // A locked card's padlock answers with a sound of its own and is not a press of the game.
            if ((!o.get<ui::Button>() && !o.get<ui::Toggle>()) || o.name() == "Lock") return;
            ++buttons;
            EXPECT_TRUE(o.get<SoundButton>()) << o.name() << " in scene " << scene;
            auto* source = o.get<media::AudioSource>();
            ASSERT_TRUE(source) << o.name();
            // The magic wand sounds its own twinkle for its press.
            EXPECT_EQ(source->clip(), o.name() == "BtnWand" ? "Audio/wand" : "Audio/click") << o.name();
        });
        EXPECT_GT(buttons, 2);
    }
    start();
    GeneralManager::NrClickuri = 0;
    GeneralManager::SoundVolume = 0.4f;
    tap("BtnSettings");
    EXPECT_EQ(GeneralManager::NrClickuri, 1);
    auto* source = find("BtnSettings")->get<media::AudioSource>();
    EXPECT_TRUE(source->started());
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    game->back();  // pressed by the back key: Close clicks too
    EXPECT_EQ(GeneralManager::NrClickuri, 2);

    // The consent toggles click as buttons do, also a tap on the one already on.
    AgeData::IsUnderage = false;
    tap("BtnSettings");
    tap("PrivacySettings");
    GeneralManager::NrClickuri = 0;
    for (const char* toggle : {"NoConsent", "YesConsent", "YesConsent"}) {
        auto* click = find(toggle)->get<media::AudioSource>();
        ASSERT_TRUE(click) << toggle;
        click->stop();
        tap(toggle);
        EXPECT_TRUE(click->started()) << toggle;
    }
    EXPECT_EQ(GeneralManager::NrClickuri, 3);
}

TEST_F(Panels, TheBackKeyHeldDownActsOnce) {
    start();
    auto key = [](Uint8 repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat;
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&e);
    };
    tap("BtnSettings");
    key(0);
    game->frames(1);
    EXPECT_FALSE(shown("Settings"));
    for (int i = 0; i < 5; ++i) {
        key(1);  // the key stays down: the system repeats it
        game->frames(1);
    }
    EXPECT_FALSE(shown("ExitDialog")) << "a held key does not go on to the exit dialog";
}

TEST_F(Panels, TheLevelSelectsHandsPulseAndAFiledDollIsCheered) {
    start(1);
    EXPECT_TRUE(find("Hand1")->get<AnimationBlink>());
    EXPECT_FALSE(shown("WellDone")) << "nothing was filed";
    Tranzition::SetFinal = true;  // as the box's finish leaves it
    game->engine().load_scene_now(1);
    game->frames(2);
    EXPECT_TRUE(shown("WellDone"));
    EXPECT_EQ(at<ui::Label>("WellDone/Text").text(), "Well done!");
    EXPECT_GT(at<media::ParticleEffect>("WellDone/Sparkles").live_particles(), 0u);
    ASSERT_TRUE(find("WellDone")->screen_rect().contains(find("Level3")->screen_rect().centre()));
    rt::Object* hit = ui::hit_test(game->engine(), find("Level3")->screen_rect().centre());
    EXPECT_TRUE(hit == find("Level3") || (hit && hit->parent() == find("Level3")))
        << "the cards (or a locked card's padlock) under the message can still be tapped";
    game->frames(24 * 3);
    EXPECT_FALSE(shown("WellDone"));
    EXPECT_TRUE(shown("WellDoneGlow")) << "the glow fades it out";
    game->frames(24);
    EXPECT_FALSE(shown("WellDoneGlow"));
}
