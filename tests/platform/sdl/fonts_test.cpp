// One font file serves every size: asking for another size and back gives the same measures as
// before, and the regular and bold faces keep their own sizes.

#include <gtest/gtest.h>

#include "platform/media/Graphics.h"
#include "support/HeadlessGame.h"

namespace {

TEST(Fonts, EverySizeMeasuresAsItsOwnWhateverWasAskedBefore) {
    testing_support::HeadlessGame game;
    media::Graphics* g = media::graphics();
    ASSERT_NE(g, nullptr);
    const std::string text = "Doll Makeover";
    const float small = g->text_width(text, 20, false);
    const media::FontMetrics small_metrics = g->font_metrics(20, false);
    const float small_bold = g->text_width(text, 20, true);
    ASSERT_GT(small, 0);
    struct Step {
        int px;
        bool bold;
    } steps[] = {{40, false}, {20, true}, {33, false}, {20, false}, {40, true}, {20, false}};
    for (const Step& s : steps) {
        float w = g->text_width(text, s.px, s.bold);
        float expected = (s.bold ? small_bold : small) * s.px / 20.0f;
        EXPECT_NEAR(w, expected, expected * 0.12f) << s.px << (s.bold ? " bold" : "");
        if (s.px == 20) {
            EXPECT_EQ(w, s.bold ? small_bold : small) << "the same size measures the same";
        }
    }
    EXPECT_EQ(g->font_metrics(20, false).line_height, small_metrics.line_height);
    EXPECT_EQ(g->font_metrics(20, false).ascent, small_metrics.ascent);
    EXPECT_GT(g->font_metrics(40, false).line_height, 1.8f * small_metrics.line_height);
    EXPECT_GT(small_bold, small) << "the bold face is its own";
}

}  // namespace
