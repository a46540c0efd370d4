// The exit and rate dialogs, the "Settings" dialog's sliders, the link buttons and the parent gate
// that stands before every address.
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "shell/CloseApp.h"
#include "shell/GoToLink.h"
#include "shell/ParentGate.h"
#include "ShellWorld.h"

namespace {

// A dialog with Yes and No, as the scenes make them.
struct Dialog {
    // The scene owns all three objects; the pointers hold only until another scene is loaded in
    // its place.
    CloseApp* close = nullptr;
    ui::Button* yes = nullptr;
    ui::Button* no = nullptr;
};

// Each test puts its scene into extra, calls load() and then works the controls directly.
// Addresses the game tries to open end up in opened instead of a browser.
struct DialogTest : ::testing::Test {
    shell_testing::ShellWorld world;
    std::vector<std::string> opened;
    std::vector<std::string> order;
    // Must be set before load(), since calling an empty std::function throws.
    std::function<void(rt::Scene&)> extra;

    void SetUp() override {
        // The address is the last argument of the command. Returning true reports success, so the
        // game goes on as if a browser had opened.
        device::testing::set_url_opener([this](const auto& argv) { opened.push_back(argv.back()); return true; });
    }
    // The opener is global and holds this fixture's pointer, so it must be gone before the fixture
    // is.
    void TearDown() override { device::testing::set_url_opener(nullptr); }

    // The two flags decide what Yes does: close_app ends the game, rate stores "RateApp", and both
    // may be set. The references to Yes and No are filled in while the scene is built, before its
    // first frame.
    Dialog dialog(rt::Object& parent, const std::string& name, bool close_app, bool rate) {
        rt::Object& o = parent.add_child(name);
        Dialog d;
        d.close = &o.add<CloseApp>();
        d.close->CloseAppA = close_app;
        d.close->RateApp = rate;
        rt::Object& panel = o.add_child("Panel");
        d.yes = &panel.add_child("Yes").add<ui::Button>();
        d.no = &panel.add_child("No").add<ui::Button>();
        d.close->Yes = &d.yes->object();
        d.close->No = &d.no->object();
        return d;
    }
    ParentGate& gate(rt::Object& parent) {
        rt::Object& o = parent.add_child("ParentGate");
        auto& g = o.add<ParentGate>();
        g.Question = &o.add_child("Question").add<ui::Label>();
        g.Answer = &o.add_child("Answer").add<ui::Label>();
        // Two keys stand for the whole pad: enough to see that they go in and out of use together.
        // The tests call Press and Submit themselves.
        for (const char* key : {"Key1", "KeyOk"}) g.Keys.emplace_back("Keys").set(&o.add_child(key).add<ui::Button>());
        // The gate starts hidden, so a test that finds it shown knows that a question was asked.
        o.hide();
        return g;
    }
    // May be called again in one test after extra has changed; pointers taken from the scene
    // before are then stale.
    void load() {
        world.scenes({"Cover"}, [this](rt::Scene& s) { extra(s); });
        world.engine.load_scene_now(0);
        world.frames(1);
    }
    // Types the number digit by digit, left to right, then confirms: 42 becomes Press(4),
    // Press(2), Submit(). The value must not be negative, as a minus sign would turn into a false
    // digit, and must fit the three digits the gate accepts.
    static void answer(ParentGate& g, int value) {
        for (char c : std::to_string(value)) g.Press(c - '0');
        g.Submit();
    }
    // Answers every question right.
    static void pass(ParentGate& g) {
        // The factors are read anew on each round, because a right answer brings up the next
        // question with other numbers.
        for (int i = 0; i < ParentGate::kQuestions; ++i) answer(g, g.First() * g.Second());
    }
    // Also checks that all keys agree, so the state of the first one can speak for the whole pad.
    // Keys must not be empty.
    bool keys_usable(ParentGate& g) {
        for (auto& k : g.Keys) EXPECT_EQ(k->interactable(), g.Keys.front()->interactable());
        return g.Keys.front()->interactable();
    }
};

}  // namespace

TEST_F(DialogTest, ExitDialogNoClosesItAndYesEndsTheGame) {
    Dialog d;
    extra = [&](rt::Scene& s) { d = dialog(s.add_root("Canvas"), "ExitDialog", true, false); };
    load();
    d.no->click();
    EXPECT_FALSE(d.close->object().shown());
    EXPECT_FALSE(world.engine.quitting());
    // No has just hidden the dialog; it is shown again so that Yes is pressed on an open one.
    d.close->object().show();
    d.yes->click();
    EXPECT_TRUE(world.engine.quitting());
    // Without the rate flag, Yes must leave no rating behind.
    EXPECT_FALSE(world.prefs.has_key("RateApp"));
}

TEST_F(DialogTest, RateDialogYesRecordsTheAnswerAndKeepsTheGameRunning) {
    Dialog d;
    extra = [&](rt::Scene& s) { d = dialog(s.add_root("Canvas"), "Rate", false, true); };
    load();
    d.yes->click();
    EXPECT_EQ(world.prefs.get_int("RateApp"), 1);
    EXPECT_FALSE(d.close->object().shown());
    EXPECT_FALSE(world.engine.quitting());
}

TEST_F(DialogTest, WithBothFlagsYesRecordsTheRatingThenEndsTheGame) {
    Dialog d;
    extra = [&](rt::Scene& s) { d = dialog(s.add_root("Canvas"), "Both", true, true); };
    load();
    // Ending the game must not cost the stored rating, so both effects are checked after a single
    // click.
    d.yes->click();
    EXPECT_EQ(world.prefs.get_int("RateApp"), 1);
    EXPECT_TRUE(world.engine.quitting());
}

TEST_F(DialogTest, ADialogNamedSettingsPlacesItsSlidersAndStoresWhatTheyChange) {
    GeneralManager::MusicVolume = 0.7f;
    GeneralManager::SoundVolume = 0.2f;
    CloseApp* close = nullptr;
    ui::Slider *sound = nullptr, *music = nullptr;
    extra = [&](rt::Scene& s) {
        rt::Object& m = s.add_root("GeneralManager");
        m.add<GeneralManager>();
        m.add<media::AudioSource>("Audio/music");
        // The same values as in the static fields above, so the fields and the store agree when
        // the scene starts.
        world.prefs.set_float("MusicVolume", 0.7f);
        world.prefs.set_float("SoundVolume", 0.2f);
        rt::Object& o = s.add_root("Canvas").add_child("Settings");
        close = &o.add<CloseApp>();
        close->CloseAppA = false;
        rt::Object& panel = o.add_child("Panel");
        // Takes index 0, which puts the sound slider at 1 and the music slider at 2. The dialog
        // finds its sliders by these places: the test never sets SliderSound or SliderMusic, so
        // another child put in front would break it.
        panel.add_child("Title");
        sound = &panel.add_child("Sound").add<ui::Slider>();  // child 1
        music = &panel.add_child("Music").add<ui::Slider>();  // child 2
        close->No = &panel.add_child("No").add<ui::Button>().object();
        // Moving a slider reaches the dialog only through these handlers, which the test has to
        // connect itself.
        sound->on_value_changed.add([&close](float) { close->ChangeSoundVolume(); });
        music->on_value_changed.add([&close](float) { close->ChangeMusicVolume(); });
    };
    load();
    EXPECT_EQ(close->SliderSound.get(), sound);
    EXPECT_EQ(close->SliderMusic.get(), music);
    EXPECT_FLOAT_EQ(sound->value(), 0.2f);
    EXPECT_FLOAT_EQ(music->value(), 0.7f);

    // One change has to arrive in three places: the shared volume, the playing music and the
    // stored preference.
    music->set_value(0.35f);
    EXPECT_FLOAT_EQ(GeneralManager::MusicVolume, 0.35f);
    EXPECT_FLOAT_EQ(GeneralManager::musicSource->volume(), 0.35f) << "the music follows at once";
    EXPECT_FLOAT_EQ(world.prefs.get_float("MusicVolume"), 0.35f);
    sound->set_value(0.9f);
    EXPECT_FLOAT_EQ(GeneralManager::SoundVolume, 0.9f);
    EXPECT_FLOAT_EQ(world.prefs.get_float("SoundVolume"), 0.9f);
    EXPECT_FLOAT_EQ(GeneralManager::musicSource->volume(), 0.35f) << "the sound slider leaves the music alone";
}

TEST_F(DialogTest, ADialogWithoutItsButtonsLogsAndTheRestStillWorks) {
    CloseApp* close = nullptr;
    ui::Button* no = nullptr;
    extra = [&](rt::Scene& s) {
        rt::Object& o = s.add_root("Canvas").add_child("ExitDialog");
        // The Yes reference stays unset on purpose: that must cost one log line and not the work
        // of No.
        close = &o.add<CloseApp>();  // no Yes
        no = &o.add_child("No").add<ui::Button>();
        close->No = &no->object();
    };
    load();
    EXPECT_TRUE(rt::log_contains("reference 'Yes' is not set"));
    no->click();
    EXPECT_FALSE(close->object().shown());
}

TEST_F(DialogTest, EachLinkOpensItsOwnAddressOnlyPastTheGate) {
    struct Case {
        Links select;
        std::string expected;
    };
    // The expected addresses are put together from the device functions, so the cases follow a
    // change of host, app id or maker page.
    const Case cases[] = {
        {Links::Rating, device::store_host() + "/store/apps/details?id=" + device::app_id()},
        {Links::More, device::store_host() + "/store/apps/developer?id=" + device::maker_page()},
        {Links::Policy, device::privacy_url()},
    };
    // Every case loads a scene of its own, so the gate starts afresh and no right answer carries
    // over from the link before.
    for (const Case& c : cases) {
        opened.clear();
        ParentGate* g = nullptr;
        ui::Button* button = nullptr;
        extra = [&](rt::Scene& s) {
            rt::Object& canvas = s.add_root("Canvas");
            g = &gate(canvas);
            rt::Object& b = canvas.add_child("Link");
            button = &b.add<ui::Button>();
            auto& link = b.add<GoToLink>();
            link.Select = c.select;
            link.Gate = g;
        };
        load();
        button->click();
        EXPECT_TRUE(g->object().shown()) << c.expected;
        EXPECT_TRUE(opened.empty()) << "nothing opens before the answer";
        pass(*g);
        // Comparing the whole list also catches an address opened twice, or a second one beside
        // it.
        EXPECT_EQ(opened, std::vector<std::string>{c.expected});
    }
}

TEST_F(DialogTest, TwoRightAnswersInARowOpenTheAddressAndCancelOpensNothing) {
    ParentGate* g = nullptr;
    extra = [&](rt::Scene& s) { g = &gate(s.add_root("Canvas")); };
    load();
    g->Ask("https://cozystudio.example/privacy");
    EXPECT_EQ(g->Question->text(),
              "What is " + ParentGate::Words(g->First()) + " times " + ParentGate::Words(g->Second()) + "?");
    // The first of two: the gate stays up and the next question begins with "And what is", which
    // tells the player that it is a further one.
    answer(*g, g->First() * g->Second());
    EXPECT_TRUE(g->object().shown()) << "one right answer is not enough";
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(g->Question->text(),
              "And what is " + ParentGate::Words(g->First()) + " times " + ParentGate::Words(g->Second()) + "?");
    answer(*g, g->First() * g->Second());
    EXPECT_FALSE(g->object().shown());
    EXPECT_EQ(opened, std::vector<std::string>{"https://cozystudio.example/privacy"});

    opened.clear();
    g->Ask("https://cozystudio.example/privacy");
    // Leaves the gate half done, with one right answer given and a 4 typed. Cancel has to drop
    // both, or the next Ask would need only one more answer.
    answer(*g, g->First() * g->Second());
    g->Press(4);
    g->Cancel();
    EXPECT_FALSE(g->object().shown());
    g->Ask("https://cozystudio.example/privacy");
    // rfind with position 0 tests the start of the text, so "And what is" would not pass here.
    EXPECT_EQ(g->Question->text().rfind("What is ", 0), 0u) << "asked again from the first question";
    // "?" is what the answer box shows while nothing is typed.
    EXPECT_EQ(g->Answer->text(), "?");
    EXPECT_TRUE(opened.empty());

    // Typing stops at three digits, and the last one can be taken back.
    for (int d : {1, 2, 3, 4}) g->Press(d);
    EXPECT_EQ(g->Answer->text(), "123");
    g->Erase();
    EXPECT_EQ(g->Answer->text(), "12");
}

// No question has a one-digit answer, which a random tap and OK would too often hit.
TEST_F(DialogTest, EveryAnswerHasTwoDigits) {
    ParentGate* g = nullptr;
    extra = [&](rt::Scene& s) { g = &gate(s.add_root("Canvas")); };
    load();
    // A fixed seed makes the 500 draws the same on every run, so a failure can be repeated.
    rt::seed_random(7);
    for (int i = 0; i < 500; ++i) {
        g->Ask("https://cozystudio.example/privacy");
        const int answer = g->First() * g->Second();
        // The factors run from 2 to 9, so 2 times 4 = 8 has to be kept out when the question is
        // drawn. The upper limit holds by itself, as 9 times 9 is 81.
        ASSERT_TRUE(answer >= 10 && answer <= 99) << g->First() << " times " << g->Second();
    }
}

// A wrong answer keeps the gate up with a fresh question; the third makes it wait a minute of frame
// time, with the keys out of use and the wait on it, also when it is closed and opened again.
TEST_F(DialogTest, AWrongAnswerAsksAgainAndTheThirdMakesTheGateWaitAMinute) {
    ParentGate* g = nullptr;
    extra = [&](rt::Scene& s) { g = &gate(s.add_root("Canvas")); };
    load();
    // With the fixed frame step, 24 frames are now one second, and the waits below can be counted
    // exactly in frames.
    world.engine.set_target_fps(24);
    rt::seed_random(3);
    g->Ask("https://cozystudio.example/privacy");
    for (int wrong = 1; wrong <= 2; ++wrong) {
        // One above the product is wrong whatever the question, so the test need not know the
        // numbers drawn.
        answer(*g, g->First() * g->Second() + 1);
        EXPECT_TRUE(g->object().shown()) << "the gate stays up after wrong answer " << wrong;
        EXPECT_EQ(g->Question->text().rfind("Not quite. What is ", 0), 0u) << g->Question->text();
        EXPECT_EQ(g->Answer->text(), "?");
        EXPECT_TRUE(keys_usable(*g));
    }
    answer(*g, g->First() * g->Second() + 1);
    EXPECT_TRUE(g->object().shown());
    EXPECT_FALSE(keys_usable(*g));
    EXPECT_EQ(g->Question->text(), "Too many wrong answers. Please wait 60 seconds.");
    EXPECT_TRUE(rt::log_contains("3 wrong answers; the gate waits 60 s"));

    // 720 frames are 30 seconds, so 30 of the 60 are left.
    world.frames(24 * 30);
    EXPECT_EQ(g->Question->text(), "Too many wrong answers. Please wait 30 seconds.");
    g->Press(5);
    g->Submit();  // the keys are out of use, and so is what they call
    EXPECT_EQ(g->Answer->text(), "...");
    g->Cancel();
    // A full minute passes while the gate is closed, more than the 30 seconds left, so a wait that
    // ran on would be over by now.
    world.frames(24 * 60);  // closed: the wait waits with it
    g->Ask("https://cozystudio.example/privacy");
    EXPECT_FALSE(keys_usable(*g)) << "opening it again does not end the wait";
    // 719 of the 720 frames still to wait: the gate must hold to the very last one. The two frames
    // after that step over the end, with one to spare for rounding.
    world.frames(24 * 30 - 1);
    EXPECT_GT(ParentGate::WaitLeft(), 0);
    world.frames(2);
    EXPECT_EQ(ParentGate::WaitLeft(), 0);
    EXPECT_TRUE(keys_usable(*g));
    EXPECT_EQ(g->Question->text().rfind("What is ", 0), 0u) << "a fresh question after the wait";

    // The wait is over but the gate has not been passed: the full number of right answers is still
    // needed.
    pass(*g);
    EXPECT_EQ(opened, std::vector<std::string>{"https://cozystudio.example/privacy"});
    EXPECT_TRUE(opened.size() == 1);
}

TEST_F(DialogTest, WithoutAGateNoAddressOpens) {
    ui::Button* button = nullptr;
    extra = [&](rt::Scene& s) {
        rt::Object& b = s.add_root("Canvas").add_child("Link");
        button = &b.add<ui::Button>();
        // Gate is left unset and the scene has none. The link must then open nothing, not go
        // straight to the address.
        b.add<GoToLink>().Select = Links::Policy;
    };
    load();
    button->click();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(rt::log_contains("ParentGate: no gate in this scene"));
}

TEST_F(DialogTest, TheQuestionComesFromTheGamesRandomSourceAndIsWrittenInWords) {
    ParentGate* g = nullptr;
    extra = [&](rt::Scene& s) { g = &gate(s.add_root("Canvas")); };
    load();
    // Two runs from the same seed. Their whole sequences are compared, so a number drawn from any
    // other source would show as a difference.
    std::vector<std::pair<int, int>> asked[2];
    for (auto& run : asked) {
        rt::seed_random(42);
        for (int i = 0; i < 20; ++i) {
            g->Ask("https://cozystudio.example/privacy");
            // From 2 to 9 on both sides: a factor of 1 would give the answer away.
            ASSERT_TRUE(g->First() >= 2 && g->First() <= 9 && g->Second() >= 2 && g->Second() <= 9);
            run.emplace_back(g->First(), g->Second());
        }
    }
    EXPECT_EQ(asked[0], asked[1]) << "the same seed asks the same questions";
    // One sample of each form: single words, a number in the teens, round tens without a hyphen,
    // and tens with a unit joined by one. 81 is the largest product two factors can make.
    const std::pair<int, const char*> words[] = {{2, "two"}, {9, "nine"}, {12, "twelve"}, {20, "twenty"},
                                                 {42, "forty-two"}, {81, "eighty-one"}, {70, "seventy"}};
    for (auto [n, w] : words) EXPECT_EQ(ParentGate::Words(n), w);
}
