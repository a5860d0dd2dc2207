/*
 * Keeps the tree of objects in play and takes their components through start, updates and
 * destruction. Schedule sorts a component into the starting or the updating list, StartComponents
 * empties the first into the second, and UpdateAll walks the second. Doomed objects and components
 * wait in lists of their own until DestroyDoomed works through them. The lists hold references
 * that can go null, so they are tested before use.
 */
#include "engine/scene/World.h"

#include "engine/core/Routines.h"

namespace {

// For "gate/door", an active object called "gate" is asked to find "door"; without a slash the
// object itself is the match. If the rest of the path is missing or inactive, the search goes on
// among the object's children and then its siblings. An inactive object hides everything below it.
Ref<SceneObject> FindActive(const Transform::ObjectList& objects, std::string_view path) {
    const size_t slash = path.find('/');
    for (const auto& object : objects) {
        if (!object->IsActive()) continue;
        if (object->Name() == path.substr(0, slash)) {
            const auto found = slash == std::string_view::npos ? object.get() : object->Find(path.substr(slash + 1));
            if (found && found->IsActive()) return found;
        }
        if (const auto found = FindActive(object->OwnedChildren(), path)) return found;
    }
    return {};
}

int CountObjects(const Transform::ObjectList& objects) {
    int count = 0;
    for (const auto& object : objects) count += 1 + CountObjects(object->OwnedChildren());
    return count;
}

}  // namespace

Ref<SceneObject> World::Find(std::string_view path) {
    return FindActive(Roots(), path);
}

int World::ObjectCount() {
    return CountObjects(Roots());
}

Ref<SceneObject> World::Add(std::unique_ptr<SceneObject> tree, Ref<Transform> parent) {
    // Taken before the move, which leaves `tree` empty.
    const Ref<SceneObject> added = tree.get();
    if (parent) {
        parent->AsObject()->Adopt(std::move(tree));
    } else {
        _roots.push_back(std::move(tree));
    }
    added->EnterScene();
    added->RefreshActive();
    return added;
}

void World::ReplaceScene(Transform::ObjectList roots) {
    for (const auto& root : _roots) {
        // Kept roots stay where they are, and the new ones are appended behind them.
        if (!root->_isKept) root->Destroy();
    }
    DestroyDoomed();

    // The whole scene is in place and active before the first component wakes and looks around.
    std::vector<Ref<Component>> waking;
    for (auto& root : roots) {
        root->EnterScene();
        _roots.emplace_back(std::move(root))->UpdateActiveFlags(waking);
    }
    for (const Ref<Component>& component : waking) component->Refresh();
}

void World::Clear() {
    while (!_roots.empty()) {  // last words may create objects
        for (const auto& root : _roots) root->Destroy();
        DestroyDoomed();
    }
}

void World::Schedule(Component& component) {
    if (!component._isStarted) {
        // An unstarted component goes to the starting list even if it has no updates. The flag
        // keeps a started one from being listed for updates twice.
        _starting.emplace_back(&component);
    } else if (component._hasUpdates && !std::exchange(component._isInUpdateList, true)) {
        _updating.emplace_back(&component);
    }
}

void World::StartComponents() {
    std::erase_if(_updating, [](const Ref<Component>& component) {
        // Clearing the flag of a stopped component lets Schedule list it again when it next runs.
        if (component) component->_isInUpdateList = component->_isRunning;
        return !component || !component->_isRunning;
    });
    // Indexing also survives the list growing during a start. A component listed twice is skipped
    // the second time by `_isStarted`.
    for (size_t i = 0; i < _starting.size(); ++i) {  // a start may enable further components
        Component* component = _starting[i].Get();
        if (!component || !component->_isRunning || component->_isStarted || component->_isDoomed) continue;
        // Must be set before Schedule, which would otherwise queue the component for starting
        // again rather than for updates.
        component->_isStarted = true;
        Schedule(*component);
        Guarded([&] { component->Start(); });
    }
    _starting.clear();
}

void World::UpdateAll(void (Component::*update)()) {
    // The count is fixed up front, so components added during this pass wait for the next one.
    for (size_t i = 0, count = _updating.size(); i < count; ++i) {
        Component* component = _updating[i].Get();
        if (component && component->_isRunning) Guarded([&] { (component->*update)(); });
    }
}

void World::ReportPause(bool isPaused) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        Guarded([&] { component->OnApplicationPause(isPaused); });
    }
}

void World::DestroyDoomed() {
    // Last words may doom further objects and components. Each list is swapped for an empty one
    // before it is worked through, so additions are not lost and the loop picks them up.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) RemoveComponent(*component);
        }
        DestroyObjects(std::exchange(_doomedObjects, {}));
    }
    Routines::Get().Sweep();
}

// In three rounds, so that a component's last words can still reach all that goes with it.
void World::DestroyObjects(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<Component>> leaving;
    for (const Ref<SceneObject>& object : objects) {
        // The flag makes an object that is listed twice count once.
        if (!object || std::exchange(object->_isLeaving, true)) continue;
        object->CollectBelow(leaving, true);
        object->RefreshActive();
    }
    for (const Ref<Component>& component : leaving) SayLastWords(*component);
    if (!leaving.empty()) Routines::Get().Sweep();
    // Objects are detached only after each collected component has had its OnDestroy.
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->Detach();
    }
}

void World::RemoveComponent(Component& component) {
    component.SetEnabled(false);
    SayLastWords(component);
    component.StopAllRoutines();
    Routines::Get().Sweep();
    // This destroys the component, so nothing may use the reference afterwards.
    std::erase_if(component.object->_components, [&](const auto& owned) { return owned.get() == &component; });
}

void World::SayLastWords(Component& component) {
    // OnDestroy runs only for a component that is awake. The flag is cleared before the call, so
    // coming back here from within it does nothing.
    if (std::exchange(component._isAwake, false)) Guarded([&] { component.OnDestroy(); });
}
