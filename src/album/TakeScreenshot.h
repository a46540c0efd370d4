#pragma once
// The photo export: takes a picture of the screen as the player sees it, without the game's
// controls, and saves it in the gallery album named after the game. The controls are hidden for
// exactly one drawn frame.

#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/media/Picture.h"

class TakeScreenshot : public rt::Behaviour {
public:
    // Starts a capture unless one is under way (bound to the camera button).
    void Snapshot();
    // Switches the own image of every entry of `hiders` and shows or hides every entry of
    // `specialHide`, in array order.
    void SetObjectVisibility(bool _visible);

    // Objects whose own image is switched off during the capture; their children stay. Default 5 empty.
    std::vector<rt::Ref<rt::Object>> hiders = std::vector<rt::Ref<rt::Object>>(5, rt::Ref<rt::Object>("hiders"));
    // Objects hidden with their children during the capture. Default 2 empty.
    std::vector<rt::Ref<rt::Object>> specialHide =
        std::vector<rt::Ref<rt::Object>>(2, rt::Ref<rt::Object>("specialHide"));

    // Hidden mid-capture while its scene runs on: the controls come back though the capture ends here.
    void on_disable() override;

private:
    rt::Routine Capture();

    std::optional<media::Picture> texture;  // the picture being exported; only during a capture
    rt::RoutineHandle capture_;              // set while a capture is under way
    bool controls_hidden_ = false;
};
