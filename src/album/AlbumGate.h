#pragma once
// The album card of the level select opens nothing while the album is empty (the viewer needs a doll
// to show), and hides while the open album stands in for it (its label would otherwise peek out
// below the frame).

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ui {
class Button;
}

class AlbumGate : public rt::Behaviour {
public:
    rt::Ref<ui::Button> MyDools{"MyDools"};  // the album card
    rt::Ref<rt::Object> Panel{"Panel"};      // the album viewer's panel

    void on_scene_begin() override;
    void on_frame() override;
};
