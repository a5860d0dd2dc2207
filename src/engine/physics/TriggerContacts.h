#pragma once

#include "engine/physics/Collider.h"

/// Implemented by a component on a collider's or a body's object that wants to know of trigger contacts:
/// overlaps of two colliders of which at least one is a trigger and at least one belongs to a body.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    /// Also when one of the two is disabled, but not when it is destroyed.
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

protected:
    ~TriggerHandler() = default;
};

/// Finds the trigger contacts after each fixed step and reports those that began or ended.
class TriggerContacts {
public:
    void Update(const std::vector<Ref<Collider>>& colliders);

private:
    using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

    std::vector<Contact> _contacts;
};
