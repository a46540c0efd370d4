/*
 * Keeps an on/off state that a tap flips, and keeps grouped toggles exclusive. A tap goes through
 * set_is_on, which first asks the group whether the change is allowed, then has it turn the others
 * off, and fires this toggle's own event last. Toggle and group hold plain pointers to each other,
 * so each destructor unlinks itself from the other side. The look follows the state: an assigned
 * graphic is enabled or disabled, otherwise paint draws the box.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/media/Shapes.h"
#include "platform/ui/ToggleGroup.h"

namespace ui {

Toggle::~Toggle() {
    if (group_) group_->leave(this);
}

ToggleGroup::~ToggleGroup() {
    // Clears each back pointer, so a toggle that outlives its group does not call leave on a
    // destroyed one.
    for (Toggle* m : members_) m->group_ = nullptr;
}

void ToggleGroup::join(Toggle* t) {
    if (std::find(members_.begin(), members_.end(), t) == members_.end()) members_.push_back(t);
}

void ToggleGroup::leave(Toggle* t) { members_.erase(std::remove(members_.begin(), members_.end(), t), members_.end()); }

bool ToggleGroup::any_on_besides(const Toggle* t) const {
    return std::any_of(members_.begin(), members_.end(), [&](Toggle* m) { return m != t && m->is_on(); });
}

void ToggleGroup::turn_off_others(Toggle* t) {
    auto list = members_;  // a handler may change the group
    for (Toggle* m : list)
        if (m != t && m->is_on()) m->change(false, true);
}

void Toggle::set_group(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->leave(this);
    group_ = group;
    if (group_) {
        group_->join(this);
        // A toggle that joins while on wins: members already on are turned off, with their events.
        if (is_on_) group_->turn_off_others(this);
    }
}

bool Toggle::change(bool on, bool notify) {
    if (on == is_on_) return false;
    is_on_ = on;
    refresh_graphic();
    object().touch();
    if (notify) on_value_changed.invoke(is_on_);
    return true;
}

void Toggle::set_is_on(bool on) {
    if (on == is_on_) return;
    // The group keeps one toggle on: the only one that is on stays on.
    if (!on && group_ && !group_->allow_switch_off && !group_->any_on_besides(this)) return;
    if (on && group_) {
        is_on_ = true;  // others see this one on while their handlers run
        refresh_graphic();
        object().touch();
        group_->turn_off_others(this);
        on_value_changed.invoke(true);
        return;
    }
    change(on, true);
}

void Toggle::set_is_on_without_notify(bool on) {
    if (on == is_on_) return;
    is_on_ = on;
    refresh_graphic();
    object().touch();
    // Clears the others by hand, because turn_off_others would fire their events. Turning off
    // skips the allow_switch_off rule here, so a group can end up with none on.
    if (on && group_)
        for (Toggle* m : group_->members_)
            if (m != this && m->is_on_) {
                m->is_on_ = false;
                m->refresh_graphic();
                m->object().touch();
            }
}

void Toggle::refresh_graphic() {
    if (graphic) graphic->set_enabled(is_on_);
}

void Toggle::pointer_click(rt::Vec2, rt::Vec2) {
    if (!interactable) return;
    set_is_on(!is_on_);
    // Fires even when the group refused to switch the toggle off.
    on_click.invoke();
}

void Toggle::paint(media::Graphics& g, const media::DrawContext& ctx) {
    if (graphic) return;
    rt::Rect r = ctx.map(object().screen_rect());
    float side = std::min(r.w, r.h);
    // A square at the left edge, centred vertically: a 60 x 100 area gives side 60, raised by 20.
    rt::Rect box{r.x, r.y + (r.h - side) / 2, side, side};
    float a = interactable ? 1 : 0.5f;
    auto tint = [&](rt::Color c) { return ctx.tint({c.r, c.g, c.b, c.a * a}); };
    int rad = static_cast<int>(side * 0.25f);
    g.draw_sprite(*media::rounded_rect_sprite(int(side), int(side), rad), box, tint(border_color));
    float in = side * 0.1f;
    rt::Rect inner{box.x + in, box.y + in, side - 2 * in, side - 2 * in};
    g.draw_sprite(*media::rounded_rect_sprite(int(inner.w), int(inner.h), int(rad * 0.7f)), inner, tint(box_color));
    if (is_on_) {
        // With side 100 the border is 100 wide, the inner box 80 (inset 10) and the mark 52 (inset
        // 24), with corner radii 25, 17 and 12.
        float in2 = side * 0.24f;
        rt::Rect dot{box.x + in2, box.y + in2, side - 2 * in2, side - 2 * in2};
        g.draw_sprite(*media::rounded_rect_sprite(int(dot.w), int(dot.h), int(rad * 0.5f)), dot, tint(check_color));
    }
}

}  // namespace ui
