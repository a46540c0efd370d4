#pragma once
// Finds an object by a path as scripts and tests write it: an object name (the first active object
// of that name), then "/"-separated child names or "#index" child indexes, as in "Items/#3".

#include <string>
#include <string_view>

namespace rt {
class Engine;
class Object;
}  // namespace rt

namespace ui {

// nullptr when nothing matches; the reason into *error.
rt::Object* find_object(const rt::Engine& engine, std::string_view path, std::string* error = nullptr);
// The same, but a hidden object is found too (the first object of the path's first name, shown or
// not, when the active lookup fails), so that a script can check that something is hidden.
rt::Object* find_any_object(const rt::Engine& engine, std::string_view path, std::string* error = nullptr);

}  // namespace ui
