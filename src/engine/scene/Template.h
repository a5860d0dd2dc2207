#pragma once

#include "engine/scene/Component.h"

/// The tree of an `X.template.yaml`. It lies outside every scene, never wakes, and is only there to be copied.
class ObjectTemplate {
public:
    static std::shared_ptr<ObjectTemplate> Load(const std::string& name);

    Ref<SceneObject> Root() const { return _root.get(); }

private:
    std::unique_ptr<SceneObject> _root;
};

/// A field that names a template whose top object carries a `T`.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    /// As in `Template<Star> star = Resources::Load<ObjectTemplate>("Prefabs/Star")`.
    Template(Asset<ObjectTemplate> tree) : _tree(std::move(tree)) {
        if constexpr (std::is_base_of_v<Transform, T>) {
            if (_tree) _top = _tree->Root();
        } else {
            if (_tree) _top = _tree->Root()->template GetComponent<T>();
        }
    }

    Ref<T> Top() const { return _top; }
    operator Ref<T>() const { return _top; }
    T* operator->() const { return _top.operator->(); }
    explicit operator bool() const { return !!_top; }

private:
    friend struct Authored<Template>;

    Asset<ObjectTemplate> _tree;
    Ref<T> _top;
};

template <class T>
struct Authored<Template<T>> {
    static void Load(Template<T>& value, const ContentNode& node, const SceneObject*) {
        value = {};
        if (node.IsNull()) return;
        value._tree = Assets::Load<ObjectTemplate>(node);
        value._top = FindFacet(*value._tree->Root(), typeid(T*), node).template As<T>();
    }
};

namespace detail {

/// Copies the tree under `top` into play and gives the copy of `wanted`.
AnyRef CopyTree(const SceneObject& top, AnyRef wanted, Ref<Transform> parent, std::optional<Vec2> position);

}  // namespace detail

/// Copies a live object, or the object of a live component, with all its children. References and bindings into
/// the tree point into the copy. The copy keeps the original's local place under `parent` unless a world
/// `position` is given, and wakes inside this call if it is active.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {}, std::optional<Vec2> position = {}) {
    Ref<SceneObject> top;
    if constexpr (std::is_base_of_v<Transform, T>) {
        top = original->AsObject();
    } else {
        top = original->object;
    }
    return detail::CopyTree(*top, {original.Get(), original.Id()}, parent, position).template As<T>();
}

template <class T>
Ref<T> Instantiate(const Template<T>& original, Ref<Transform> parent = {}, std::optional<Vec2> position = {}) {
    return Instantiate(original.Top(), parent, position);
}

inline Ref<SceneObject> Instantiate(const Asset<ObjectTemplate>& original, Ref<Transform> parent = {},
                                    std::optional<Vec2> position = {}) {
    return Instantiate(original->Root(), parent, position);
}
