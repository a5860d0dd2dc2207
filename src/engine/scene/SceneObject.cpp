/*
 * Builds the object tree, finds children by name, spreads activity down a branch and passes
 * messages to components. Each object owns its components and children while `_parent` just points
 * back up, so `Adopt` and `ReleaseChildren` keep both sides in step. `_isActive` is a cached
 * result: `EnterScene` changes one of its inputs without recomputing it, so a `RefreshActive` has
 * to follow before anything wakes.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    return World::Get().Add(std::make_unique<SceneObject>(std::move(name)), parent);
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

// The first match decides each step: with two children named "arm", "arm/hand" looks inside the
// first alone. Without a slash, `substr(0, npos)` is the whole path.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return {};
}

void SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    std::vector<Ref<Component>> affected;
    UpdateActiveFlags(affected);
    // A refresh may run game code, so each reference is tested right before its use.
    for (const Ref<Component>& component : affected) {
        if (component) component->Refresh();
    }
}

// All flags change before any component hears of it, so that each sees the whole branch in its new state.
void SceneObject::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
    const bool isActive = _isActiveSelf && _isInScene && !_isLeaving && (!_parent || _parent->_isActive);
    // A child depends on what is above it through this one flag, so an unchanged value ends the
    // walk. Switching an object off under an inactive parent, for instance, collects nothing.
    if (isActive == _isActive) return;
    _isActive = isActive;
    for (const auto& component : _components) affected.emplace_back(component.get());
    for (const auto& child : _children) child->UpdateActiveFlags(affected);
}

void SceneObject::Refresh(Component& component) {
    component.Refresh();
}

void SceneObject::EnterScene() {
    _isInScene = true;
    for (const auto& child : _children) child->EnterScene();
}

void SceneObject::Destroy() {
    if (!_isInScene) return Log::Error("'{}' belongs to a template and cannot be destroyed", _name);
    _isDoomed = true;
    World::Get()._doomedObjects.emplace_back(this);
}

void SceneObject::KeepAcrossScenes() {
    if (_parent) SetParent({});
    _isKept = true;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    return *_components.emplace_back(std::move(component));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->Invalidate();
    return *_children.emplace_back(std::move(child));
}

Transform::ObjectList SceneObject::ReleaseChildren() {
    for (const auto& child : _children) {
        child->_parent = nullptr;
        child->Invalidate();
    }
    return std::exchange(_children, {});
}

void SceneObject::Deliver(std::string_view method, std::span<const TypeKey> types, const void* const* arguments) {
    bool isReceived = false;
    // `GetComponents` returns a list of its own, so a receiver may add components during the walk.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        const MethodInfo* info = component->Type().FindMethod(method);
        if (!info || !info->Accepts(types)) continue;
        isReceived = true;
        Guarded([&] { component->Call(*info, arguments); });
    }
    if (!isReceived) Log::Warning("the message '{}' has no receiver on '{}'", method, _name);
}
