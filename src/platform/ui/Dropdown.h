#pragma once
// A dropdown: a caption showing the selected row; a tap opens the list of rows over the screen, a tap
// on a row chooses it and closes the list, a tap beside the list closes it. Long lists scroll by
// dragging and by the mouse wheel. The selected index is its value; choosing a new one fires
// on_value_changed.

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/media/Visual.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/TextLayout.h"

namespace ui {

class Dropdown : public media::Visual, public PointerTarget {
public:
    // --- rows
    void add_option(std::string text);
    void add_options(const std::vector<std::string>& texts);
    // Removes one row; a value past the new end moves to the last row, without an event.
    void remove_option(int index);
    void clear_options();
    const std::vector<std::string>& options() const { return options_; }
    int option_count() const { return static_cast<int>(options_.size()); }

    // --- selection
    int value() const { return value_; }
    void set_value(int index);                 // clamped to the rows; fires on a change
    void set_value_without_notify(int index);
    std::string caption() const;               // the text of the selected row
    rt::Event<int> on_value_changed;

    // --- the list
    void open();
    void close();
    bool is_open() const { return open_; }
    // Scrolls the open list so that the row is in view; its rectangle in screen pixels (y up).
    void show_row(int index);
    rt::Rect row_screen_rect(int index) const;
    rt::Rect list_screen_rect() const;

    bool interactable = true;          // default on
    float text_size = 0;               // canvas units; 0: half the caption's height
    float row_height = 0;              // canvas units; 0: the caption's height
    int visible_rows = 6;              // rows the open list shows at once; default 6
    float wheel_rows = 3;              // rows the open list moves per step of the wheel; default 3
    rt::Color caption_color{1, 1, 1, 1};
    rt::Color border_color{0.85f, 0.4f, 0.62f, 1};
    rt::Color text_color{0.25f, 0.13f, 0.3f, 1};
    rt::Color list_color{1, 0.97f, 0.99f, 1};
    rt::Color selected_color{1, 0.84f, 0.92f, 1};

    // The dispatcher hands an open list every press, drag and release.
    void list_press(rt::Vec2 p);
    void list_move(rt::Vec2 p);
    void list_release(rt::Vec2 p);

    void paint(media::Graphics& g, const media::DrawContext& ctx) override;
    bool has_overlay() const override { return open_; }
    void paint_overlay(media::Graphics& g) override;
    bool handles_click() const override { return true; }
    void pointer_click(rt::Vec2, rt::Vec2) override;
    bool handles_wheel() const override { return open_; }
    void wheel(float steps) override { scroll_by_rows(-steps * wheel_rows); }  // away from the player: back up
    void on_disable() override { close(); }

private:
    float row_px() const;
    int shown_rows() const;
    int row_at(rt::Vec2 p) const;
    void scroll_by_rows(float rows);

    std::vector<std::string> options_;
    int value_ = 0;
    bool open_ = false;
    float first_row_ = 0;       // scroll position of the open list, in rows
    int pressed_row_ = -1;
    bool press_inside_ = false;
    bool list_dragged_ = false;
    rt::Vec2 list_press_pos_{}, list_last_{};
};

}  // namespace ui
