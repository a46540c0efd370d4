/*
 * Asks multiplication questions in words and opens the held address only after kQuestions right
 * answers in a row. Open passes the address to Ask, the digit keys build typed_, and Submit judges
 * it, leading to the next question, the address, a fresh start or a timed wait. While wait_left_
 * is above zero, typing, erasing and submitting do nothing and on_frame counts down. Closing drops
 * the address, the typed digits and the row of right answers, but not the wrong count or the wait.
 */
#include "shell/ParentGate.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {
const rt::Logger kLog{"ParentGate"};
}  // namespace

namespace {
// Every pair of numbers from 2 to 9 whose product has two digits.
constexpr auto kPairs = [] {
    // The 64 pairs less the six with a product below 10 (2x2, 2x3, 2x4, 3x2, 3x3, 4x2) leave 58;
    // another range needs another size.
    std::array<std::pair<int, int>, 58> pairs{};
    std::size_t n = 0;
    for (int a = 2; a <= 9; ++a)
        for (int b = 2; b <= 9; ++b)
            if (a * b >= 10) pairs[n++] = {a, b};
    return pairs;
}();
}  // namespace

void ParentGate::Open(const rt::Ref<ParentGate>& gate, const std::string& address) {
    if (!gate) {
        kLog.warn("no gate in this scene; not opening " + address);
        return;
    }
    gate->Ask(address);
}

void ParentGate::forget_run() {
    wrong_ = 0;
    wait_left_ = 0;
}

std::string ParentGate::Words(int n) {
    static constexpr std::array<const char*, 20> kSmall = {
        "zero",    "one",     "two",       "three",    "four",     "five",    "six",
        "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
        "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
    static constexpr std::array<const char*, 10> kTens = {"", "", "twenty", "thirty", "forty",
                                                          "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 0 || n > 99) return std::to_string(n);
    if (n < 20) return kSmall[n];
    std::string w = kTens[n / 10];
    // 42 gives "forty-two", while 40 stays "forty".
    if (n % 10) w += std::string("-") + kSmall[n % 10];
    return w;
}

void ParentGate::Ask(std::string address) {
    address_ = std::move(address);
    right_ = 0;
    typed_.clear();
    object().show();
    // Closing and reopening the gate does not skip a wait that is still running.
    if (wait_left_ > 0) ShowWait();
    else NewQuestion("");
}

void ParentGate::NewQuestion(const std::string& lead) {
    auto [a, b] = kPairs[static_cast<std::size_t>(rt::random_int(0, static_cast<int>(kPairs.size()) - 1))];
    first_ = a;
    second_ = b;
    typed_.clear();
    std::string ask = right_ == 0 ? "What is " : "And what is ";
    if (Question) Question->set_text(lead + ask + Words(first_) + " times " + Words(second_) + "?");
    SetKeysUsable(true);
    ShowTyped();
}

void ParentGate::ShowWait() {
    typed_.clear();
    SetKeysUsable(false);
    shown_wait_ = static_cast<int>(std::ceil(wait_left_));
    if (Question)
        Question->set_text("Too many wrong answers. Please wait " + std::to_string(shown_wait_) +
                           (shown_wait_ == 1 ? " second." : " seconds."));
    if (Answer) Answer->set_text("...");
}

void ParentGate::Press(int digit) {
    if (wait_left_ > 0 || digit < 0 || digit > 9 || typed_.size() >= kMaxDigits) return;
    typed_ += static_cast<char>('0' + digit);
    ShowTyped();
}

void ParentGate::Erase() {
    if (wait_left_ > 0) return;
    if (!typed_.empty()) typed_.pop_back();
    ShowTyped();
}

void ParentGate::Submit() {
    if (wait_left_ > 0) return;
    // The empty check comes first because std::stoi throws on an empty string.
    const bool right = !typed_.empty() && std::stoi(typed_) == first_ * second_;
    typed_.clear();
    // right_ grows only on a right answer; the last one needed falls through to the opening below.
    if (right && ++right_ < kQuestions) {
        NewQuestion("");
        return;
    }
    if (right) {
        wrong_ = 0;
        // Taken out before hiding, since on_disable clears address_.
        std::string address = std::move(address_);
        address_.clear();
        object().hide();
        device::open_url(address);
        return;
    }
    // A wrong answer also loses the right ones before it, whereas a single right answer does not
    // lower wrong_; that takes a full pass.
    right_ = 0;
    if (++wrong_ < kWrongBeforeWait) {
        logger().info("wrong answer; a new question");
        NewQuestion("Not quite. ");
        return;
    }
    logger().info(std::to_string(kWrongBeforeWait) + " wrong answers; the gate waits " +
                  std::to_string(static_cast<int>(kWaitSeconds)) + " s");
    // The count restarts here, so after the wait there are again kWrongBeforeWait tries.
    wrong_ = 0;
    wait_left_ = kWaitSeconds;
    ShowWait();
}

void ParentGate::Cancel() {
    address_.clear();
    object().hide();
}

void ParentGate::on_frame() {
    if (wait_left_ <= 0) return;
    wait_left_ -= engine().frame_time();
    if (wait_left_ > 0) {
        // The text is rewritten only when the rounded-up second changes: 4.9 and 4.2 both show 5.
        if (static_cast<int>(std::ceil(wait_left_)) != shown_wait_) ShowWait();
        return;
    }
    wait_left_ = 0;
    right_ = 0;
    NewQuestion("");
}

void ParentGate::ShowTyped() {
    if (Answer) Answer->set_text(typed_.empty() ? "?" : typed_);
}

void ParentGate::SetKeysUsable(bool usable) {
    for (auto& key : Keys)
        if (key) key->set_interactable(usable);
}

void ParentGate::on_disable() {
    // Closed by any route (a scene change too): the address is forgotten.
    address_.clear();
    typed_.clear();
    right_ = 0;
}
