// Sprites and texts by resource path, inside the resource folder only.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "support/TempDir.h"

namespace {

// The signature and header chunk of a PNG is all the fallback decoder reads.
void write_png_header(const std::filesystem::path& file, int w, int h) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const unsigned char head[16] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(head), 16);
    for (int v : {w, h}) {
        // Width and height are each written as four bytes, highest first, whatever the byte order
        // of the machine: 30 becomes 0, 0, 0, 30.
        const char be[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        out.write(be, 4);
    }
}

}  // namespace

TEST(Resources, PathsResolveInsideTheFolderOnly) {
    testing_support::TempDir dir;
    write_png_header(dir / "res/Sprites/ElementeL4/E_fundal3.png", 30, 20);
    // A real image just outside the resource folder. A null for "../secret" therefore shows that
    // the path was refused, not merely that no file was there.
    write_png_header(dir / "secret.png", 1, 1);
    std::filesystem::create_directories(dir / "res/Privacy Policy");
    std::ofstream(dir / "res/Privacy Policy/Underage.txt") << "<b>Hello</b>";
    // The link's own path stays inside the folder and has no ".." in it; only following it shows
    // that it leads outside.
    std::filesystem::create_symlink(dir / "secret.png", dir / "res/link.png");

    rt::capture_log(true);
    rt::Resources res(dir / "res");
    rt::SpritePtr s = res.sprite("Sprites/ElementeL4/E_fundal3");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->path, "Sprites/ElementeL4/E_fundal3");
    EXPECT_EQ(s->width, 30);
    EXPECT_EQ(s->height, 20);
    EXPECT_EQ(res.sprite("Sprites/ElementeL4/E_fundal3"), s) << "cached by path";
    EXPECT_EQ(res.text("Privacy Policy/Underage"), "<b>Hello</b>");

    // The cases are a missing file, ways of climbing out or starting from the root, the link, an
    // empty part between two slashes, an empty path and a backslash.
    for (const char* bad : {"Sprites/ElementeL4/E_fundal99", "../secret", "/etc/passwd", "Sprites/../../secret",
                            "link", "Sprites//ElementeL4/E_fundal3", "", "Sprites\\x"})
        EXPECT_EQ(res.sprite(bad), nullptr) << bad;
    EXPECT_FALSE(res.text("../secret"));
    EXPECT_TRUE(rt::captured_log().empty()) << "a path that names nothing is not an error";
}

TEST(Resources, PreloadDecodesOnSeveralThreadsIntoTheCache) {
    testing_support::TempDir dir;
    std::vector<std::string> paths;
    // Each image gets its own size, so width 7 for number 7 shows that the threads stored every
    // result under the right path and did not mix them up.
    for (int i = 1; i <= 12; ++i) {
        write_png_header(dir / ("Sprites/E_rochita" + std::to_string(i) + ".png"), i, i);
        paths.push_back("Sprites/E_rochita" + std::to_string(i));
    }
    paths.push_back("Sprites/none");
    rt::Resources res(dir.path());
    res.preload(paths, 4);
    // The count is 13: twelve images and the path that names nothing, because a miss is remembered
    // as well.
    EXPECT_EQ(res.cached(), paths.size());
    EXPECT_EQ(res.sprite("Sprites/E_rochita7")->width, 7);
    EXPECT_EQ(res.sprite("Sprites/none"), nullptr);
}

TEST(Resources, TheCacheLetsGoOfSpritesNothingElseHolds) {
    testing_support::TempDir dir;
    write_png_header(dir / "res/Sprites/kept.png", 4, 4);
    write_png_header(dir / "res/Sprites/dropped.png", 4, 4);
    rt::Resources res(dir / "res");
    rt::SpritePtr kept = res.sprite("Sprites/kept");
    // The returned pointer is gone when this statement ends, which leaves the cache as the only
    // holder of this sprite.
    EXPECT_TRUE(res.sprite("Sprites/dropped"));
    EXPECT_FALSE(res.sprite("Sprites/not-there"));
    // Three paths are cached by now. One sprite is held by the variable kept and the missed path
    // has no sprite to let go of, so just "dropped" is released and two entries stay.
    EXPECT_EQ(res.release_unused(), 1u);
    EXPECT_EQ(res.sprite("Sprites/kept"), kept) << "still in use: the same sprite";
    EXPECT_EQ(res.cached(), 2u) << "the one in use and the path that names nothing";
    EXPECT_TRUE(res.sprite("Sprites/dropped")) << "loaded again when asked for";
}
