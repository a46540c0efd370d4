/*
 * Gives a component its engine, which needs an attached object, and a readable class name.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cassert>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace rt {

Engine& Component::engine() const {
    assert(object_ && object_->engine() && "component is not attached to a running engine");
    return *object_->engine();
}

std::string Component::class_name() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates the text with malloc, hence std::free; if it fails, the mangled name
    // is returned.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && d ? std::string(d.get()) : std::string(mangled);
}

}  // namespace rt
