#include "shell/ParentGate.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/ui/Label.h"

void ParentGate::Open(const rt::Ref<ParentGate>& gate, const std::string& address) {
    if (!gate) {
        rt::log("ParentGate: no gate in this scene; not opening " + address);
        return;
    }
    gate->Ask(address);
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
    if (n % 10) w += std::string("-") + kSmall[n % 10];
    return w;
}

void ParentGate::Ask(std::string address) {
    address_ = std::move(address);
    first_ = rt::random_int(2, 9);
    second_ = rt::random_int(2, 9);
    typed_.clear();
    if (Question) Question->set_text("What is " + Words(first_) + " times " + Words(second_) + "?");
    ShowTyped();
    object().show();
}

void ParentGate::Press(int digit) {
    if (digit < 0 || digit > 9 || typed_.size() >= 2) return;  // every answer has at most two digits
    typed_ += static_cast<char>('0' + digit);
    ShowTyped();
}

void ParentGate::Erase() {
    if (!typed_.empty()) typed_.pop_back();
    ShowTyped();
}

void ParentGate::Submit() {
    bool right = !typed_.empty() && std::stoi(typed_) == first_ * second_;
    std::string address = std::move(address_);
    address_.clear();
    object().hide();
    if (!right) {
        rt::log("ParentGate: wrong answer; nothing opens");
        return;
    }
    device::open_url(address);
}

void ParentGate::Cancel() {
    address_.clear();
    object().hide();
}

void ParentGate::ShowTyped() {
    if (Answer) Answer->set_text(typed_.empty() ? "?" : typed_);
}

void ParentGate::on_disable() {
    // Closed by any route (a scene change too): the address is forgotten.
    address_.clear();
    typed_.clear();
}
