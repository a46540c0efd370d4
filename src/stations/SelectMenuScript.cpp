/*
 * Keeps the tab sprites, the item icons and the item highlights of a station in step with one
 * static category number. A tab press enters through ChangeSelected, which repaints the old and
 * new tabs around the change of CurrentMenu and then hands the container to the icon catalogue
 * chosen by IdFunction. At scene start the scene number, not IdFunction, picks the table whose
 * entry is highlighted. Categories and table entries count from 1, child objects and vectors from
 * 0.
 */
#include "stations/SelectMenuScript.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "shared/SceneNumbers.h"
#include "stations/CutieControl.h"
#include "stations/ElementeMakeup.h"
#include "stations/LoadCharracter.h"
#include "stations/LoadMakeup.h"

int SelectMenuScript::CurrentMenu = 1;

void SelectMenuScript::on_scene_begin() {
    // Must come before the switch, because the refresh reads CurrentMenu to find its table entry.
    CurrentMenu = 1;
    switch (engine().active_scene_number()) {
        case scene_list::kFace: RefreshHighlight1(); break;
        case scene_list::kMakeup: RefreshHighlight2(); break;
        case scene_list::kDressup: RefreshHighlight3(); break;
        case scene_list::kBox: RefreshHighlight4(); break;
        default: break;
    }
}

void SelectMenuScript::ChangeSelected(int ID) {
    // Rejected before anything changes, so a bad ID leaves the category, sprites and icons as they
    // were.
    if (ID < 1 || ID > static_cast<int>(NumeButoane.size())) {
        logger().warn("no tab for category " + std::to_string(ID) + ", the tab strip has " +
                      std::to_string(NumeButoane.size()));
        return;
    }
    // CurrentMenu is the record of which tab is lit, so the old tab is painted before the number
    // is overwritten. Pressing the tab already selected paints it off, then on again.
    paint_tab(CurrentMenu, TerminatieOff);
    CurrentMenu = ID;
    paint_tab(ID, TerminatieOn);
    if (!Chenar) return;  // a scene without item buttons: only the tabs change
    switch (IdFunction) {
        case 1: ElementeMakeup::UpdateButtons(*Chenar); break;
        case 2: ElementeMakeup::UpdateButtons2(*Chenar); break;
        case 3: ElementeMakeup::UpdateButtons3(*Chenar); break;
        case 4: ElementeMakeup::UpdateButtons4(*Chenar); break;
        default: break;
    }
}

void SelectMenuScript::paint_tab(int category, const std::string& ending) {
    if (category < 1 || category > static_cast<int>(NumeButoane.size())) {
        logger().warn("no tab sprite for category " + std::to_string(category));
        return;
    }
    rt::Object* tab = object().child(static_cast<std::size_t>(category - 1));
    ui::Image* image = tab ? tab->get<ui::Image>() : nullptr;
    if (!image) {
        logger().warn("the tab strip has no tab image for category " + std::to_string(category));
        return;
    }
    image->set_sprite(engine().resources().sprite(NumeButoane[static_cast<std::size_t>(category - 1)] + ending));
}

void SelectMenuScript::RefreshHighlight1() { refresh_highlight(LoadMakeup::NumarElemente, catalogue::face::kItems); }
void SelectMenuScript::RefreshHighlight2() { refresh_highlight(LoadMakeup::NumarElemente, catalogue::makeup::kItems); }
void SelectMenuScript::RefreshHighlight3() { refresh_highlight(LoadCharracter::NumarElemente, catalogue::dressup::kItems); }
void SelectMenuScript::RefreshHighlight4() { refresh_highlight(CutieControl::NumarElemente, catalogue::box::kItems); }

void SelectMenuScript::refresh_highlight(std::span<const int> table, int walked) {
    const int entries = static_cast<int>(table.size());
    rt::Object& container = *Chenar;  // an empty reference is reported by the runtime
    if (CurrentMenu < 1 || CurrentMenu > entries) {
        logger().warn("no selection entry for category " + std::to_string(CurrentMenu));
        return;
    }
    // If the entry is 3, child 2 is enabled and the other walked buttons are disabled; a 0 equals
    // no j + 1 and leaves them all off.
    const int selected = table[CurrentMenu - 1];
    int missing = 0;
    for (int j = 0; j < walked; ++j) {
        rt::Object* button = container.child(static_cast<std::size_t>(j));
        ui::Image* highlight = button ? button->get<ui::Image>() : nullptr;
        if (!highlight) {
            // Counted instead of ending the walk, so later buttons still get their state and one
            // warning covers the gaps.
            ++missing;
            continue;
        }
        highlight->set_enabled(selected == j + 1);
    }
    if (missing > 0)
        logger().warn(std::to_string(missing) + " of the " + std::to_string(walked) +
                      " item buttons of '" + container.name() + "' are missing or have no image");
}
