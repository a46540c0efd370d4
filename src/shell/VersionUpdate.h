#pragma once
// The version label: "Vers. " and the game's version.

#include "platform/core/Behaviour.h"

class VersionUpdate : public rt::Behaviour {
public:
    void on_scene_begin() override;

};
