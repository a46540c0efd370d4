// Art that must fit what lies under or around it: trousers over the legs and tights, tab icons that
// stand out from their tab, brows and lashes that show on every skin tone.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "artgen/Pixels.h"
#include "doll/Catalogue.h"
#include "doll/DollRig.h"
#include "doll/ResourcePaths.h"
#include "scenes/ArtPaths.h"

namespace fs = std::filesystem;
using namespace art_test;

namespace {

const fs::path kRes = DM_TEST_RESOURCES;

Pixels load(const std::string& path) {
    std::optional<Pixels> px = read_png(kRes / (path + ".png"));
    EXPECT_TRUE(px) << "cannot read " << path;
    return px ? *px : Pixels{};
}

// A portrait layer's sprite placed in the portrait's own coordinates.
struct Placed {
    Pixels px;
    int x = 0, y = 0;
    int alpha(int fx, int fy) const {
        const int lx = fx - x, ly = fy - y;
        if (px.rgba.empty() || lx < 0 || ly < 0 || lx >= px.w || ly >= px.h) return 0;
        return px.at(lx, ly)[3];
    }
};
Placed placed(const std::string& path, std::string_view layer) {
    const rig::Layer& l = rig::find(rig::kPortrait, layer);
    return {load(path), l.x, l.y};
}

// Under every pair of trousers, nothing of the bare leg or of full tights shows between the legs or
// beside the hips, down to the hem (below it, the leg or the tights are meant to show).
TEST(Fit, TrousersCoverTheLegsAndTightsUnderThem) {
    constexpr int kCentre = 380, kReach = 94;  // the doll's centre line; the arms hang beyond kReach
    const Placed under[] = {placed(paths::body::skin(0), "Culoare"), placed(paths::body::tights(1), "Colanti")};
    for (int n = 1; n <= catalogue::dressup::kItems; ++n) {
        const Placed t = placed(paths::body::trousers(n), "Pantaloni");
        int top = -1, hem = -1;
        for (int y = 0; y < rig::kPortraitHeight; ++y)
            for (int x = kCentre - kReach; x <= kCentre + kReach; ++x)
                if (t.alpha(x, y) > 128) {
                    if (top < 0) top = y;
                    hem = y;
                }
        ASSERT_GE(top, 0) << "trousers " << n << " are empty";
        for (const Placed& u : under) {
            int bare = 0;
            for (int y = top + 12; y < hem - 16; ++y)
                for (int x = kCentre - kReach; x <= kCentre + kReach; ++x) bare += u.alpha(x, y) > 64 && t.alpha(x, y) < 192;
            EXPECT_EQ(bare, 0) << "trousers " << n << " leave " << bare << " pixels of what lies under them showing";
        }
    }
}

}  // namespace

// The colour most of a region's pixels are close to (the card behind an icon).
struct Rgb {
    double r, g, b;
};
Rgb opaque(const uint8_t* p, Rgb under) {
    const double a = p[3] / 255.0;
    return {p[0] / 255.0 * a + under.r * (1 - a), p[1] / 255.0 * a + under.g * (1 - a), p[2] / 255.0 * a + under.b * (1 - a)};
}
double apart(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
double lum(Rgb c) { return luminance(c.r, c.g, c.b); }

// The share of a region's pixels that stand apart from the region's most common colour, and of those
// the share that reach 3:1 against it.
struct Stand {
    double own = 0, clear = 0;
};
Stand stand_out(const std::vector<Rgb>& px) {
    Rgb bg{1, 1, 1};
    size_t best = 0;
    for (size_t i = 0; i < px.size(); i += 37) {
        size_t near = 0;
        for (size_t j = 0; j < px.size(); j += 5) near += apart(px[i], px[j]) < 0.12;
        if (near > best) {
            best = near;
            bg = px[i];
        }
    }
    size_t own = 0, clear = 0;
    for (const Rgb& c : px) {
        if (apart(c, bg) < 0.12) continue;
        ++own;
        clear += contrast(lum(c), lum(bg)) >= 3.0;
    }
    return {double(own) / px.size(), own ? double(clear) / own : 0.0};
}

// Pre-readers find a category by its tab's picture alone: selected or not, the picture's outline at
// least (a tenth of its pixels) reaches 3:1 against the tab behind it.
TEST(Fit, TabIconsStandOutFromTheirTabAtThreeToOne) {
    struct Station {
        const char* name;
        std::size_t tabs;
    };
    for (auto [station, count] : {Station{"Face", catalogue::face::kCategories.size()},
                                  Station{"Makeup", catalogue::makeup::kCategories.size()},
                                  Station{"Dressup", catalogue::dressup::kCategories.size()},
                                  Station{"Box", catalogue::box::kCategories.size()}})
        for (std::size_t k = 1; k <= count; ++k)
            for (std::string_view end : {paths::tabs::kOn, paths::tabs::kOff}) {
                const std::string path = paths::tabs::prefix(station, static_cast<int>(k)) + std::string(end);
                const Pixels tab = load(path);
                if (tab.rgba.empty()) continue;
                // the picture's box: the middle of the tab
                std::vector<Rgb> px;
                for (int y = tab.h / 2 - 50; y < tab.h / 2 + 42; ++y)
                    for (int x = tab.w / 2 - 50; x < tab.w / 2 + 50; ++x) px.push_back(opaque(tab.at(x, y), {1, 1, 1}));
                const Stand s = stand_out(px);
                EXPECT_GE(s.own, 0.08) << path << ": no picture on the tab";
                EXPECT_GE(s.clear, 0.1) << path << ": only " << int(s.clear * 100)
                                        << "% of the picture reaches 3:1 against the tab";
            }
}

// Brows and lashes show on every skin tone: of each drawing's solid pixels, a good share reaches 3:1
// against the skin under it (light brows by their outline on light skin, dark ones by their light
// strands on dark skin).
TEST(Fit, BrowsAndLashesShowOnEverySkinTone) {
    constexpr double kGoodShare = 0.2;
    struct Feature {
        std::string path;
        std::string_view layer;
    };
    std::vector<Feature> features;
    for (int shape = 0; shape <= catalogue::face::kItems; ++shape) {
        for (int colour = 0; colour <= catalogue::makeup::kItems; ++colour)
            features.push_back({paths::face::brows(shape, colour), "Sprancene"});
        features.push_back({paths::face::lashes(shape), "Gene"});
    }
    for (int tone = 0; tone <= catalogue::face::kItems; ++tone) {
        const Pixels skin = load(paths::face::skin(tone));
        if (skin.rgba.empty()) continue;
        const rig::Layer& face = rig::find(rig::kCloseup, "Culoare");
        for (const Feature& f : features) {
            const Pixels px = load(f.path);
            if (px.rgba.empty()) continue;
            const rig::Layer& l = rig::find(rig::kCloseup, f.layer);
            int solid = 0, clear = 0;
            for (int y = 0; y < px.h; ++y)
                for (int x = 0; x < px.w; ++x) {
                    if (px.at(x, y)[3] < 128) continue;
                    const uint8_t* s = skin.at(l.x + x - face.x, l.y + y - face.y);
                    const Rgb under{s[0] / 255.0, s[1] / 255.0, s[2] / 255.0};
                    ++solid;
                    clear += contrast(lum(opaque(px.at(x, y), under)), lum(under)) >= 3.0;
                }
            ASSERT_GT(solid, 0) << f.path;
            EXPECT_GE(double(clear) / solid, kGoodShare)
                << f.path << " on skin tone " << tone << ": only " << clear * 100 / solid << "% reaches 3:1";
        }
    }
}
