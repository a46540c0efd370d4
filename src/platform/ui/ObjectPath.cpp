#include "platform/ui/ObjectPath.h"

#include <charconv>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace ui {

rt::Object* find_object(const rt::Engine& engine, std::string_view path, std::string* error) {
    auto fail = [&](std::string why) -> rt::Object* {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        std::size_t end = path.find('/', start);
        parts.push_back(path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (parts.empty() || parts[0].empty() || parts[0][0] == '#') return fail("a path begins with an object name: " + std::string(path));
    rt::Object* o = engine.find(parts[0]);
    if (!o) return fail("no active object named " + std::string(parts[0]));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        if (part.empty()) return fail("empty part in path " + std::string(path));
        rt::Object* next = nullptr;
        if (part[0] == '#') {
            std::size_t index = 0;
            auto [ptr, ec] = std::from_chars(part.data() + 1, part.data() + part.size(), index);
            if (ec != std::errc() || ptr != part.data() + part.size() || part.size() == 1)
                return fail("bad child index " + std::string(part));
            next = o->child(index);
            if (!next) return fail(o->name() + " has no child " + std::string(part));
        } else {
            for (auto& c : o->children())
                if (c->name() == part && c->active() && !c->destroyed()) {
                    next = c.get();
                    break;
                }
            if (!next) next = o->child(part);
            if (!next) return fail(o->name() + " has no child named " + std::string(part));
        }
        o = next;
    }
    return o;
}

}  // namespace ui
