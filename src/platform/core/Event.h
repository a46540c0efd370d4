#pragma once
// An event is an ordered list of handlers; invoking it runs them all in order.
// An exception from a handler stops the remaining handlers and travels to the caller
// (the runtime catches it where it dispatched the event and logs it).
// Adding a handler gives a token that removes it again, so a listener that goes away before the
// event's owner can leave cleanly.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rt {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;  // 0 is never given out

    Token add(Handler h) {
        handlers_.push_back({++last_, std::move(h)});
        return last_;
    }
    // Removes the handler added with `token`; false when it is not (or no longer) there.
    bool remove(Token token) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.token == token; });
        if (it == handlers_.end()) return false;
        handlers_.erase(it);
        return true;
    }
    void clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }

    void invoke(Args... args) const {
        // A copy, so a handler may add handlers without invalidating the loop; a handler removed
        // by an earlier one in this run is skipped.
        auto list = handlers_;
        for (auto& e : list)
            if (e.handler && contains(e.token)) e.handler(args...);
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    bool contains(Token token) const {
        return std::any_of(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.token == token; });
    }

    std::vector<Entry> handlers_;
    Token last_ = 0;
};

}  // namespace rt
