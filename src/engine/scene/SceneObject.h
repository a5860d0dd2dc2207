#pragma once

#include <string>

#include "engine/scene/Reflection.h"
#include "engine/scene/Transform.h"

/// A named node of the scene that carries components. Include "engine/scene/Component.h" to use it.
class SceneObject : public Transform {
public:
    using ComponentList = std::vector<std::unique_ptr<Component>>;

    /// A new active object at its parent's origin, or at the top of the scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

    /// An object outside any scene, as in a template or a scene that is loading. Its components do not wake.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down, with slashes between them.
    std::string Path() const;
    /// The first child of that name; "arm/hand" goes further down. Inactive ones count.
    Ref<SceneObject> Find(std::string_view path) const;

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Active itself, in a scene, and under active parents.
    bool IsActive() const { return _isActive; }
    /// Components wake, are enabled or are disabled inside this call. Deactivating stops their routines.
    void SetActive(bool isActive);

    /// Takes effect at the end of the frame.
    void Destroy();
    /// It, or an object above it, goes at the end of this frame.
    bool IsDoomed() const { return _isDoomed || (_parent && _parent->IsDoomed()); }
    /// Moves the object to the top of the scene and lets it survive scene changes.
    void KeepAcrossScenes();
    bool IsInScene() const { return _isInScene; }

    /// If the object is active, the component wakes inside this call.
    template <class T>
    Ref<T> AddComponent() {
        Component& component = Attach(detail::CreateComponent<T>());
        const Ref<T> added = static_cast<T*>(&component);
        Refresh(component);
        return added;
    }

    /// The first component that is a `T`, which may be a base class or an interface; empty when there is none.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// The object's own components count as well; the order is depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, includeInactive);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        const auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? Ref<T>() : found.front();
    }
    /// The object's own components count as well.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }
    /// The list itself, for walks that run no game code.
    const ComponentList& OwnedComponents() const { return _components; }

    /// Calls the listed method of that name on every component that has one; logs a warning when none has.
    void SendMessage(std::string_view method) { Deliver(method, {}, nullptr); }
    template <class Argument>
    void SendMessage(std::string_view method, const Argument& argument) {
        const TypeKey type = TypeKeyOf<Argument>();
        const void* value = &argument;
        Deliver(method, {&type, 1}, &value);
    }
    void SendMessage(std::string_view method, const char* text) { SendMessage(method, std::string(text)); }

    // For building a tree outside the scene. Nothing wakes.
    Component& Attach(std::unique_ptr<Component> component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    ObjectList ReleaseChildren();

private:
    friend class Component;
    friend class Transform;
    friend class World;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const;
    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, bool includeInactive) const {
        Collect(found);
        for (const auto& child : _children) {
            if (includeInactive || child->_isActiveSelf) child->CollectBelow(found, includeInactive);
        }
    }

    void Deliver(std::string_view method, std::span<const TypeKey> types, const void* const* arguments);
    void EnterScene();
    bool IsLeaving() const { return _isLeaving || (_parent && _parent->IsLeaving()); }
    void RefreshActive();
    void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
    static void Refresh(Component& component);

    std::string _name;
    ComponentList _components;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isInScene = false;
    bool _isKept = false;
    bool _isDoomed = false;
    /// Its components are getting their last calls.
    bool _isLeaving = false;
};
