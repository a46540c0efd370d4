#pragma once
// Keeps a label's object as tall as its text (plus a margin), so a scroll view above it scrolls
// exactly that far. On the label's object.

#include "platform/core/Behaviour.h"

namespace ui {

class FitTextHeight : public rt::Behaviour {
public:
    float margin = 60;  // canvas units below the text; default 60

    void on_frame() override;
};

}  // namespace ui
