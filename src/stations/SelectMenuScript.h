#pragma once
// The row of category tabs of a station. The selected category is one number for the whole game,
// read by every station's item press; the selector swaps the tab sprites, refills the item icons
// from the scene's catalogue and highlights the item button of what the doll already wears.

#include <span>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class SelectMenuScript : public rt::Behaviour {
public:
    // The selected category, counted from 1; every selector sets it back to 1 when its scene starts.
    static int CurrentMenu;

    // Tab of category `ID` (1 to the number of tabs): repaints the old and new tabs, selects the
    // category and refills the item icons. Bound to the tab buttons.
    void ChangeSelected(int ID);

    // Highlight the button of the selected item of the current category, from the face, makeup,
    // dress-up and box tables, walking as many buttons of `Chenar` as the station offers items.
    void RefreshHighlight1();
    void RefreshHighlight2();
    void RefreshHighlight3();
    void RefreshHighlight4();

    // Per category (index = category - 1), the tab sprite's resource path without its ending.
    std::vector<std::string> NumeButoane;
    std::string TerminatieOn;    // ending of the selected look
    std::string TerminatieOff;   // ending of the unselected look
    rt::Ref<rt::Object> Chenar{"Chenar"};  // the item container: child j is the button of item j + 1; may be empty
    int IdFunction = 1;          // icon catalogue of this scene: 1 face, 2 makeup, 3 dress-up, 4 box; default 1

    void on_scene_begin() override;

private:
    // Child `category - 1` of the tab strip shows NumeButoane[category - 1] + ending.
    void paint_tab(int category, const std::string& ending);
    void refresh_highlight(std::span<const int> table, int walked);
};
