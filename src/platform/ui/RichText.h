#pragma once
// A rich-text label: tags <b>..</b>, <color=#RRGGBB>..</color> (or #RRGGBBAA), <size=N>..</size>
// (canvas units, or N% of the label's size), <link="id">shown text</link> and <br>. Tags it does not
// know are shown as written. A tap on the label raises on_click with the press position; link_at
// says which link lies under a screen point.

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Label.h"

namespace ui {

class RichText : public Label {
public:
    RichText() { raycast_target = true; align = HAlign::Left; valign = VAlign::Top; }
    explicit RichText(std::string text) : Label(std::move(text)) { raycast_target = true; align = HAlign::Left; valign = VAlign::Top; }

    // The index of the link under the point (screen pixels, y up), or -1; its id into *id.
    int link_at(rt::Vec2 screen_px, std::string* id = nullptr);
    std::string link_id(int index) const;
    int link_count() const;
    // The text without its tags.
    std::string plain_text() const;

    rt::Event<rt::Vec2> on_click;  // press position, screen pixels

    bool handles_click() const override { return true; }
    void pointer_click(rt::Vec2 press, rt::Vec2) override { on_click.invoke(press); }

protected:
    std::vector<TextRun> runs(int px) const override;

private:
    std::vector<TextRun> parse(int px, std::vector<std::string>* links) const;
};

}  // namespace ui
