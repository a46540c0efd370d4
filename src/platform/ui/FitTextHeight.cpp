/*
 * Each frame resizes the object to its label's laid-out text height plus the margin.
 */
#include "platform/ui/FitTextHeight.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Label.h"

namespace ui {

void FitTextHeight::on_frame() {
    auto* l = object().get<Label>();
    float scale = engine().screen().scale();
    if (!l || l->text().empty() || scale <= 0) return;
    // The layout height is divided by the scale because the rectangle is in canvas units.
    float h = l->layout().height / scale + margin;
    if (std::abs(object().rect.size.y - h) > 1) {
        object().rect.size.y = h;
        object().touch();
    }
}

}  // namespace ui
