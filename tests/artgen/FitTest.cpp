// Art that must fit what lies under or around it: trousers over the legs and tights, tab icons that
// stand out from their tab, brows and lashes that show on every skin tone.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "artgen/Pixels.h"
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
    for (int n = 1; n <= paths::kDressupItems; ++n) {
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
