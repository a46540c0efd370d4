#pragma once
// A non-owning reference to a scene object or component, authored by the scene. It knows when its
// target is gone: testing it says whether it is set, and using an empty one throws an error that
// names the field (the runtime adds the class and step when it logs it).

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/Object.h"

namespace rt {

class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& field) : std::runtime_error("reference '" + field + "' is not set") {}
};

template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(const char* field) : field_(field) {}
    Ref(const Ref&) = default;
    Ref& operator=(const Ref& o) { ptr_ = o.ptr_; life_ = o.life_; return *this; }  // keeps own field name

    Ref& operator=(T* target) { set(target); return *this; }
    void set(T* target) {
        ptr_ = target;
        life_.reset();
        if (target) life_ = life_of(*target);
    }
    void reset() { set(nullptr); }

    bool is_set() const { return ptr_ && !life_.expired() && !target_destroyed(); }
    explicit operator bool() const { return is_set(); }
    T* get() const { return is_set() ? ptr_ : nullptr; }
    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }
    const char* field() const { return field_; }

private:
    static std::weak_ptr<const void> life_of(T& t) {
        if constexpr (std::is_base_of_v<Object, T>) return t.life();
        else return t.object().life();
    }
    bool target_destroyed() const {
        if constexpr (std::is_base_of_v<Object, T>) return ptr_->destroyed();
        else return ptr_->object().destroyed();
    }
    T* checked() const {
        if (!is_set()) throw MissingReference(field_);
        return ptr_;
    }

    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
    const char* field_ = "reference";
};

}  // namespace rt
