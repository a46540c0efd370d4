#pragma once
// Makes the links of the rich-text label on its object clickable: a click opens the link under the
// point where the press began, past the parent gate.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Geometry.h"

class ParentGate;
namespace ui {
class RichText;
}

class TMPHyperlink : public rt::Behaviour {
public:
    // A click of the label, with the position where the press began (screen pixels).
    void OnPointerClick(rt::Vec2 press_position);

    rt::Ref<ui::RichText> text{"text"};  // taken from its own object when created
    rt::Ref<ParentGate> Gate{"Gate"};    // asks a grown-up first

    void on_create() override;
};
