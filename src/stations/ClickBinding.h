#pragma once
// Adds a handler to a button's click event on behalf of a behaviour. The handler does nothing once
// the behaviour's object is gone, so a button that outlives it never calls into a dead controller.

#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace stations {

template <class F>
void bind_click(ui::Button& button, const rt::Component& owner, F handler) {
    button.on_click.add([alive = owner.object().life(), owner_object = &owner.object(), h = std::move(handler)] {
        if (alive.expired() || owner_object->destroyed()) return;
        h();
    });
}

}  // namespace stations
