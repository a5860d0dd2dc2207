#pragma once

#include "engine/scene/SceneObject.h"

/// Ends a component's class: lists, once, the fields that content fills and the methods that content binds or
/// messages call. Only listed fields are copied with the object. See `RECORD`.
#define COMPONENT(Name, ...)                \
    RECORD(Name, __VA_ARGS__)               \
    const TypeInfo& Type() const override { \
        return TypeOf<Name>();              \
    }                                       \
    inline static const bool IS_REGISTERED = TypeInfo::RegisterComponent(&TypeOf<Name>);

/// A behaviour of a scene object. It may be constructed on the loader thread, so its constructor does no more
/// than set fields; everything else starts with `Awake`.
class Component : public Object {
public:
    /// The object that carries this component.
    Ref<SceneObject> object;

    bool IsEnabled() const { return _enabled; }
    /// A disabled component gets no updates; its routines go on.
    void SetEnabled(bool isEnabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }
    /// Removes this component alone at the end of the frame. `object->Destroy()` removes the object.
    void DestroyComponent();
    /// It goes at the end of this frame, alone or with its object.
    bool IsDoomed() const { return _isDoomed || object->IsDoomed(); }

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    /// Runs the first step at once. The routine ends when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a listed method after `delay` seconds of game time, and then every `interval` seconds.
    void InvokeRepeating(std::string_view method, float delay, float interval);
    void Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, 0); }
    void CancelInvoke(std::string_view method);

    /// Once, when the object is first active, also if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the beginning of the first frame in which the component is enabled; before any update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if it woke. All that is destroyed along with it can still be reached.
    virtual void OnDestroy() {}
    /// The app goes to the background, or returns.
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    /// What is wrong with the fields as content gave them; the loader adds file and line. Empty when all is well.
    virtual std::string CheckFields() const { return {}; }

    virtual const TypeInfo& Type() const;
    /// Calls one of the listed methods, and starts it if it is a routine.
    void Call(const MethodInfo& method, const void* const* arguments);

private:
    friend class SceneObject;
    friend class World;
    template <class T>
    friend std::unique_ptr<Component> detail::CreateComponent();

    /// Gives the calls that a change of the object's activity or of `_enabled` has made due.
    void Refresh();
    RoutineHandle StartTagged(Routine routine, std::string_view tag);
    Routine Repeat(const MethodInfo* method, float delay, float interval);

    bool _enabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDoomed = false;
    bool _hasRoutines = false;
    /// Most components override no update; the frame does not visit those.
    bool _hasUpdates = false;
    bool _isInUpdateList = false;

    RECORD(Component, _enabled, SetEnabled)
};

template <class T>
std::unique_ptr<Component> detail::CreateComponent() {
    using Inherited = void (Component::*)();
    constexpr bool INHERITS_ALL_UPDATES = requires {
        requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>;
        requires std::is_same_v<decltype(&T::Update), Inherited>;
        requires std::is_same_v<decltype(&T::LateUpdate), Inherited>;
    };
    Component* component = new T();
    component->_hasUpdates = !INHERITS_ALL_UPDATES;
    return std::unique_ptr<Component>(component);
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) return {found, component->InstanceId()};
    }
    return {};
}

template <class T>
void SceneObject::Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
        if (T* one = dynamic_cast<T*>(component.get())) found.emplace_back(one, component->InstanceId());
    }
}
