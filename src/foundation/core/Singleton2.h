#pragma once

#include "engine/scene/Component.h"

/// The base of a service that registers itself when it wakes. One that wakes while another is registered destroys
/// itself, and leaves its object.
template <class T>
class Singleton2 : public Component {
public:
    /// Empty while none is registered.
    static Ref<T> Instance() { return _instance; }
    static void SetInstance(Ref<T> instance) { _instance = instance; }
    static bool IsInstanceExist() { return !!_instance; }

protected:
    void Awake() override {
        if (IsInstanceExist()) {
            SetEnabled(false);  // it must not act in the rest of this frame either
            DestroyComponent();
        } else {
            _instance = static_cast<T*>(this);
        }
    }

    void OnDestroy() override {
        if (_instance.Get() == this) _instance = nullptr;
    }

private:
    inline static Ref<T> _instance;
};
