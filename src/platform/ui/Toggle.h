#pragma once
// A toggle: a tap flips it on or off; in a group only one is on. Setting a new state fires
// on_value_changed (others in its group first); setting the state it already has fires nothing.
// Its look: the `graphic` image shown while on, or a rounded box with a tick drawn by itself.

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/media/Visual.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerTarget.h"

namespace ui {

class ToggleGroup;

class Toggle : public media::Visual, public PointerTarget {
public:
    ~Toggle() override;

    void set_is_on(bool on);
    void set_is_on_without_notify(bool on);
    bool is_on() const { return is_on_; }
    void set_group(ToggleGroup* group);
    ToggleGroup* group() const { return group_; }

    rt::Event<bool> on_value_changed;
    // A player's tap on the usable toggle, after its state changed (or stayed, in a group that keeps
    // its one toggle on): what makes a tap sound.
    rt::Event<> on_click;

    bool interactable = true;            // default on
    rt::Ref<Image> graphic{"graphic"};   // shown while on; when not set the toggle draws its own box
    rt::Color box_color{1, 1, 1, 1};
    rt::Color border_color{0.85f, 0.4f, 0.62f, 1};
    rt::Color check_color{0.98f, 0.5f, 0.72f, 1};

    void on_create() override { refresh_graphic(); }
    void paint(media::Graphics& g, const media::DrawContext& ctx) override;
    bool handles_click() const override { return true; }
    void pointer_click(rt::Vec2, rt::Vec2) override;

private:
    friend class ToggleGroup;
    bool change(bool on, bool notify);
    void refresh_graphic();

    bool is_on_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace ui
