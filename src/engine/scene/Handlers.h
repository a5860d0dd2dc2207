#pragma once

#include "engine/scene/Component.h"

/// The components of one object that were enabled and implemented the interface `Handler` when the list was made.
/// Keeping the list lets the end of a gesture reach exactly those who heard of its beginning.
template <class Handler>
class Handlers {
public:
    Handlers() = default;
    explicit Handlers(Ref<SceneObject> object) : _object(object) {
        if (!object) return;
        for (const auto& component : object->OwnedComponents()) {
            auto* handler = component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component.get()) : nullptr;
            if (handler) _handlers.emplace_back(handler, component->InstanceId());
        }
    }

    /// Those of `object`, or else of its nearest parent that has any.
    static Handlers Nearest(Ref<SceneObject> object) {
        for (; object; object = object->Parent()) {
            if (Handlers found(object); found) return found;
        }
        return {};
    }

    explicit operator bool() const { return _object && !_handlers.empty(); }
    Ref<SceneObject> Carrier() const { return _object; }

    /// Skips those that have been destroyed since.
    template <class Method, class... Args>
    void Call(Method method, const Args&... args) const {
        for (const Ref<Handler>& handler : _handlers) {
            if (handler) Guarded([&] { ((*handler).*method)(args...); });
        }
    }

private:
    Ref<SceneObject> _object;
    std::vector<Ref<Handler>> _handlers;
};
