// The age gate: the date lists, the age on the device clock, the verdict, the messages for a date
// with parts missing, the modal panel, and that the gate always ends and leaves nothing behind.
#include <gtest/gtest.h>

#include "AdsWorld.h"
#include "platform/device/Clock.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"

namespace {
using ads_world::AdsWorld;

// Drives the age gate as a player would, over a button that fills the canvas, and checks the age
// it works out, what it stores and how it goes away. open() fixes the device clock, builds the
// scene and runs one frame; choose() and press() then act on the lists and buttons, and the
// outcome is read from AgeData's static members, the preferences and the log. Whatever the gate
// reads while starting, such as with_service or a stored age, has to be set before open(). The
// parameterized suites reuse the fixture with tables of dates, stored ages and missing parts.
struct AgeGate : AdsWorld {
    int under_clicks = 0;
    bool with_service = true;

    // The clock is set before start(), because the gate fills its lists from the device date. The
    // scene is built by the callback left in `more`, so with_service is read when that runs. The
    // clock text must parse, since the result is dereferenced directly.
    void open(const char* clock = "2024-05-10 12:00:00") {
        device::set_clock_start(*device::parse_clock(clock));
        more = [this](rt::Scene& s, AdMob* service) {
            rt::Object& canvas = s.add_root("Canvas");
            canvas.rect.stretch();
            rt::Object& under = canvas.add_child("Under");
            under.rect.stretch();
            // Stretched over the whole canvas, this button would take any tap that the gate lets
            // through.
            under.add<ui::Button>().on_click.add([this] { ++under_clicks; });
            scenes::age_gate(s, with_service ? service : nullptr);
        };
        start();
        game.frames(1);
    }
    void TearDown() override {
        // Undoes the clock set by open(), which would otherwise carry over into later tests of the
        // same process.
        device::use_system_clock();
        AdsWorld::TearDown();
    }
    // Null once no AgeGate object can be found, which is how the tests see that the gate has
    // ended.
    AgeData* gate() {
        rt::Object* o = game.find("AgeGate");
        return o ? o->get<AgeData>() : nullptr;
    }
    // Both lookups are dereferenced, so call it only while the gate's lists can be found.
    ui::Dropdown& list(const char* name) { return *game.find(name)->get<ui::Dropdown>(); }
    // Chooses a row of each list by its text ("" leaves the list on its placeholder).
    void choose(const std::string& year, int month, int day) {
        if (!year.empty()) {
            auto& rows = list("YearDropdown").options();
            // The year's row depends on the clock, so it is looked up by text: in 2024, "2011" is
            // row 2024 - 2011 + 1 = 14. A year outside the list would give an index one past the
            // last row.
            list("YearDropdown").set_value(int(std::find(rows.begin(), rows.end(), year) - rows.begin()));
        }
        // With the placeholder in row 0, a month or day number is its own row number, and 0 leaves
        // the list as it stands.
        if (month) list("MonthDropdown").set_value(month);
        // The day goes last, because a change of year or month rebuilds the day list and can put
        // it back on its placeholder.
        if (day) list("DayDropdown").set_value(day);
    }
    // A failed ASSERT returns from press() only; the calling test goes on.
    void press(const char* button) { ASSERT_TRUE(game.tap(button)) << button; }
};

TEST_F(AgeGate, TheYearListHoldsThisYearAndThe99BeforeIt) {
    open();
    const auto& rows = list("YearDropdown").options();
    // One placeholder and 100 years, so row 100 is 2024 - 99 = 1925.
    ASSERT_EQ(rows.size(), 101u);
    EXPECT_EQ(rows[0], "Year");
    EXPECT_EQ(rows[1], "2024");
    EXPECT_EQ(rows[100], "1925");
    EXPECT_EQ(list("MonthDropdown").option_count(), 13);
    EXPECT_EQ(list("MonthDropdown").options()[0], "Month");
    EXPECT_TRUE(AgeData::IsActive);
    for (const char* l : {"YearDropdown", "MonthDropdown", "DayDropdown"}) EXPECT_EQ(list(l).value(), 0) << "nothing chosen in advance";
}

TEST_F(AgeGate, TheDayListFollowsTheYearAndTheMonth) {
    open();
    EXPECT_EQ(list("DayDropdown").option_count(), 1 + 31) << "nothing chosen: the days of this May";
    // 2000 divides by 400, so its February has 29 days.
    choose("2000", 2, 0);
    EXPECT_EQ(list("DayDropdown").option_count(), 1 + 29);
    EXPECT_EQ(list("DayDropdown").options().back(), "29");
    list("DayDropdown").set_value(29);
    // Only the year changes and February stays chosen. The 29 picked before does not exist in
    // 2001, so the list falls back to row 0.
    choose("2001", 0, 0);
    EXPECT_EQ(list("DayDropdown").option_count(), 1 + 28);
    EXPECT_EQ(list("DayDropdown").value(), 0) << "the day must be chosen again";
    EXPECT_EQ(list("DayDropdown").options()[0], "Day");
}

// One row of the age table: the device clock, the date chosen and the verdict expected. The year
// is text because choose() matches it against the rows, while month and day are row numbers.
struct Birthday {
    const char* name;
    const char* clock;
    const char* year;
    int month, day;
    int age;
    bool underage;
};

class AgeOnTheClock : public AgeGate, public ::testing::WithParamInterface<Birthday> {};

TEST_P(AgeOnTheClock, CountsWholeYearsFromMidnightOfTheBirthday) {
    const Birthday& b = GetParam();
    open(b.clock);
    choose(b.year, b.month, b.day);
    press("AgeOK");
    EXPECT_EQ(AgeData::Age, b.age);
    EXPECT_EQ(AgeData::IsUnderage, b.underage);
    // No case expects -99, so a key that was not written cannot pass for a stored age, not even
    // for -1.
    EXPECT_EQ(game.prefs().get_int("Age", -99), b.age);
    EXPECT_FALSE(AgeData::IsActive);
    game.frames(1);
    EXPECT_EQ(gate(), nullptr) << "the gate is gone";
    EXPECT_TRUE(AdMob::IsInitialized);
}

// The age is the difference of the years, less one while this year's birthday is still ahead:
// 1980-12-31 seen from 2024-05-10 gives 44 - 1 = 43, and 2024-12-01 gives 0 - 1 = -1. In a year
// without 29 February, a leap-day birthday counts from 28 February. Ages below 13 are underage; 13
// is not.
INSTANTIATE_TEST_SUITE_P(
    Dates, AgeOnTheClock,
    ::testing::Values(Birthday{"BirthdayToday", "2024-05-10 00:00:00", "2011", 5, 10, 13, false},
                      Birthday{"BirthdayTomorrow", "2024-05-10 23:59:59", "2011", 5, 11, 12, true},
                      Birthday{"LeapDayOnTheLastDayOfFebruary", "2025-02-28 08:00:00", "2012", 2, 29, 13, false},
                      Birthday{"LeapDayTheDayBefore", "2025-02-27 08:00:00", "2012", 2, 29, 12, true},
                      Birthday{"AtTheCutoff", "2024-05-10 12:00:00", "2011", 1, 1, 13, false},
                      Birthday{"OneBelow", "2024-05-10 12:00:00", "2012", 1, 1, 12, true},
                      Birthday{"NineYearsOld", "2024-05-10 12:00:00", "2015", 3, 4, 9, true},
                      Birthday{"Grown", "2024-05-10 12:00:00", "1980", 12, 31, 43, false},
                      Birthday{"LaterThisYear", "2024-05-10 12:00:00", "2024", 12, 1, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgeGate, CancelCountsAsAChildNowAndOnEveryLaterRun) {
    open();
    press("AgeCancel");
    // Cancelling is stored as age 0, a value that StoredAge shows is taken on a later start
    // without asking.
    EXPECT_EQ(game.prefs().get_int("Age", -99), 0);
    EXPECT_TRUE(AgeData::IsUnderage);
    EXPECT_FALSE(AdMob::AdConsent());
    EXPECT_TRUE(requests().at(0)["child_directed"]);
}

class StoredAge : public AgeGate, public ::testing::WithParamInterface<int> {};

TEST_P(StoredAge, IsTakenAtOnceWithoutAsking) {
    // Planted before open(), since the gate looks for a stored age as it starts.
    game.prefs().set_int("Age", GetParam());
    open();
    EXPECT_EQ(gate(), nullptr);
    EXPECT_FALSE(AgeData::IsActive);
    EXPECT_EQ(AgeData::Age, GetParam());
    EXPECT_EQ(AgeData::IsUnderage, GetParam() < 13);
    EXPECT_TRUE(AdMob::IsInitialized) << "the service starts at once";
    EXPECT_EQ(requests().size(), 2u);
}

// Both sides of the cutoff at 13, the 0 that Cancel stores, the -1 of a birthday later this year,
// and the largest 32-bit integer.
INSTANTIATE_TEST_SUITE_P(Ages, StoredAge, ::testing::Values(-1, 0, 12, 13, 40, 2147483647));

TEST_F(AgeGate, AStoredAgeThatIsNoIntegerAsksAgain) {
    game.prefs().set_string("Age", "ten");
    open();
    EXPECT_TRUE(AgeData::IsActive);
    EXPECT_TRUE(game.find("AgePanel"));
    EXPECT_TRUE(rt::log_contains("the stored \"Age\" is not an integer"));
}

// The flags tell which parts are chosen; the message has to name the others.
struct Missing {
    bool year, month, day;  // chosen
    const char* message;
};

class IncompleteDate : public AgeGate, public ::testing::WithParamInterface<Missing> {};

TEST_P(IncompleteDate, ShowsWhatIsMissingAndTheWayBack) {
    const Missing& m = GetParam();
    open();
    choose(m.year ? "2010" : "", m.month ? 6 : 0, m.day ? 15 : 0);
    press("AgeOK");
    // find() passes over hidden objects, so null here means that the panel is hidden; it is found
    // again after IncorrectBack.
    EXPECT_EQ(game.find("AgePanel"), nullptr);
    ASSERT_NE(game.find("IncorrectPanel"), nullptr);
    EXPECT_EQ(game.find("IncorrectText")->get<ui::Label>()->text(), m.message);
    EXPECT_TRUE(AgeData::IsActive);
    // An age stored here would be taken on the next start, and the question would be skipped.
    EXPECT_FALSE(game.prefs().has_key("Age"));
    press("IncorrectBack");
    EXPECT_EQ(game.find("IncorrectPanel"), nullptr);
    EXPECT_NE(game.find("AgePanel"), nullptr);
}

// The seven ways to leave a part out; the eighth combination is a complete date, which ends the
// gate. Test names come from the flags: {false, true, true} runs as NoYearMonthDay.
INSTANTIATE_TEST_SUITE_P(Messages, IncompleteDate,
                         ::testing::Values(Missing{false, false, false, "Select a year, month and day"},
                                           Missing{false, false, true, "Select a year and month"},
                                           Missing{false, true, false, "Select a year and day"},
                                           Missing{false, true, true, "Select a year"},
                                           Missing{true, false, false, "Select a month and day"},
                                           Missing{true, false, true, "Select a month"},
                                           Missing{true, true, false, "Select a day"}),
                         [](const auto& info) {
                             const Missing& m = info.param;
                             return std::string(m.year ? "Year" : "NoYear") + (m.month ? "Month" : "NoMonth") + (m.day ? "Day" : "NoDay");
                         });

TEST_F(AgeGate, NothingUnderThePanelCanBePressed) {
    open();
    game.tap_at({20, 20});
    game.tap_at({270, 900});
    EXPECT_EQ(under_clicks, 0);
    press("AgeCancel");
    // The same point now reaches the button, so the earlier taps were stopped by the gate and did
    // not simply miss.
    game.tap_at({270, 900});
    EXPECT_EQ(under_clicks, 1);
}

TEST_F(AgeGate, TheButtonsPlayOnlyTheChimeEachOnItsOwnAndCountNoPress) {
    open();
    const int presses = GeneralManager::NrClickuri;
    press("AgeOK");  // nothing chosen: the gate stays, with its sound
    press("IncorrectBack");
    EXPECT_EQ(GeneralManager::NrClickuri, presses) << "no press counted towards the adverts' pacing";
    for (const char* button : {"AgeOK", "AgeCancel", "IncorrectBack"}) {
        rt::Object* o = nullptr;
        // Walks all objects because IncorrectBack sits in a panel that is hidden by now, where
        // find() would miss it.
        game.engine().each_object([&](rt::Object& c) {
            if (c.name() == button) o = &c;
        });
        ASSERT_NE(o, nullptr) << button;
        EXPECT_EQ(o->get<media::AudioSource>(), nullptr) << button << " has no click beside its chime";
    }
    int sounds = 0;
    game.find("AgeGate")->child(std::string_view("AgePanel"));
    // Each of the two presses adds an SFX child of its own to the gate, so a second chime does not
    // cut off the first.
    for (auto& c : game.find("AgeGate")->children()) sounds += c->name() == "SFX";
    EXPECT_EQ(sounds, 2);
    seconds(0.5);  // the chime lasts 0.25 s
    sounds = 0;
    for (auto& c : game.find("AgeGate")->children()) sounds += c->name() == "SFX";
    EXPECT_EQ(sounds, 0);
}

TEST_F(AgeGate, EndsWithoutAnAdvertisingService) {
    with_service = false;
    adsdk::install(nullptr);
    open();
    press("AgeCancel");
    EXPECT_FALSE(AgeData::IsActive);
    EXPECT_EQ(gate(), nullptr);
    EXPECT_FALSE(AdMob::IsInitialized);
}

TEST_F(AgeGate, EndsWhenTheServicesInitializeFails) {
    open();
    // Removed between open() and the press, because the service is initialized only once the gate
    // has its answer.
    service().banner.reset();  // a broken scene: the service lacks its banner
    press("AgeCancel");
    game.frames(1);
    EXPECT_EQ(gate(), nullptr);
    EXPECT_TRUE(rt::log_contains("AdMob: error in Initialize"));
}

TEST_F(AgeGate, ListsThatOutliveTheGateNoLongerCallIntoIt) {
    // A scene whose lists sit outside the gate's object.
    device::set_clock_start(*device::parse_clock("2024-05-10 12:00:00"));
    // Takes the place of the scene open() would build, hence the clock set by hand. The lists hang
    // from their own root and so survive the gate.
    more = [](rt::Scene& s, AdMob* service) {
        rt::Object& lists = s.add_root("Lists");
        rt::Object& gate = s.add_root("Gate");
        auto& age = gate.add<AgeData>();
        age.adMobManager = service;
        rt::Object& panel = gate.add_child("AgePanel");
        panel.hide();
        age.agePanel = &panel;
        age.incorrectPanel = &gate.add_child("IncorrectPanel");
        for (const char* name : {"Year", "Month", "Day"}) {
            auto& d = lists.add_child(name).add<ui::Dropdown>();
            // Only the placeholder is given; the gate adds the other rows.
            d.add_option(name);
        }
        age.yearDropdown = lists.child(std::string_view("Year"))->get<ui::Dropdown>();
        age.monthDropdown = lists.child(std::string_view("Month"))->get<ui::Dropdown>();
        age.dayDropdown = lists.child(std::string_view("Day"))->get<ui::Dropdown>();
    };
    start();
    auto& year = *game.find("Year")->get<ui::Dropdown>();
    EXPECT_EQ(year.on_value_changed.size(), 1u);
    game.find("Gate")->get<AgeData>()->OnPressCancel();
    game.frames(1);
    // The lists are still alive, so a listener left on them would call into an AgeData that is
    // gone.
    EXPECT_EQ(year.on_value_changed.size(), 0u);
    EXPECT_EQ(game.find("Month")->get<ui::Dropdown>()->on_value_changed.size(), 0u);
    year.set_value(3);  // with the gate gone: nothing calls into it
    EXPECT_EQ(game.find("Day")->get<ui::Dropdown>()->option_count(), 32);
}

}  // namespace
