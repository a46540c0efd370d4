#pragma once
// A plain text label in the game's font ("Fonts/Andika-Regular"), laid out in its object's
// rectangle: wrapped at word boundaries, aligned, in one size and colour.

#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/media/Visual.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/TextLayout.h"

namespace ui {

class Label : public media::Visual, public PointerTarget {
public:
    Label() = default;
    explicit Label(std::string text) : text_(std::move(text)) {}

    void set_text(std::string text);
    const std::string& text() const { return text_; }
    void set_color(rt::Color c);
    rt::Color color() const { return color_; }
    void set_size(float canvas_units);
    float size() const { return size_; }

    HAlign align = HAlign::Center;   // default centred
    VAlign valign = VAlign::Middle;  // default centred
    bool wrap = true;                // break lines at the rectangle's width; default on
    bool bold = false;               // default off
    float line_spacing = 1;          // times the font's line height; default 1
    bool raycast_target = false;     // blocks taps to controls below it; default off

    // The layout as last drawn (or laid out now): pieces in screen pixels.
    const TextBlock& layout();

    void paint(media::Graphics& g, const media::DrawContext& ctx) override;
    bool receives_pointer() const override { return raycast_target; }

protected:
    // The styled runs of the text at this font size in pixels.
    virtual std::vector<TextRun> runs(int px) const;
    void changed();

private:
    std::string text_;
    rt::Color color_{0.2f, 0.12f, 0.25f, 1};
    float size_ = 48;  // canvas units

    TextBlock local_;            // laid out at the rectangle's size, origin (0, 0)
    TextBlock block_;            // the same, placed at the rectangle
    bool valid_ = false;
    rt::Vec2 laid_size_{}, placed_at_{-1e9f, -1e9f};
    std::string options_key_;
};

}  // namespace ui
