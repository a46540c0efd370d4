// Every item a menu offers looks clearly different from every other item of the same menu, as a
// player sees them on a phone: each pair differs in a good share of the pixels either one covers,
// and the icons of a menu, which are what a child chooses by, each in a part of the card big enough
// to see at a glance.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "artgen/Pixels.h"
#include "doll/ResourcePaths.h"

namespace fs = std::filesystem;
using namespace art_test;

namespace {

const fs::path kRes = DM_TEST_RESOURCES;

// A phone shows the 1080-wide reference canvas about 360 points wide: a third of its pixels.
constexpr int kPhone = 3;
// Two downscaled pixels look different when their colours (premultiplied, alpha included) are this
// far apart in 0..1 units: about the step between two clearly named colours, not a shade.
constexpr double kClearlyApart = 0.22;
// ...and two items look different when this share of what either covers looks different.
constexpr double kGoodShare = 0.25;
// Two icons differ in at least this share of the whole card: a patch of about 13 dp square on a
// card of 76 dp, the size a child notices without looking twice.
constexpr double kIconShare = 0.03;

struct Small {
    int w = 0, h = 0;
    std::vector<Cell> cells;
};

Small phone_view(const std::string& path) {
    std::optional<Pixels> px = read_png(kRes / (path + ".png"));
    if (!px) return {};
    Small s;
    s.cells = downscale(*px, kPhone, s.w, s.h);
    return s;
}

double distance(const Cell& p, const Cell& q) {
    return std::sqrt((p.r - q.r) * (p.r - q.r) + (p.g - q.g) * (p.g - q.g) + (p.b - q.b) * (p.b - q.b) +
                     (p.a - q.a) * (p.a - q.a));
}

// What the menu shows at each cell when the item leaves it alone: the card, the cover or the empty
// space, taken as the value that most items agree on.
std::vector<Cell> shared_background(const std::vector<Small>& views) {
    std::vector<Cell> bg = views[0].cells;
    for (size_t i = 0; i < bg.size(); ++i) {
        bool all_same = true;
        for (const Small& v : views) all_same = all_same && distance(v.cells[i], bg[i]) <= kClearlyApart;
        if (all_same) continue;
        int best = 0;
        for (const Small& v : views) {
            int agree = 0;
            for (const Small& w : views) agree += distance(v.cells[i], w.cells[i]) <= kClearlyApart;
            if (agree > best) {
                best = agree;
                bg[i] = v.cells[i];
            }
        }
    }
    return bg;
}

// Of the cells either item covers (differs from the background there), the share where they differ.
double share_different(const Small& a, const Small& b, const std::vector<Cell>& bg) {
    int covered = 0, different = 0;
    for (size_t i = 0; i < a.cells.size(); ++i) {
        const Cell &p = a.cells[i], &q = b.cells[i];
        if (distance(p, bg[i]) <= kClearlyApart && distance(q, bg[i]) <= kClearlyApart) continue;
        ++covered;
        if (distance(p, q) > kClearlyApart) ++different;
    }
    return covered ? double(different) / covered : 0.0;
}

// Of the whole picture, the share where the two differ.
double share_of_card(const Small& a, const Small& b) {
    int different = 0;
    for (size_t i = 0; i < a.cells.size(); ++i) different += distance(a.cells[i], b.cells[i]) > kClearlyApart;
    return a.cells.empty() ? 0.0 : double(different) / a.cells.size();
}

// One menu's worth of items: the sprites it swaps in (or its icons).
struct Menu {
    const char* name;
    std::function<std::vector<std::string>()> items;
    bool icons = false;  // the item buttons' icons, each on its card
};

std::vector<std::string> numbered(int count, const std::function<std::string(int)>& f) {
    std::vector<std::string> v;
    for (int n = 1; n <= count; ++n) v.push_back(f(n));
    return v;
}

using namespace paths;
constexpr int F = kFaceItems, M = kMakeupItems, D = kDressupItems, B = kBoxItems;

std::vector<Menu> menus() {
    std::vector<Menu> v = {
        // what the dress-up and box stations put on the doll
        {"hair", [] { return numbered(D, body::hair); }},
        {"dress", [] { return numbered(D, body::dress); }},
        {"blouse", [] { return numbered(D, body::blouse); }},
        {"skirt", [] { return numbered(D, body::skirt); }},
        {"trousers", [] { return numbered(D, body::trousers); }},
        {"necklace", [] { return numbered(D, body::necklace); }},
        {"handbag", [] { return numbered(D, body::handbag); }},
        {"shoes", [] { return numbered(D, body::shoes); }},
        {"jacket", [] { return numbered(D, body::jacket); }},
        {"tights", [] { return numbered(D, body::tights); }},
        {"crown", [] { return numbered(D, body::crown); }},
        {"box_background", [] { return numbered(B, box::background); }},
        {"box_frame", [] { return numbered(B, box::frame); }},
        {"box_decorations", [] { return numbered(B, box::decorations); }},
        {"box_sticker", [] { return numbered(B, box::sticker); }},
        // what the face and makeup stations put on the close-up
        {"face_skin", [] { return numbered(F, face::skin); }},
        {"face_lip_shapes", [] { return numbered(F, [](int n) { return face::lips(n, 0); }); }},
        {"face_nose_shapes", [] { return numbered(F, [](int n) { return face::nose(n, 0); }); }},
        {"face_eye_shapes", [] { return numbered(F, [](int n) { return face::eyes(n, 0); }); }},
        {"face_brow_shapes", [] { return numbered(F, [](int n) { return face::brows(n, 0); }); }},
        {"makeup_lipstick", [] { return numbered(M, [](int n) { return face::lips(0, n); }); }},
        {"makeup_brow_colour", [] { return numbered(M, [](int n) { return face::brows(0, n); }); }},
        {"makeup_eyeshadow", [] { return numbered(M, [](int n) { return face::eyeshadow(0, n); }); }},
        {"makeup_blush", [] { return numbered(M, face::blush); }},
        {"makeup_eye_colour", [] { return numbered(M, [](int n) { return face::lenses(0, n); }); }},
    };
    // every icon row of every station
    struct Rows {
        std::span<const std::string_view> rows;
        int count;
    };
    for (Rows r : {Rows{icons::kFace, F}, Rows{icons::kMakeup, M}, Rows{icons::kDressup, D}, Rows{icons::kBox, B}})
        for (std::string_view row : r.rows)
            v.push_back({row.data(),
                         [row, n = r.count] {
                             return numbered(n, [row](int k) { return std::string(row) + std::to_string(k); });
                         },
                         true});
    return v;
}

void PrintTo(const Menu& m, std::ostream* os) { *os << m.name; }

class DistinctItems : public ::testing::TestWithParam<Menu> {};

TEST_P(DistinctItems, EveryPairDiffersInAGoodShareOfItsPixelsAtPhoneSize) {
    const Menu& menu = GetParam();
    const std::vector<std::string> paths = menu.items();
    std::vector<Small> views;
    for (const std::string& p : paths) {
        views.push_back(phone_view(p));
        ASSERT_FALSE(views.back().cells.empty()) << "cannot read " << p;
        ASSERT_EQ(views.back().cells.size(), views[0].cells.size()) << p;
    }
    const std::vector<Cell> bg = shared_background(views);
    for (size_t i = 0; i < views.size(); ++i)
        for (size_t j = i + 1; j < views.size(); ++j) {
            const double s = share_different(views[i], views[j], bg);
            EXPECT_GE(s, kGoodShare) << menu.name << ": items " << i + 1 << " and " << j + 1 << " look alike ("
                                     << int(s * 100) << "% of their pixels differ)";
            if (!menu.icons) continue;
            const double card = share_of_card(views[i], views[j]);
            EXPECT_GE(card, kIconShare) << menu.name << ": icons " << i + 1 << " and " << j + 1
                                        << " differ in too small a part of the card (" << card * 100 << "%)";
        }
}

INSTANTIATE_TEST_SUITE_P(Menus, DistinctItems, ::testing::ValuesIn(menus()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
