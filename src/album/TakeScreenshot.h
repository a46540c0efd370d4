#pragma once
// The photo export: takes a picture of the screen as the player sees it, without the game's
// controls, and saves it in the gallery album named after the game. The controls are hidden for
// exactly one drawn frame, and come back in the next one whatever goes wrong; in that frame what the
// photo is of stands in the middle of the picture, where the controls left room. A saved photo is
// greeted with a camera flash, the shutter sound and a short "saved" sign; a photo that could not be
// saved shows a sign saying so. A run of taps takes one photo.

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Picture.h"
#include "platform/ui/Image.h"

class TakeScreenshot : public rt::Behaviour {
public:
    // Starts a capture unless one is under way or the last tap was less than `CoolDown` ago (bound
    // to the camera button).
    void Snapshot();
    // Switches the own image of every entry of `hiders` and shows or hides every entry of
    // `specialHide`, in array order; then tells every entry of `NotInPicture`.
    void SetObjectVisibility(bool _visible);

    // Objects whose own image is switched off during the capture; their children stay. Default 5 empty.
    std::vector<rt::Ref<rt::Object>> hiders = std::vector<rt::Ref<rt::Object>>(5, rt::Ref<rt::Object>("hiders"));
    // Objects hidden with their children during the capture. Default 2 empty.
    std::vector<rt::Ref<rt::Object>> specialHide =
        std::vector<rt::Ref<rt::Object>>(2, rt::Ref<rt::Object>("specialHide"));

    // What lies over the game without being part of it and is no object of the scene (the banner's
    // backdrop): told false before the picture's frame is drawn, true when the controls come back.
    std::vector<std::function<void(bool in_picture)>> NotInPicture;
    // What the photo is of (the doll in her box): centred across the screen for the picture's frame,
    // then put back. May be left empty: the picture is then taken as the screen stands.
    rt::Ref<rt::Object> Subject{"Subject"};

    // The feedback; the scene may leave any of them empty (logged once), the photo is taken anyway.
    rt::Ref<ui::Image> Flash{"Flash"};                 // a white image over the whole screen, hidden
    rt::Ref<media::AudioSource> Shutter{"Shutter"};    // the shutter sound
    rt::Ref<rt::Object> SavedSign{"SavedSign"};        // shown a moment after a photo went to the gallery
    rt::Ref<rt::Object> NotSavedSign{"NotSavedSign"};  // shown a moment when nothing was saved
    float CoolDown = 1.0f;      // seconds after an accepted tap during which taps are ignored; default 1
    float FlashSeconds = 0.3f;  // seconds the flash takes to fade; default 0.3
    float SignSeconds = 2.5f;   // seconds a sign stays; default 2.5

    void on_scene_begin() override;
    // Hidden mid-capture while its scene runs on: the controls come back though the capture ends here.
    void on_disable() override;

private:
    rt::Routine Capture();
    rt::Routine Feedback(bool saved);
    // Reads the screen, brings the controls back and hands the picture to the gallery. Never throws;
    // whether a photo was handed over.
    bool take_and_save();
    void restore_controls();
    void centre_subject(bool centred);

    std::optional<media::ScaledPicture> texture;  // the picture being exported; only during a capture
    rt::RoutineHandle capture_;              // set while a capture is under way
    bool controls_hidden_ = false;
    std::optional<rt::Vec2> subject_at_;     // the subject's own position while it stands centred
    double last_tap_ = -1e9;                 // engine time of the last accepted tap
};
