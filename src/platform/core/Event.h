#pragma once
// An event is an ordered list of handlers; invoking it runs them all in order.
// An exception from a handler stops the remaining handlers and travels to the caller
// (the runtime catches it where it dispatched the event and logs it).

#include <functional>
#include <utility>
#include <vector>

namespace rt {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler h) { handlers_.push_back(std::move(h)); }
    void clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }

    void invoke(Args... args) const {
        // A copy, so a handler may add handlers without invalidating the loop.
        auto list = handlers_;
        for (auto& h : list)
            if (h) h(args...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace rt
