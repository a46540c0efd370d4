#pragma once
// The grown-ups' gate before any address leaves the game: a multiplication of two numbers from 2 to
// 9, written in words, answered on a number pad. A right answer opens the address; a wrong one or
// Cancel opens nothing. The numbers come from the game's random source.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ui {
class Label;
}

class ParentGate : public rt::Behaviour {
public:
    // Opens the address through the gate; without a gate it stays closed (logged).
    static void Open(const rt::Ref<ParentGate>& gate, const std::string& address);

    // Shows the gate with a new question for this address.
    void Ask(std::string address);
    void Press(int digit);  // a number-pad key
    void Erase();           // takes the last digit back
    void Submit();          // OK: a right answer opens the address; the gate closes either way
    void Cancel();

    // "seven", "twelve", "forty-two": numbers from 0 to 99 in words.
    static std::string Words(int n);

    int First() const { return first_; }
    int Second() const { return second_; }

    rt::Ref<ui::Label> Question{"Question"};
    rt::Ref<ui::Label> Answer{"Answer"};  // the digits typed so far

    void on_disable() override;

private:
    void ShowTyped();

    int first_ = 0, second_ = 0;
    std::string typed_;
    std::string address_;  // opened only on a right answer
};
