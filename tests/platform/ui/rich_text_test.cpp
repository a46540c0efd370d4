// Rich text: tags shape the text, links answer which one lies under a point, a tap reports where the
// press began.

#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "support/HeadlessGame.h"
#include "Fixture.h"

namespace {
using namespace ui_fixture;
using testing_support::HeadlessGame;

// The colour tag sits inside the second link, so that piece must carry both a link and a colour.
// Links count from 0 in the order they appear, and the words around them have link -1.
const char* kText = "Read our <link=\"https://a.example/privacy\">privacy policy</link> or <b>visit</b> "
                    "<link=\"https://a.example/more\"><color=#ff3388>more games</color></link> today.";

// clicks is declared before game because the click handler writes to it through this, and members
// are destroyed in reverse order.
struct RichTextFixture : ::testing::Test {
    std::vector<rt::Vec2> clicks;
    HeadlessGame game{{{"Links", [this](rt::Scene& s) {
                            auto& t = at(canvas(s), "Policy", {100, 900, 880, 300}).add<ui::RichText>(kText);
                            t.set_size(56);
                            t.on_click.add([this](rt::Vec2 p) { clicks.push_back(p); });
                        }}}};
    ui::RichText& text() { return *game.find("Policy")->get<ui::RichText>(); }
    // The centre of the first laid-out piece of link `k`, or of the first piece with no link.
    rt::Vec2 centre_of(int k) {
        // A link that wraps onto another line has several pieces; the first is enough to aim at.
        for (auto& p : text().layout().pieces)
            if (p.link == k) return p.box.centre();
        // A fatal assertion cannot be used in a function that returns a value, so this records the
        // failure and the caller goes on with the point (0, 0).
        ADD_FAILURE() << "no piece for link " << k;
        return {};
    }
};

TEST_F(RichTextFixture, TagsAreReadAndLinksKeepTheirIds) {
    EXPECT_EQ(text().plain_text(), "Read our privacy policy or visit more games today.");
    ASSERT_EQ(text().link_count(), 2);
    EXPECT_EQ(text().link_id(0), "https://a.example/privacy");
    EXPECT_EQ(text().link_id(1), "https://a.example/more");
    bool bold = false, coloured = false;
    // The flags are gathered over all pieces, so the test does not depend on where the lines wrap.
    for (auto& p : text().layout().pieces) {
        bold = bold || (p.bold && p.text.find("visit") != std::string::npos);
        // Green is 0x33, that is 51 / 255 = 0.2, compared with a small tolerance because the
        // colour is held in floats.
        coloured = coloured || (p.link == 1 && std::abs(p.color.g - 0x33 / 255.0f) < 0.01f);
    }
    EXPECT_TRUE(bold);
    EXPECT_TRUE(coloured);
}

TEST_F(RichTextFixture, LinkHitTests) {
    game.frames(1);
    struct Probe {
        const char* what;
        rt::Vec2 at;
        int link;
        std::string id;
    };
    rt::Rect label = game.find("Policy")->screen_rect();
    const Probe probes[] = {
        {"first link", centre_of(0), 0, "https://a.example/privacy"},
        {"second link", centre_of(1), 1, "https://a.example/more"},
        {"plain words beside them", centre_of(-1), -1, ""},
        {"outside the label", {label.x - 20, label.y - 20}, -1, ""},
    };
    for (const Probe& p : probes) {
        // Starts with a text no probe expects, so the misses also prove that link_at() empties the
        // id.
        std::string id = "unchanged";
        EXPECT_EQ(text().link_at(p.at, &id), p.link) << p.what;
        EXPECT_EQ(id, p.id) << p.what;
    }
}

TEST_F(RichTextFixture, ATapReportsWhereThePressBegan) {
    game.frames(1);
    rt::Vec2 on_second = centre_of(1);
    rt::Vec2 elsewhere = centre_of(-1);
    // Press and release fall on the same label, so this is still one click. Its point must give
    // link 1, where the press was; the release point would give -1.
    game.feed().press(on_second);
    game.feed().release(elsewhere);  // released beside the link, still on the label
    game.settle();
    // Has to stop the test when it fails, as clicks[0] is read next.
    ASSERT_EQ(clicks.size(), 1u);
    std::string id;
    EXPECT_EQ(text().link_at(clicks[0], &id), 1);
    EXPECT_EQ(id, "https://a.example/more");
}

TEST(RichText, UnknownTagsStayAsTextAndSizesAreRead) {
    HeadlessGame game({{"Tags", [](rt::Scene& s) {
                            at(canvas(s), "T", {0, 0, 1080, 400}).add<ui::RichText>("a <wave>b</wave> <size=100>big</size> <size=50%>small</size>");
                        }}});
    auto& t = *game.find("T")->get<ui::RichText>();
    EXPECT_EQ(t.plain_text(), "a <wave>b</wave> big small");
    // A piece that is never found leaves its size at 0, which fails the checks below.
    int big = 0, small = 0, normal = 0;
    for (auto& p : t.layout().pieces) {
        if (p.text == "big") big = p.px;
        if (p.text == "small") small = p.px;
        // Only the start is compared, because this piece goes on with the unknown tags kept as
        // text.
        if (p.text.rfind("a", 0) == 0) normal = p.px;
    }
    EXPECT_EQ(big, 100);   // canvas units at scale 1
    // No size is set on this label, so 48 is the default, and the 50% tag gives half of it, 24.
    EXPECT_EQ(normal, 48);
    EXPECT_EQ(small, 24);
}

}  // namespace
