#pragma once

#include "engine/core/Event.h"
#include "engine/scene/TypeInfo.h"

/// A listener that a content file gives to an event:
///
///     onClick: {on: ../manager, call: Select, with: 3}
///
/// `on` is the holder unless given. `call` is a listed method of any component there (`Manager.Select` picks
/// the component), or `SetActive`. Without `with`, the method gets the event's own arguments if it wants them.
/// A list of bindings runs in its order.
struct Binding {
    static void LoadAll(EventBase& event, std::span<const TypeKey> eventArguments, const ContentNode& node,
                        const SceneObject* holder);
    static void CopyAll(EventBase& to, const EventBase& from, const CopyMap& copies);

    /// A component, or the scene object for `SetActive`.
    Ref<Object> target;
    const MethodInfo* method = nullptr;
    std::shared_ptr<void> argument;
};
