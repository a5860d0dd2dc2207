#pragma once

#include "foundation/core/Singleton2.h"

/// A `Singleton2` that is created on demand and survives scene changes.
template <class T>
class PersistentSingleton : public Singleton2<T> {
public:
    static Ref<T> Instance() {
        if (!Singleton2<T>::IsInstanceExist()) {
            // Registered here too, for a service whose `Awake` does not call its base.
            Singleton2<T>::SetInstance(SceneObject::Create(SimpleTypeName(typeid(T)))->template AddComponent<T>());
        }
        return Singleton2<T>::Instance();
    }

protected:
    void Awake() override {
        Singleton2<T>::Awake();
        this->object->KeepAcrossScenes();
    }
};
