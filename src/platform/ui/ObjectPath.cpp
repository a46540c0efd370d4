/*
 * Resolves a slash-separated path by asking the engine for the first name and then stepping down
 * through children, one part at a time. The lenient lookup runs the strict one first and scans the
 * engine's objects for a root only when that fails. The parts are views into the caller's path, so
 * its characters must stay alive until the lookup returns.
 */
#include "platform/ui/ObjectPath.h"

#include <charconv>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace ui {

namespace {
// Empty parts are kept: "A//B" gives "A", "" and "B", which lets walk() reject the gap. Even an
// empty path yields one part, so parts[0] can be read without a size check.
std::vector<std::string_view> split(std::string_view path) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        std::size_t end = path.find('/', start);
        parts.push_back(path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// From `o`, the object named by parts[1..]: an active child of each name first, else any.
rt::Object* walk(rt::Object* o, const std::vector<std::string_view>& parts, std::string_view path, std::string* error) {
    auto fail = [&](std::string why) -> rt::Object* {
        if (error) *error = std::move(why);
        return nullptr;
    };
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        if (part.empty()) return fail("empty part in path " + std::string(path));
        rt::Object* next = nullptr;
        if (part[0] == '#') {
            std::size_t index = 0;
            auto [ptr, ec] = std::from_chars(part.data() + 1, part.data() + part.size(), index);
            // The digits must fill the whole part: "#3" gives index 3, while "#3x" stops at the x
            // and fails.
            if (ec != std::errc() || ptr != part.data() + part.size() || part.size() == 1)
                return fail("bad child index " + std::string(part));
            next = o->child(index);
            if (!next) return fail(o->name() + " has no child " + std::string(part));
        } else {
            // Looking for an active child first keeps a hidden sibling of the same name, listed
            // earlier, from being chosen instead.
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

bool names_an_object(const std::vector<std::string_view>& parts) { return !parts[0].empty() && parts[0][0] != '#'; }
}  // namespace

rt::Object* find_object(const rt::Engine& engine, std::string_view path, std::string* error) {
    auto parts = split(path);
    if (!names_an_object(parts)) {
        if (error) *error = "a path begins with an object name: " + std::string(path);
        return nullptr;
    }
    rt::Object* o = engine.find(parts[0]);
    if (!o) {
        if (error) *error = "no active object named " + std::string(parts[0]);
        return nullptr;
    }
    return walk(o, parts, path, error);
}

rt::Object* find_any_object(const rt::Engine& engine, std::string_view path, std::string* error) {
    if (rt::Object* o = find_object(engine, path, error)) return o;
    auto parts = split(path);
    rt::Object* root = nullptr;
    engine.each_object([&](rt::Object& o) {
        // The callback has no way to end the scan, so testing !root is what keeps the first match
        // from being replaced by later ones.
        if (!root && o.name() == parts[0] && !o.destroyed()) root = &o;
    });
    if (!root) {
        if (error) *error = "no object named " + std::string(parts[0]);
        return nullptr;
    }
    // The walk gets no error pointer, because a failure here is reported by the general message
    // below rather than by the step that failed.
    rt::Object* o = walk(root, parts, path, nullptr);
    if (!o && error) *error = "no object at " + std::string(path);
    return o;
}

}  // namespace ui
