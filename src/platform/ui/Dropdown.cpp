/*
 * Manages the rows, the selection and the scrolling list, and draws both caption and list. An open
 * list is driven by list_press, then list_move, then list_release: the press records the point,
 * the row and whether it fell inside, and the other two rely on that. Hit testing and drawing
 * share list_screen_rect(), row_px() and first_row_, so a tap lands on the row drawn there. Screen
 * y grows upwards while row indexes grow downwards, hence the subtractions.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/media/Shapes.h"

namespace ui {

void Dropdown::add_option(std::string text) {
    options_.push_back(std::move(text));
    object().touch();
}

void Dropdown::add_options(const std::vector<std::string>& texts) {
    options_.insert(options_.end(), texts.begin(), texts.end());
    object().touch();
}

void Dropdown::remove_option(int index) {
    if (index < 0 || index >= option_count()) return;
    options_.erase(options_.begin() + index);
    if (value_ >= option_count()) value_ = std::max(0, option_count() - 1);
    // The scroll limit shrinks with the rows: with 6 of 10 rows shown it is 4, and after one
    // removal it is 3.
    first_row_ = std::min(first_row_, std::max(0.0f, float(option_count() - shown_rows())));
    object().touch();
}

void Dropdown::clear_options() {
    options_.clear();
    value_ = 0;
    first_row_ = 0;
    object().touch();
}

void Dropdown::set_value_without_notify(int index) {
    index = std::clamp(index, 0, std::max(0, option_count() - 1));
    if (index == value_) return;
    value_ = index;
    object().touch();
}

void Dropdown::set_value(int index) {
    // Without rows both limits are 0, so the value becomes 0 and caption() returns an empty text.
    index = std::clamp(index, 0, std::max(0, option_count() - 1));
    if (index == value_) return;
    value_ = index;
    object().touch();
    // Fired last, so a handler that calls value() already reads the new index.
    on_value_changed.invoke(value_);
}

std::string Dropdown::caption() const {
    return value_ >= 0 && value_ < option_count() ? options_[value_] : std::string();
}

void Dropdown::open() {
    if (open_ || !interactable) return;
    open_ = true;
    first_row_ = 0;
    // Scrolls from the top just far enough: with 6 rows shown and value 8, the first row becomes 3
    // and the selected row is the lowest one.
    show_row(value_);
    object().touch();
}

void Dropdown::close() {
    if (!open_) return;
    open_ = false;
    pressed_row_ = -1;
    object().touch();
}

void Dropdown::pointer_click(rt::Vec2, rt::Vec2) {
    if (open_) close();
    else open();
}

float Dropdown::row_px() const {
    float s = object().engine() ? object().engine()->screen().scale() : 1;
    // The height is found in canvas units, then scaled to screen pixels; 80 stands in when neither
    // the field nor the object gives a height.
    return (row_height > 0 ? row_height : object().rect.size.y > 0 ? object().canvas_rect().h : 80) * s;
}

int Dropdown::shown_rows() const { return std::max(1, std::min(visible_rows, option_count())); }

rt::Rect Dropdown::list_screen_rect() const {
    rt::Rect cap = object().screen_rect();
    float h = row_px() * shown_rows();
    float y = cap.y - h;  // below the caption
    // The list flips above the caption only if it fits there entirely; otherwise it stays below,
    // and the clamp to 0 may push it up over the caption.
    if (y < 0 && object().engine() && cap.y + cap.h + h <= object().engine()->screen().height) y = cap.y + cap.h;  // above, when it does not fit below
    return {cap.x, std::max(0.0f, y), cap.w, h};
}

rt::Rect Dropdown::row_screen_rect(int index) const {
    rt::Rect list = list_screen_rect();
    float rh = row_px();
    // The scroll position may be fractional. With the list's top edge at 400, rows 50 high and
    // first_row_ 1.5, row 2 has its top at 375 and its bottom at 325.
    float top = list.y + list.h + (first_row_ - index) * rh;
    return {list.x, top - rh, list.w, rh};
}

void Dropdown::show_row(int index) {
    if (index < 0 || index >= option_count()) return;
    int n = shown_rows();
    if (index < first_row_) first_row_ = float(index);
    else if (index > first_row_ + n - 1) first_row_ = float(index - n + 1);
    object().touch();
}

void Dropdown::scroll_by_rows(float rows) {
    float max_first = std::max(0.0f, float(option_count() - shown_rows()));
    float f = std::clamp(first_row_ + rows, 0.0f, max_first);
    if (f == first_row_) return;
    first_row_ = f;
    object().touch();
}

int Dropdown::row_at(rt::Vec2 p) const {
    rt::Rect list = list_screen_rect();
    if (!list.contains(p)) return -1;
    // The inverse of row_screen_rect: with those numbers a point at y 350 gives 50 / 50 + 1.5 =
    // 2.5, so row 2. The area may reach past the last row, for instance when there are no rows,
    // hence the check below.
    int i = static_cast<int>(std::floor((list.y + list.h - p.y) / row_px() + first_row_));
    return i >= 0 && i < option_count() ? i : -1;
}

void Dropdown::list_press(rt::Vec2 p) {
    press_inside_ = list_screen_rect().contains(p);
    pressed_row_ = row_at(p);
    list_dragged_ = false;
    list_press_pos_ = list_last_ = p;
    if (!press_inside_) close();  // a tap beside the list closes it and goes no further
}

void Dropdown::list_move(rt::Vec2 p) {
    if (!open_ || !press_inside_) return;
    // Movement under 16 canvas units still counts as a tap, so a slightly shaky finger can choose
    // a row.
    float threshold = 16 * (object().engine() ? object().engine()->screen().scale() : 1);
    if (!list_dragged_ && std::hypot(p.x - list_press_pos_.x, p.y - list_press_pos_.y) >= threshold) list_dragged_ = true;
    if (list_dragged_) scroll_by_rows((p.y - list_last_.y) / row_px());  // dragging up shows later rows
    // Updated before the threshold is reached too, so the list does not jump by the whole distance
    // when scrolling starts.
    list_last_ = p;
}

void Dropdown::list_release(rt::Vec2 p) {
    if (!open_ || !press_inside_) return;
    int row = row_at(p);
    // A row is chosen only when press and release hit the same one without a drag between them.
    if (!list_dragged_ && row >= 0 && row == pressed_row_) {
        // Closed before the event fires, so a handler finds the list shut and may open it again.
        close();
        set_value(row);
    }
    pressed_row_ = -1;
}

namespace {
// The border is the outer shape showing around a smaller one drawn on top, at least 2 pixels wide
// on each side; the inner radius shrinks by the same width to keep the corners even.
void draw_box(media::Graphics& g, rt::Rect r, float radius, float border_px, rt::Color border, rt::Color inside) {
    int rad = static_cast<int>(radius);
    g.draw_sprite(*media::rounded_rect_sprite(int(r.w), int(r.h), rad), r, border);
    float in = std::max(2.0f, border_px);
    rt::Rect i{r.x + in, r.y + in, r.w - 2 * in, r.h - 2 * in};
    g.draw_sprite(*media::rounded_rect_sprite(int(i.w), int(i.h), std::max(0, rad - int(in))), i, inside);
}
}  // namespace

void Dropdown::paint(media::Graphics& g, const media::DrawContext& ctx) {
    rt::Rect r = ctx.map(object().screen_rect());
    float a = interactable ? 1 : 0.5f;
    auto tint = [&](rt::Color c) { return ctx.tint({c.r, c.g, c.b, c.a * a}); };
    draw_box(g, r, r.h * 0.3f, r.h * 0.05f, tint(border_color), tint(caption_color));
    float s = object().engine() ? object().engine()->screen().scale() : 1;
    // The rectangle is already mapped, so its height is divided by ctx.scale before the common
    // multiplication; the default thus ends as half the drawn height.
    int px = std::max(1, static_cast<int>(std::lround((text_size > 0 ? text_size * s : r.h / 2 / ctx.scale) * ctx.scale)));
    float pad = r.h * 0.3f;
    rt::Rect text_area{r.x + pad, r.y, r.w - pad * 2 - r.h * 0.5f, r.h};
    std::string cap = caption();
    if (!cap.empty()) {
        auto block = layout_text(g, {{cap, px, false, tint(text_color), -1}}, text_area, {HAlign::Left, VAlign::Middle, false, 1});
        for (auto& p : block.pieces) g.draw_text(p.text, p.px, p.bold, {p.box.x, p.box.y + p.box.h}, p.color);
    }
    float aw = r.h * 0.36f, ah = r.h * 0.24f;
    g.draw_sprite(*media::arrow_down_sprite(int(aw), int(ah)), {r.x + r.w - pad - aw, r.y + (r.h - ah) / 2, aw, ah},
                  tint(border_color));
}

void Dropdown::paint_overlay(media::Graphics& g) {
    rt::Rect list = list_screen_rect();
    float rh = row_px();
    float edge = std::max(2.0f, rh * 0.05f);
    draw_box(g, {list.x - edge, list.y - edge, list.w + 2 * edge, list.h + 2 * edge}, rh * 0.25f, edge, border_color, list_color);
    // Rows cut by a fractional scroll position would otherwise be drawn beyond the list's edges.
    g.push_clip(list);
    int first = static_cast<int>(std::floor(first_row_));
    float s = object().engine() ? object().engine()->screen().scale() : 1;
    int px = std::max(1, static_cast<int>(std::lround(text_size > 0 ? text_size * s : rh / 2)));
    // Goes one row past the shown count: at first_row_ 1.5 with 6 shown, rows 1 to 7 are partly or
    // fully in view.
    for (int i = first; i < option_count() && i <= first + shown_rows(); ++i) {
        rt::Rect row = row_screen_rect(i);
        if (i == value_) g.fill_rect(row, selected_color);
        float pad = rh * 0.3f;
        auto block = layout_text(g, {{options_[i], px, false, text_color, -1}}, {row.x + pad, row.y, row.w - 2 * pad, row.h},
                                 {HAlign::Left, VAlign::Middle, false, 1});
        for (auto& p : block.pieces) g.draw_text(p.text, p.px, p.bold, {p.box.x, p.box.y + p.box.h}, p.color);
    }
    g.pop_clip();
}

}  // namespace ui
