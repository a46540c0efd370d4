/*
 * Puts the item icons on a container's buttons for the category selected in SelectMenuScript. The
 * public methods differ only in the table they hand to fill and in its name for the log. The
 * category and the engine are checked before an image is touched, so a failure there leaves the
 * icons as they were.
 */
#include "stations/ElementeMakeup.h"

#include <string>

#include "doll/ResourcePaths.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "stations/SelectMenuScript.h"

namespace {
const rt::Logger kLog{"ElementeMakeup"};
}  // namespace

void ElementeMakeup::UpdateButtons(rt::Object& container) { fill(container, NumeButoane, "NumeButoane"); }
void ElementeMakeup::UpdateButtons2(rt::Object& container) { fill(container, NumeButoane2, "NumeButoane2"); }
void ElementeMakeup::UpdateButtons3(rt::Object& container) { fill(container, NumeButoane3, "NumeButoane3"); }
void ElementeMakeup::UpdateButtons4(rt::Object& container) { fill(container, NumeButoane4, "NumeButoane4"); }

void ElementeMakeup::fill(rt::Object& container, std::span<const catalogue::Category> catalogue, const char* name) {
    const int category = SelectMenuScript::CurrentMenu;
    // Categories count from 1: with a table of 5 rows, 1 to 5 pass and become rows 0 to 4.
    if (category < 1 || category > static_cast<int>(catalogue.size())) {
        kLog.warn(std::string(name) + " has no row for category " + std::to_string(category));
        return;
    }
    rt::Engine* engine = container.engine();
    if (!engine) {
        kLog.warn("the item container '" + container.name() + "' is not in a running scene");
        return;
    }
    const std::string_view prefix = catalogue[static_cast<std::size_t>(category - 1)].icons;
    int missing = 0;
    for (std::size_t j = 0; j < container.child_count(); ++j) {
        rt::Object* icon = container.child(j)->child(std::size_t{0});
        ui::Image* image = icon ? icon->get<ui::Image>() : nullptr;
        if (!image) {
            ++missing;
            continue;
        }
        // The number comes from the button's position: button 2 gets the prefix followed by 3. A
        // button without an image still uses up its number, so the later icons do not shift.
        image->set_sprite(engine->resources().sprite(paths::cat(prefix, static_cast<int>(j) + 1)));
    }
    if (missing > 0)
        kLog.warn(std::to_string(missing) + " item buttons of '" + container.name() +
                  "' have no icon image");
}
