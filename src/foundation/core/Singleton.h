#pragma once

#include "engine/scene/World.h"

namespace Tovan {

/// The base of a service that is found in the scene or else created on first use. A created one survives scene
/// changes; one that a scene holds goes with that scene.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> instance() {
        if (!_instance) _instance = World::FindComponent<T>();
        if (!_instance) {
            const Ref<SceneObject> home = SceneObject::Create(SimpleTypeName(typeid(T)));
            home->KeepAcrossScenes();
            _instance = home->AddComponent<T>();
        }
        return _instance;
    }

private:
    inline static Ref<T> _instance;
};

}  // namespace Tovan
