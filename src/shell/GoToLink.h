#pragma once
// A link button: the game's store page, the maker's other games or the privacy policy. Every address
// opens only past the parent gate.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class ParentGate;

enum class Links : int { More = 0, Rating = 1, Policy = 2 };

class GoToLink : public rt::Behaviour {
public:
    void OpenLink();      // More or Policy
    void OpenRateLink();  // the store's page of the game

    Links Select = Links::More;   // which link the button opens; default More
    std::string LinkRate;         // the store's app page of the game (build settings)
    std::string LinkMore;         // the store's page of the maker
    std::string LinkPolicy;       // the maker's privacy policy
    rt::Ref<ParentGate> Gate{"Gate"};  // asks a grown-up first

    GoToLink();
    void on_scene_begin() override;

};
