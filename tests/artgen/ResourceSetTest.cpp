// The generated resource folder holds a sprite at every path the game can build, at its rig layer's
// size and not cut off at the layer's edges, plus the sounds, texts and font.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "artgen/Pixels.h"
#include "doll/DollRig.h"
#include "doll/ResourcePaths.h"
#include "scenes/ArtPaths.h"

namespace fs = std::filesystem;

namespace {

// Checks the resource folder on disk against the paths and sizes the program's own headers
// declare. Sprites are driven by one table: each row builds its list of paths, and a single
// parameterised test reads every file on that list, compares its size with the rig layer or a
// fixed size, then decodes it to look at the pixels. The rig tables have tests of their own,
// because sprite sizes are taken from them. Sounds, texts and fonts are read whole into memory and
// examined byte by byte, with small parsers here instead of the program's loaders.
const fs::path kRes = DM_TEST_RESOURCES;

// A file that cannot be opened gives an empty string, not an error, so callers must check for
// emptiness or a minimum size first. Binary mode keeps the byte offsets that the WAV and font
// checks depend on.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Size {
    int w = 0, h = 0;
};

// Width and height from the PNG header, or nothing when the file is missing or not a PNG.
std::optional<Size> png_size(const fs::path& p) {
    // 24 bytes are just enough: 8 of signature, 4 of chunk length, the 4 letters IHDR, then width
    // at offset 16 and height at offset 20. A shorter file fails the read and counts as no PNG.
    std::ifstream in(p, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(h, sig, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return std::nullopt;
    // PNG stores numbers with the highest byte first, so the bytes 00 00 01 00 give 1 << 8 = 256.
    auto be = [&](int o) { return int(h[o]) << 24 | int(h[o + 1]) << 16 | int(h[o + 2]) << 8 | int(h[o + 3]); };
    return Size{be(16), be(20)};
}

// One family of sprite paths: every number the menus offer and the 0s the rules load.
struct Family {
    const char* name;
    // When this is set, the expected size comes from looking up the layer's name in it, and the
    // fixed size is ignored. With neither a rig nor a fixed width, as for "ui", size goes
    // unchecked and the sprite only has to exist, decode and show something.
    std::span<const rig::Layer> rig;  // empty: a fixed size instead
    const char* layer;
    Size fixed;
    bool may_touch_edges;  // backgrounds, frames and the close-up's bust and hair run to the frame's edge
    // Called when the test runs, so the table holds recipes and not the lists themselves.
    std::function<std::vector<std::string>()> paths;
};

// Both ends are included: range(0, 3, f) gives four paths. A family starts at 0 where item 0 has a
// sprite of its own, and at 1 where it has none to check.
std::vector<std::string> range(int lo, int hi, std::string (*f)(int)) {
    std::vector<std::string> v;
    for (int n = lo; n <= hi; ++n) v.push_back(f(n));
    return v;
}
// Both numbers run from 0 to their limit inclusive, so limits 2 and 3 give 3 * 4 = 12 paths. The
// limits must come in the order of f's own parameters, since swapping them would still compile.
std::vector<std::string> grid(int hi_a, int hi_b, std::string (*f)(int, int)) {
    std::vector<std::string> v;
    for (int a = 0; a <= hi_a; ++a)
        for (int b = 0; b <= hi_b; ++b) v.push_back(f(a, b));
    return v;
}
// Icons are numbered from 1, with the number appended straight to the row's prefix: two rows and a
// count of 3 give six paths.
std::vector<std::string> catalogue(std::span<const std::string_view> rows, int count) {
    std::vector<std::string> v;
    for (std::string_view row : rows)
        for (int n = 1; n <= count; ++n) v.push_back(std::string(row) + std::to_string(n));
    return v;
}
// Two paths for each tab, selected and not. The counts passed in the table below are literals, so
// an added tab is checked only once its count there is raised.
std::vector<std::string> station_tabs(const char* station, int count) {
    std::vector<std::string> v;
    for (int k = 1; k <= count; ++k)
        for (std::string_view end : {paths::tabs::kOn, paths::tabs::kOff}) v.push_back(paths::tabs::prefix(station, k) + std::string(end));
    return v;
}
// The range constructor builds each string from its string_view, a conversion that does not happen
// implicitly.
std::vector<std::string> fixed_list(std::span<const std::string_view> list) { return {list.begin(), list.end()}; }

using namespace paths;
// These are the highest item numbers, not the number of sprites: a family that starts at 0 has one
// more path than the value here.
constexpr int F = kFaceItems, M = kMakeupItems, D = kDressupItems, B = kBoxItems;
const std::span<const rig::Layer> P = rig::kPortrait, C = rig::kCloseup;

// Each row becomes one test, named after its first field, so those names must be unique and use
// only letters, digits and underscores. Mind the order of the grid limits: body::lenses takes the
// makeup number first, while face::lenses takes the face number first.
const Family kFamilies[] = {
    {"body_skin", P, "Culoare", {}, false, [] { return range(0, F, body::skin); }},
    {"body_hand", P, "Mana", {}, false, [] { return range(0, F, body::hand); }},
    {"body_eyes", P, "Ochi", {}, false, [] { return grid(F, F, body::eyes); }},
    {"body_nose", P, "Nas", {}, false, [] { return grid(F, F, body::nose); }},
    {"body_lenses", P, "Lentile", {}, false, [] { return grid(M, F, body::lenses); }},
    {"body_lashes", P, "Gene", {}, false, [] { return range(0, F, body::lashes); }},
    {"body_brows", P, "Sprancene", {}, false, [] { return grid(F, M, body::brows); }},
    {"body_lips", P, "Gura", {}, false, [] { return grid(F, M, body::lips); }},
    {"body_eyeshadow", P, "Fard", {}, false, [] { return grid(F, M, body::eyeshadow); }},
    {"body_blush", P, "Blush", {}, false, [] { return range(0, M, body::blush); }},
    {"body_hair", P, "Coafura", {}, false, [] { return range(0, D, body::hair); }},
    {"dress", P, "Rochii", {}, false, [] { return range(1, D, body::dress); }},
    {"blouse", P, "Bluza", {}, false, [] { return range(1, D, body::blouse); }},
    {"skirt", P, "Fusta", {}, false, [] { return range(1, D, body::skirt); }},
    {"trousers", P, "Pantaloni", {}, false, [] { return range(1, D, body::trousers); }},
    {"necklace", P, "Coliere", {}, false, [] { return range(1, D, body::necklace); }},
    {"handbag", P, "Poseta", {}, false, [] { return range(1, D, body::handbag); }},
    {"shoes", P, "Pantofi", {}, false, [] { return range(1, D, body::shoes); }},
    {"jacket", P, "Jachete", {}, false, [] { return range(1, D, body::jacket); }},
    {"tights", P, "Colanti", {}, false, [] { return range(1, D, body::tights); }},
    {"crown", P, "Coronite", {}, false, [] { return range(1, D, body::crown); }},
    {"box_background", P, "Cutie", {}, true, [] { return range(0, B, box::background); }},
    {"box_frame", P, "Rama", {}, true, [] { return range(0, B, box::frame); }},
    {"box_decorations", P, "Elemente", {}, true, [] { return range(1, B, box::decorations); }},
    {"box_sticker", P, "Sticker", {}, false, [] { return range(1, B, box::sticker); }},
    {"face_skin", C, "Culoare", {}, true, [] { return range(0, F, face::skin); }},
    {"face_hair", C, "Coafura", {}, true, [] { return range(0, D, face::hair); }},
    {"face_eyes", C, "Ochi", {}, false, [] { return grid(F, F, face::eyes); }},
    {"face_nose", C, "Nas", {}, false, [] { return grid(F, F, face::nose); }},
    {"face_lenses", C, "Lentile", {}, false, [] { return grid(F, M, face::lenses); }},
    {"face_lashes", C, "Gene", {}, false, [] { return range(0, F, face::lashes); }},
    {"face_brows", C, "Sprancene", {}, false, [] { return grid(F, M, face::brows); }},
    {"face_lips", C, "Gura", {}, false, [] { return grid(F, M, face::lips); }},
    {"face_eyeshadow", C, "Fard", {}, false, [] { return grid(F, M, face::eyeshadow); }},
    {"face_blush", C, "Blush", {}, false, [] { return range(0, M, face::blush); }},
    {"icons_face", {}, nullptr, {art::kIconSize, art::kIconSize}, true, [] { return catalogue(icons::kFace, F); }},
    {"icons_makeup", {}, nullptr, {art::kIconSize, art::kIconSize}, true, [] { return catalogue(icons::kMakeup, M); }},
    {"icons_dressup", {}, nullptr, {art::kIconSize, art::kIconSize}, true, [] { return catalogue(icons::kDressup, D); }},
    {"icons_box", {}, nullptr, {art::kIconSize, art::kIconSize}, true, [] { return catalogue(icons::kBox, B); }},
    {"tabs_face", {}, nullptr, {art::kTabWidth, art::kTabHeight}, true, [] { return station_tabs("Face", 5); }},
    {"tabs_makeup", {}, nullptr, {art::kTabWidth, art::kTabHeight}, true, [] { return station_tabs("Makeup", 5); }},
    {"tabs_dressup", {}, nullptr, {art::kTabWidth, art::kTabHeight}, true, [] { return station_tabs("Dressup", 11); }},
    {"tabs_box", {}, nullptr, {art::kTabWidth, art::kTabHeight}, true, [] { return station_tabs("Box", 4); }},
    {"ui", {}, nullptr, {}, true, [] { return fixed_list(art::kAllSprites); }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Family. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

class SpriteFamily : public ::testing::TestWithParam<Family> {};

TEST_P(SpriteFamily, EveryPathHasASpriteOfItsLayersSizeWithSomethingOnIt) {
    const Family& f = GetParam();
    // Stays empty for a family without a set size, which skips the size comparison below.
    std::optional<Size> want;
    if (!f.rig.empty()) {
        const rig::Layer& l = rig::find(f.rig, f.layer);
        want = Size{l.w, l.h};
    } else if (f.fixed.w > 0) {
        want = f.fixed;
    }
    const auto list = f.paths();
    // An empty list would let the loop pass without checking a single file.
    ASSERT_FALSE(list.empty());
    for (const std::string& p : list) {
        const fs::path file = kRes / (p + ".png");
        std::optional<Size> got = png_size(file);
        // A missing or undecodable file ends this family's test at once, whereas a wrong size, an
        // empty image or a cut edge is reported and the loop goes on to the next path.
        ASSERT_TRUE(got) << "no PNG sprite at " << file;
        if (want) {
            EXPECT_EQ(got->w, want->w) << p;
            EXPECT_EQ(got->h, want->h) << p;
        }
        std::optional<art_test::Pixels> a = art_test::read_png(file);
        ASSERT_TRUE(a) << "cannot decode " << file;
        int visible = 0;
        bool edge = false;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
                if (a->at(x, y)[3] > 16) {
                    ++visible;
                    // One visible pixel in the outermost row or column is enough to count as cut
                    // off. Alpha of 16 or less is ignored, so a faint fringe may reach the edge.
                    edge = edge || x == 0 || y == 0 || x == a->w - 1 || y == a->h - 1;
                }
        // A default blush and eyeshadow are allowed to be faint, but never empty.
        EXPECT_GT(visible, 0) << p << " is empty";
        if (!f.may_touch_edges) {
            EXPECT_FALSE(edge) << p << " is cut off at its layer's edge";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, SpriteFamily, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

// The rig: names, frames and lookups the scenes rely on.
TEST(DollRig, LayersAreUniqueAndInsideTheirFrame) {
    struct T {
        std::span<const rig::Layer> table;
        int w, h;
    };
    for (const T& t : {T{rig::kPortrait, rig::kPortraitWidth, rig::kPortraitHeight},
                       T{rig::kCloseup, rig::kCloseupWidth, rig::kCloseupHeight}}) {
        for (size_t i = 0; i < t.table.size(); ++i) {
            const rig::Layer& l = t.table[i];
            EXPECT_GT(l.w, 0) << l.name;
            EXPECT_GT(l.h, 0) << l.name;
            EXPECT_GE(l.x, 0) << l.name;
            EXPECT_GE(l.y, 0) << l.name;
            // The far edge may equal the frame's size, as it must for a layer that fills the
            // frame.
            EXPECT_LE(l.x + l.w, t.w) << l.name;
            EXPECT_LE(l.y + l.h, t.h) << l.name;
            // Lookups go by name, so a duplicate would leave one of the two layers unreachable.
            // Starting at i + 1 compares each pair once and never a layer with itself.
            for (size_t j = i + 1; j < t.table.size(); ++j) EXPECT_NE(l.name, t.table[j].name);
        }
    }
    // "Rochii" is a layer of the portrait but not of the close-up, so this shows that a lookup
    // stays within the table it is given and throws instead of returning some other layer.
    EXPECT_THROW((void)rig::find(rig::kCloseup, "Rochii"), std::out_of_range);
    // Evaluated while compiling, so find must remain usable in constant expressions.
    static_assert(rig::find(rig::kPortrait, "Cutie").w == rig::kPortraitWidth);
}

TEST(DollRig, StackingKeepsTheBoxBehindAndTheClothesInOrder) {
    // A layer's index in the table is its drawing order, with later layers on top.
    auto at = [](std::string_view n) {
        for (size_t i = 0; i < rig::kPortrait.size(); ++i)
            if (rig::kPortrait[i].name == n) return int(i);
        return -1;
    };
    struct Below {
        const char* lower;
        const char* upper;
    };
    // Only these pairs are fixed, and other layers may move freely between them. Pairs also chain:
    // Cutie, Culoare, Ochi, Lentile and Gene must appear in that order.
    for (auto [lower, upper] : {Below{"Cutie", "Culoare"}, Below{"Culoare", "Ochi"}, Below{"Ochi", "Lentile"},
                                Below{"Lentile", "Gene"}, Below{"Colanti", "Pantofi"}, Below{"Colanti", "Fusta"},
                                Below{"Colanti", "Pantaloni"}, Below{"Bluza", "Jachete"}, Below{"Rochii", "Jachete"},
                                Below{"Poseta", "Mana"}, Below{"Culoare", "Rama"}, Below{"Coafura", "Coronite"}}) {
        // A missing lower layer gives -1, which would pass the comparison below, so presence is
        // required first.
        ASSERT_GE(at(lower), 0) << lower;
        ASSERT_GE(at(upper), 0) << upper;
        EXPECT_LT(at(lower), at(upper)) << lower << " must be drawn before " << upper;
    }
}

// Sounds.
struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};
// Returns nothing for a file that is too short, not RIFF/WAVE, not PCM or cut off inside its
// samples. A missing fmt or data chunk is not rejected here: its fields stay 0 or empty and the
// callers' checks catch that.
std::optional<Wav> read_wav(const fs::path& p) {
    std::string s = read_all(p);
    if (s.size() < 44 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) return std::nullopt;
    // WAV numbers have the lowest byte first. The uint8_t casts matter because char may be signed:
    // 44100 is stored as 44 AC 00 00, and a sign-extended AC would spoil the result.
    auto u16 = [&](size_t o) { return int(uint8_t(s[o])) | int(uint8_t(s[o + 1])) << 8; };
    auto u32 = [&](size_t o) { return uint32_t(u16(o)) | uint32_t(u16(o + 2)) << 16; };
    Wav w;
    // Chunks start after the 12-byte RIFF header and are walked by length, so unknown ones between
    // fmt and data are skipped. The condition keeps the 8-byte chunk header inside the file.
    for (size_t o = 12; o + 8 <= s.size();) {
        std::string id = s.substr(o, 4);
        uint32_t len = u32(o + 4);
        if (id == "fmt ") {
            if (u16(o + 8) != 1) return std::nullopt;  // PCM only
            w.channels = u16(o + 10);
            w.rate = int(u32(o + 12));
            w.bits = u16(o + 22);
        } else if (id == "data") {
            if (o + 8 + len > s.size()) return std::nullopt;
            w.samples.resize(len / 2);
            // Rounding down to whole samples drops an odd last byte, which would otherwise overrun
            // the vector.
            std::memcpy(w.samples.data(), s.data() + o + 8, len / 2 * 2);
        }
        // Chunks are padded to an even length, and the pad byte is not counted in len: a length of
        // 5 advances 8 + 5 + 1 = 14 bytes.
        o += 8 + len + (len & 1);
    }
    return w;
}

TEST(Sounds, AreSixteenBitPcmAt44100) {
    for (std::string_view p : art::kAllSounds) {
        std::optional<Wav> w = read_wav(kRes / (std::string(p) + ".wav"));
        ASSERT_TRUE(w) << p;
        EXPECT_EQ(w->rate, 44100) << p;
        EXPECT_EQ(w->bits, 16) << p;
        EXPECT_TRUE(w->channels == 1 || w->channels == 2) << p;
        ASSERT_FALSE(w->samples.empty()) << p;
        int peak = 0;
        // Widening to int first lets the lowest sample, -32768, have a positive counterpart.
        for (int16_t v : w->samples) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 3000) << p << " is (nearly) silent";
    }
}

// The short effects last what their moment needs, are mono and fade out instead of ending in a click.
TEST(Sounds, EffectsHaveTheirLengthAndEndInSilence) {
    struct T {
        std::string_view path;
        double seconds;
    };
    for (auto [path, seconds] : {T{art::kClick, 0.09}, T{art::kAgeGateButton, 0.25}, T{art::kShutter, 0.3},
                                 T{art::kLockedTap, 0.2}, T{art::kWandSound, 0.6}}) {
        std::optional<Wav> w = read_wav(kRes / (std::string(path) + ".wav"));
        ASSERT_TRUE(w) << path;
        EXPECT_EQ(w->channels, 1) << path;
        // Samples equal frames only in a mono file, which is why the channel count is checked
        // first. The tolerance of 0.02 s is 882 samples at 44100 Hz.
        EXPECT_NEAR(double(w->samples.size()) / w->rate, seconds, 0.02) << path;
        ASSERT_FALSE(w->samples.empty()) << path;
        EXPECT_LT(std::abs(int(w->samples.back())), 300) << path << " ends in a click";
    }
}

TEST(Sounds, MusicIsWholeBarsAndLoopsWithoutAJump) {
    std::optional<Wav> w = read_wav(kRes / (std::string(art::kMusic) + ".wav"));
    ASSERT_TRUE(w);
    // Everything below relies on interleaved stereo, where sample i * 2 + c is channel c of frame
    // i, so any other channel count stops the test.
    ASSERT_EQ(w->channels, 2);
    const size_t frames = w->samples.size() / 2;
    // Four beats at 125 a minute last 1.92 s, which is exactly 84672 frames with no rounding.
    // Together with the length check below, that allows 15 bars (28.8 s) or 16 (30.72 s).
    const size_t bar = 44100 * 60 * 4 / 125;
    EXPECT_EQ(frames % bar, 0u) << "the loop is not a whole number of bars";
    EXPECT_NEAR(double(frames) / 44100, 30.0, 2.0);
    // the step from the last frame back to the first is no bigger than the steps inside the loop
    int largest = 0;
    for (size_t i = 1; i < frames; ++i)
        for (int c = 0; c < 2; ++c)
            largest = std::max(largest, std::abs(w->samples[i * 2 + c] - w->samples[(i - 1) * 2 + c]));
    for (int c = 0; c < 2; ++c) {
        int seam = std::abs(w->samples[c] - w->samples[(frames - 1) * 2 + c]);
        EXPECT_LE(seam, largest);
        // A fixed ceiling as well, since a loop with one very large step inside would make the
        // relative test too lenient.
        EXPECT_LT(seam, 4000) << "audible click at the loop point";
    }
}

// Texts: balanced rich-text markup, valid UTF-8, the right audience.
TEST(PrivacyTexts, AreBalancedRichTextForTheirReader) {
    struct T {
        const char* name;
        const char* must_say;
    };
    for (auto [name, must] : {T{"Underage", "directed to children"}, T{"Overage", "Withdraw consent"}}) {
        const std::string s = read_all(kRes / "Privacy Policy" / (std::string(name) + ".txt"));
        ASSERT_FALSE(s.empty()) << name;
        EXPECT_NE(s.find(must), std::string::npos) << name;
        EXPECT_NE(s.find("\n\n"), std::string::npos) << name << " has no paragraphs";
        // Kinds of the tags still open, innermost last. For <b><color=red>x</color></b> it grows
        // to b, color and then shrinks in reverse; closing b first would be reported as a
        // mismatch.
        std::vector<std::string> open;
        // Tags are <b>, <color=..>, <size=..>, <link=..> and their closing forms.
        for (std::size_t at = s.find('<'); at != std::string::npos; at = s.find('<', at + 1)) {
            std::size_t end = s.find('>', at);
            ASSERT_NE(end, std::string::npos) << name << ": unclosed tag at byte " << at;
            std::string tag = s.substr(at + 1, end - at - 1);
            bool closing = !tag.empty() && tag[0] == '/';
            // Strips the leading slash and everything from '=' on: "color=red" gives "color" and
            // "/b" gives "b". The value after '=' is not checked.
            std::string kind = tag.substr(closing ? 1 : 0, tag.find('=') == std::string::npos ? std::string::npos
                                                                                           : tag.find('=') - (closing ? 1 : 0));
            ASSERT_TRUE(kind == "b" || kind == "color" || kind == "size" || kind == "link") << name << ": <" << tag << ">";
            if (!closing) {
                open.push_back(kind);
            } else {
                // Must stop the test, because back() and pop_back() on an empty vector are
                // undefined.
                ASSERT_FALSE(open.empty()) << name << ": stray <" << tag << ">";
                EXPECT_EQ(open.back(), kind) << name << ": <" << tag << "> closes " << open.back();
                open.pop_back();
            }
        }
        EXPECT_TRUE(open.empty()) << name << ": unclosed <" << (open.empty() ? "" : open.back()) << ">";
        // UTF-8: every lead byte is followed by the right number of continuation bytes
        for (size_t i = 0; i < s.size();) {
            unsigned char c = s[i];
            // The top bits of the lead byte give the number of bytes to follow: C3 >> 5 is 6, so
            // one; E2 >> 4 is 14, so two; F0 >> 3 is 30, so three. A continuation byte in the lead
            // position, such as 80, matches none and gives -1.
            int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
            ASSERT_GE(n, 0) << name << ": bad UTF-8 at byte " << i;
            // A sequence cut off by the end of the text fails here too: indexing at size() yields
            // a zero byte, whose top bits are not 2, and the test stops before reading further.
            for (int k = 1; k <= n; ++k) ASSERT_EQ((unsigned char)s[i + k] >> 6, 2) << name << " at byte " << i;
            i += n + 1;
        }
    }
}

TEST(Font, IsCopiedWithItsLicence) {
    for (std::string_view p : {art::kFontRegular, art::kFontBold}) {
        const std::string s = read_all(kRes / (std::string(p) + ".ttf"));
        // Also catches a missing file, which reads as empty, before its first bytes are compared.
        ASSERT_GT(s.size(), 1000u) << p;
        // The explicit length of 4 is needed because the signature begins with a zero byte, where
        // a plain C string would end.
        EXPECT_EQ(s.compare(0, 4, std::string("\0\1\0\0", 4)), 0) << p << " is not a TrueType font";
    }
    EXPECT_NE(read_all(kRes / (std::string(art::kFontLicence) + ".txt")).find("SIL OPEN FONT LICENSE"), std::string::npos);
}

}  // namespace
