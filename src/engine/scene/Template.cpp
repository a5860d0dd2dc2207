/*
 * Loads templates and copies object trees into play. `CopyTree` lets a `TreeCopier` build the new
 * tree and record each pair in `copies`, fills the fields through that map, and hands the tree to
 * the `World` last. Until then the copy lies outside the scene, so nothing in it wakes half
 * filled.
 */
#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"

namespace {

/// Copies in two passes: every object and component has to exist before references can be turned to them.
class TreeCopier {
public:
    std::unique_ptr<SceneObject> CopyShape(const SceneObject& original) {
        auto copy = std::make_unique<SceneObject>(original.Name());
        copies.Add(original, *copy);
        // Sets the object's own flag alone: outside a scene `_isActive` stays false.
        copy->SetActive(original.IsActiveSelf());
        copy->SetLocalPosition(original.LocalPosition());
        copy->SetLocalZ(original.LocalZ());
        copy->SetLocalRotation(original.LocalRotation());
        copy->SetLocalYaw(original.LocalYaw());
        copy->SetLocalScale(original.LocalScale());
        for (const auto& component : original.OwnedComponents()) AttachCopy(*component, *copy);
        for (const auto& child : original.OwnedChildren()) copy->Adopt(CopyShape(*child));
        return copy;
    }

    void CopyFields() const {
        for (const auto& [original, copy] : _components) {
            const TypeInfo& type = original->Type();
            type.Copy(type.instanceOf(copy), type.instanceOf(original), copies);
        }
    }

    CopyMap copies;

private:
    void AttachCopy(Component& original, SceneObject& holder) {
        const TypeInfo& type = original.Type();
        // A class without its own list answers with its base's `Type()`, and `create()` would make
        // a base object. Such a component is left out; the rest is still copied.
        if (*type.type != typeid(original)) {
            return Log::Error("{} cannot be copied: it lacks a COMPONENT list", TypeName(typeid(original)));
        }
        Component& copy = holder.Attach(type.create());
        copies.Add(original, copy);
        _components.emplace_back(&original, &copy);
    }

    std::vector<std::pair<Component*, Component*>> _components;
};

}  // namespace

std::shared_ptr<ObjectTemplate> ObjectTemplate::Load(const std::string& name) {
    auto loaded = std::make_shared<ObjectTemplate>();
    loaded->_root = SceneFile::LoadTemplate(name);
    return loaded;
}

AnyRef detail::CopyTree(const SceneObject& top, AnyRef wanted, Ref<Transform> parent, std::optional<Vec2> position) {
    TreeCopier copier;
    std::unique_ptr<SceneObject> tree = copier.CopyShape(top);
    copier.CopyFields();
    // The tree has no parent yet, so the place is converted for the future one: under an unturned,
    // unscaled parent at (10, 0), world (12, 5) becomes local (2, 5).
    if (position) tree->SetLocalPosition(parent ? parent->InverseTransformPoint(*position) : *position);
    const AnyRef copy = copier.copies.Redirect(wanted);
    World::Get().Add(std::move(tree), parent);
    return copy;
}
