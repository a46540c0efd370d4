#pragma once
// The three stars of a level card fill once its level is done. The box level stays done after the
// album is emptied, which takes the progress back to 3 but never clears "Check". On the stars' row;
// each child's image is a star.

#include <string>

#include "platform/core/Behaviour.h"

class LevelStars : public rt::Behaviour {
public:
    int Level = 1;         // the card's level, 1 to 4
    std::string StarOn;    // resource path of a filled star
    std::string StarOff;   // and of an empty one

    void on_scene_begin() override;
};
