#include "platform/media/Picture.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace media {

Picture read_screen(rt::Engine& engine) {
    Picture p;
    auto* backend = engine.backend();
    if (!backend || !backend->read_screen_rgb(p.rgb, p.width, p.height)) {
        rt::log("media: the screen cannot be read");
        return {};
    }
    return p;
}

Picture read_display(rt::Engine& engine) {
    Picture p;
    auto* backend = engine.backend();
    if (!backend || !backend->read_display_rgb(p.rgb, p.width, p.height)) {
        rt::log("media: the display cannot be read");
        return {};
    }
    return p;
}

}  // namespace media
