#pragma once
// The grown-ups' gate before any address leaves the game: two multiplications in a row, each of two
// numbers from 2 to 9 written in words with an answer of two digits, typed on a number pad. A grown-up
// passes at once; a child who cannot read the words, or taps at random, does not:
// - a wrong answer keeps the gate up with a fresh question (the two start again);
// - three wrong answers make the gate wait a minute of frame time, shown on it, before it asks again
//   (the wrong answers and the wait count for the whole run, whichever gate is asked, and the wait
//   counts down while a gate shows it);
// - Cancel opens nothing.
// The numbers come from the game's random source.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

class ParentGate : public rt::Behaviour {
public:
    // Opens the address through the gate; without a gate it stays closed (logged).
    static void Open(const rt::Ref<ParentGate>& gate, const std::string& address);

    static constexpr int kQuestions = 2;            // right answers in a row that open the address
    static constexpr int kWrongBeforeWait = 3;      // wrong answers that make the gate wait
    static constexpr double kWaitSeconds = 60;      // frame time the gate then waits
    static constexpr std::size_t kMaxDigits = 3;    // digits the answer box takes

    // Shows the gate for this address: the first question, or the wait when one is under way.
    void Ask(std::string address);
    void Press(int digit);  // a number-pad key
    void Erase();           // takes the last digit back
    void Submit();          // OK: the answer to the question shown
    void Cancel();

    // "seven", "twelve", "forty-two": numbers from 0 to 99 in words.
    static std::string Words(int n);

    int First() const { return first_; }
    int Second() const { return second_; }
    // Seconds the gate still waits before it asks again; 0 when it asks.
    static double WaitLeft() { return wait_left_; }

    rt::Ref<ui::Label> Question{"Question"};
    rt::Ref<ui::Label> Answer{"Answer"};  // the digits typed so far
    std::vector<rt::Ref<ui::Button>> Keys;  // the number pad and OK: not usable while the gate waits

    void on_frame() override;
    void on_disable() override;

    // A new run of the game: no wrong answers and no wait.
    static void forget_run();

private:
    void NewQuestion(const std::string& lead);
    void ShowWait();
    void ShowTyped();
    void SetKeysUsable(bool usable);

    int first_ = 0, second_ = 0;
    int right_ = 0;         // right answers in a row so far
    int shown_wait_ = -1;   // the whole seconds the wait text shows
    std::string typed_;
    std::string address_;   // opened only past every question

    static inline int wrong_ = 0;           // wrong answers since the last wait or the last pass
    static inline double wait_left_ = 0;    // seconds
};
