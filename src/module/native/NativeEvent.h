#pragma once

#include "engine/scene/Component.h"

namespace Tovan::Module::Native {

/// The base of both bridges: it turns the host's messages into events.
class NativeEvent : public Component {
public:
    /// A listener that is added twice is called twice, and one removal takes one of the two away.
    template <class T>
    void AddIntroVideoListener(T* owner, void (T::*method)()) {
        _listeners.push_back({owner, static_cast<Method>(method), introVideoEvent.Listen(owner, method)});
    }
    template <class T>
    void RemoveIntroVideoListener(T* owner, void (T::*method)()) {
        RemoveListener(owner, static_cast<Method>(method));
    }

protected:
    Event<> introVideoEvent;

private:
    using Method = void (Object::*)();

    struct Listener {
        Owner owner;
        Method method;
        ListenerId id;
    };

    void RemoveListener(Owner owner, Method method);

    std::vector<Listener> _listeners;
};

}  // namespace Tovan::Module::Native
