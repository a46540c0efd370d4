#pragma once
// Keeps the toggles that belong to it exclusive: turning one on turns the others off, and (unless
// switching off is allowed) the one that is on cannot be turned off by itself, so one stays on.

#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace ui {

class Toggle;

class ToggleGroup : public rt::Component {
public:
    ~ToggleGroup() override;

    bool allow_switch_off = false;  // default off: a tap on the toggle that is on changes nothing

    bool any_on_besides(const Toggle* t) const;
    void turn_off_others(Toggle* t);  // fires their value-changed events

private:
    friend class Toggle;
    void join(Toggle* t);
    void leave(Toggle* t);
    std::vector<Toggle*> members_;
};

}  // namespace ui
