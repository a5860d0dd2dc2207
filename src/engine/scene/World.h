#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

/// Owns every object in play and gives their components the calls of the frame.
class World : public Service<World> {
public:
    /// The objects at the top, those kept from earlier scenes first.
    static const Transform::ObjectList& Roots() { return Get()._roots; }

    /// The first active object of that name, depth first; "gate/door" goes on to a child.
    static Ref<SceneObject> Find(std::string_view path);

    template <class T>
    static std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        for (const auto& root : Roots()) {
            if (includeInactive || root->IsActive()) root->CollectBelow(found, includeInactive);
        }
        return found;
    }
    /// The first `T` on an active object.
    template <class T>
    static Ref<T> FindComponent() {
        const auto found = FindComponents<T>();
        return found.empty() ? Ref<T>() : found.front();
    }

    /// How many objects there are in play, active or not.
    static int ObjectCount();

    /// Brings a tree into play as the last child of `parent`, or at the top.
    Ref<SceneObject> Add(std::unique_ptr<SceneObject> tree, Ref<Transform> parent);
    /// Destroys all that is not kept across scenes, then brings the new objects into play.
    void ReplaceScene(Transform::ObjectList roots);
    /// Destroys everything, also what is kept across scenes.
    void Clear();

    void StartComponents();
    void FixedUpdate() { UpdateAll(&Component::FixedUpdate); }
    void Update() { UpdateAll(&Component::Update); }
    void LateUpdate() { UpdateAll(&Component::LateUpdate); }
    void ReportPause(bool isPaused);
    void DestroyDoomed();

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;

    void Schedule(Component& component);
    void UpdateAll(void (Component::*update)());
    void DestroyObjects(const std::vector<Ref<SceneObject>>& objects);
    void RemoveComponent(Component& component);
    static void SayLastWords(Component& component);

    Transform::ObjectList _roots;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};
