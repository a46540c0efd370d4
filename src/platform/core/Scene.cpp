/*
 * Creates root objects owned by the scene; their references survive list growth, which moves only
 * pointers.
 */
#include "platform/core/Scene.h"

namespace rt {

Object& Scene::add_root(std::string name) {
    auto o = std::make_unique<Object>(std::move(name));
    Object& ref = *o;
    roots_.push_back(std::move(o));
    ref.attach(nullptr, this, engine_);
    ref.touch();
    return ref;
}

}  // namespace rt
