// Every text of the shell's panels, the age question and the stations reads against what lies behind
// it: WCAG's contrast ratio of at least 3:1 for large text (bold from 14 pt, regular from 18 pt, on a
// 411 dp wide phone) and 4.5:1 for the smaller lines, measured on the drawn screen at several window
// sizes. A label's glyphs are the pixels that change when it is drawn in a clear colour; its
// background is what those pixels show then.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/store/DataFolders.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "scenes/Scenes.h"
#include "shell/Tranzition.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

struct Window {
    int width, height;
};

struct Opening {
    const char* name;
    bool ask_age;                    // a first run: the age question is up
    int scene;
    std::vector<const char*> taps;   // what opens the screen ("<back>" for the back key)
    const char* root;                // every label below it is measured
    std::function<void(HeadlessGame&)> before = {};  // prepares the data before the scene loads
};

struct Case {
    Opening opening;
    Window window;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.opening.name << " " << c.window.width << "x" << c.window.height; }

void plant_album(HeadlessGame& game) {
    std::filesystem::create_directories(rt::data_dir());
    std::ofstream(rt::data_dir() / "Saves.json") << R"({"Poze":[{"Culoare":1},{"Culoare":2}]})";
    game.prefs().set_int("LevelMax", 4);
}

const Opening kOpenings[] = {
    {"Settings", false, 1, {"BtnSettings"}, "Settings"},
    {"Consent", false, 1, {"BtnSettings", "PrivacySettings"}, "ConsentPanel"},
    {"Withdraw", false, 1, {"BtnSettings", "PrivacySettings", "YesConsent", "WithdrawConsent"}, "WithdrawPanel"},
    {"Policy", false, 1, {"BtnSettings", "BtnPolicy"}, "PolicyPanel"},
    {"Rate", false, 1, {"BtnSettings", "BtnRate"}, "Rate"},
    {"ParentGate", false, 1, {"BtnSettings", "BtnRate", "Rate/RatePanel/Yes"}, "ParentGate"},
    {"Exit", false, 0, {"<back>"}, "ExitDialog"},
    {"WellDone", false, 1, {}, "WellDone", [](HeadlessGame&) { Tranzition::SetFinal = true; }},
    {"Album", false, 1, {"Level5"}, "AlbumPanel", plant_album},
    {"AgeQuestion", true, 0, {}, "AgePanel"},
    {"AgeIncomplete", true, 0, {"AgeOK"}, "IncorrectPanel"},
    {"PhotoSaved", false, 5, {"<show>PhotoSaved"}, "PhotoSaved"},
    {"PhotoNotSaved", false, 5, {"<show>PhotoNotSaved"}, "PhotoNotSaved"},
};

const Window kWindows[] = {{540, 960}, {1080, 1920}, {1920, 1080}};

std::vector<Case> cases() {
    std::vector<Case> v;
    for (const Opening& o : kOpenings)
        for (Window w : kWindows) v.push_back({o, w});
    return v;
}

// WCAG's relative luminance of an sRGB colour in 0..1, and the contrast ratio of two luminances.
double luminance(double r, double g, double b) {
    auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Large text in WCAG's sense, in canvas units: the 1080-unit-wide screen counts as 411 dp.
bool large(const ui::Label& l) {
    constexpr double kDp = 1080.0 / 411;
    return l.size() >= (l.bold ? 18.67 : 24.0) * kDp;
}

// The labels below `root` that the player can read: shown, with words, and not on a button that is
// switched off (WCAG asks nothing of an inactive control's text).
void readable_labels(rt::Object& o, std::vector<ui::Label*>& out) {
    if (!o.shown()) return;
    if (auto* b = o.get<ui::Button>(); b && !b->interactable()) return;
    if (auto* l = o.get<ui::Label>(); l && !l->text().empty() && l->color().a > 0) out.push_back(l);
    for (auto& c : o.children()) readable_labels(*c, out);
}

rt::Object* find_any(HeadlessGame& game, const std::string& name) {
    rt::Object* found = nullptr;
    game.engine().each_object([&](rt::Object& o) {
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

class TextContrast : public ::testing::TestWithParam<Case> {};

TEST_P(TextContrast, EveryLabelReadsAgainstWhatLiesBehindIt) {
    const Case& c = GetParam();
    HeadlessGame game(scenes::build_list(), {.width = c.window.width, .height = c.window.height, .load_first_scene = false});
    if (!c.opening.ask_age) game.prefs().set_int("Age", 30);  // a grown-up: adverts, consent, the rate dialog
    if (c.opening.before) c.opening.before(game);
    game.engine().load_scene_now(c.opening.scene);
    game.frames(3);
    for (std::string tap : c.opening.taps) {
        if (tap == "<back>") {
            game.back();
        } else if (tap.rfind("<show>", 0) == 0) {
            rt::Object* o = find_any(game, tap.substr(6));
            ASSERT_NE(o, nullptr) << tap;
            o->show();
        } else {
            ASSERT_TRUE(game.tap(tap)) << "nothing to tap at " << tap;
        }
        game.frames(2);
    }
    Tranzition::SetFinal = false;
    rt::Object* root = game.find(c.opening.root);
    ASSERT_NE(root, nullptr) << c.opening.root << " is not shown";
    std::vector<ui::Label*> labels;
    readable_labels(*root, labels);
    ASSERT_FALSE(labels.empty());

    const int w = c.window.width, h = c.window.height;
    int measured = 0;
    for (ui::Label* label : labels) {
        const std::string what = label->object().name() + " \"" + label->text().substr(0, 40) + "\"";
        game.frames(1);
        const media::Picture with = game.screen();
        const rt::Color ink = label->color();
        label->set_color({ink.r, ink.g, ink.b, 0});
        game.frames(1);
        const media::Picture without = game.screen();
        label->set_color(ink);
        // The colours the label writes in: its own, and for rich text every colour it names.
        std::vector<rt::Color> inks{ink};
        if (dynamic_cast<ui::RichText*>(label)) {
            static const std::regex tag("<color=#([0-9A-Fa-f]{6})");
            const std::string& t = label->text();
            for (auto m = std::sregex_iterator(t.begin(), t.end(), tag); m != std::sregex_iterator(); ++m) {
                unsigned v = std::stoul((*m)[1].str(), nullptr, 16);
                inks.push_back({(v >> 16 & 255) / 255.0f, (v >> 8 & 255) / 255.0f, (v & 255) / 255.0f, 1});
            }
        }
        std::vector<double> ratios[8];
        const rt::Rect r = label->object().screen_rect();
        const int x0 = std::max(0, int(r.x)), x1 = std::min(w, int(r.x + r.w) + 1);
        const int y0 = std::max(0, h - int(r.y + r.h) - 1), y1 = std::min(h, h - int(r.y) + 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
                int apart = 0;
                for (int k = 0; k < 3; ++k) apart = std::max(apart, std::abs(int(with.rgb[i + k]) - int(without.rgb[i + k])));
                if (apart < 24) continue;  // no glyph here
                const double br = without.rgb[i] / 255.0, bg = without.rgb[i + 1] / 255.0, bb = without.rgb[i + 2] / 255.0;
                const double back = luminance(br, bg, bb);
                for (std::size_t k = 0; k < inks.size() && k < 8; ++k) {
                    const rt::Color& t = inks[k];
                    const double a = t.a;
                    ratios[k].push_back(contrast(luminance(t.r * a + br * (1 - a), t.g * a + bg * (1 - a), t.b * a + bb * (1 - a)), back));
                }
            }
        if (ratios[0].empty()) continue;  // scrolled out of its view
        ++measured;
        const double bar = large(*label) ? 3.0 : 4.5;
        for (std::size_t k = 0; k < inks.size() && k < 8; ++k) {
            std::vector<double>& v = ratios[k];
            std::sort(v.begin(), v.end());
            const double worst = v[v.size() / 20];  // all but the worst twentieth of the glyphs' pixels
            EXPECT_GE(worst, bar) << what << (k ? " in its colour " + std::to_string(k) : std::string()) << ": "
                                  << worst << ":1 against what lies behind it (" << (bar == 3.0 ? "large" : "small")
                                  << " text, size " << label->size() << (label->bold ? " bold" : "") << ")";
        }
    }
    EXPECT_GT(measured, 0);
}

INSTANTIATE_TEST_SUITE_P(ShellAgeQuestionAndStations, TextContrast, ::testing::ValuesIn(cases()), [](const auto& info) {
    return std::string(info.param.opening.name) + "_" + std::to_string(info.param.window.width) + "x" +
           std::to_string(info.param.window.height);
});

}  // namespace
