#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

/// Ends the running callback; the engine logs it and the frame goes on (see `Guarded`).
[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType);

/// A handle that is safe to keep: it tests false once its target is gone, and following it then
/// stops the current callback with a logged error. `T` may be incomplete where a `Ref` is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _id(target ? target->InstanceId() : ObjectId{}) {}
    /// For a target that is a facet of an object, such as an interface of a component.
    Ref(T* target, ObjectId id) : _target(target), _id(id) {}

    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : _target(other.Get()), _id(other.Id()) {}

    /// The target, or null once it is gone. Not to be kept beyond the current callback.
    T* Get() const { return Object::IsAlive(_id) ? _target : nullptr; }
    ObjectId Id() const { return _id; }

    /// The same target as another type; empty if it is not of that type.
    template <class Other>
    Ref<Other> As() const {
        Other* other = dynamic_cast<Other*>(Get());
        return other ? Ref<Other>(other, _id) : Ref<Other>();
    }

    explicit operator bool() const { return Object::IsAlive(_id); }
    T* operator->() const {
        if (!*this) ThrowDeadReference(typeid(T*));
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// All references without a target are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    ObjectId _id;
};

/// The object whose end also ends something that runs later. Made from `this` or from any `Ref`.
class Owner {
public:
    /// No owner: lasts as long as the engine.
    Owner() = default;
    Owner(const Object* object) : _id(object ? object->InstanceId() : ObjectId{}), _isSet(true) {}
    template <class T>
    Owner(const Ref<T>& ref) : _id(ref.Id()), _isSet(true) {}

    bool IsGone() const { return _isSet && !Object::IsAlive(_id); }
    ObjectId Id() const { return _id; }
    bool operator==(const Owner&) const = default;

private:
    ObjectId _id;
    bool _isSet = false;
};
