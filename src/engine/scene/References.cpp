/*
 * Resolves references between scene objects: from a path to an object, from an object to the part
 * of it that a field wants, and from an original to its copy. FollowPath takes a path apart from
 * left to right; only its first step may search by name, through Nearest and Shallowest, and later
 * ones go through Step. CopyMap has to hold its pairs before Redirect is asked, since a reference
 * without a pair comes back unchanged.
 */
#include "engine/scene/References.h"

#include <fmt/core.h>

#include "engine/scene/Component.h"

namespace {

using Objects = std::vector<const SceneObject*>;

/// The shallowest objects of that name in the branch, its top included.
Objects Shallowest(const SceneObject& top, std::string_view name) {
    // Goes down one level at a time and finishes the level before it returns, so that two equally
    // near objects are both reported.
    for (Objects level{&top}; !level.empty();) {
        Objects found, below;
        for (const SceneObject* object : level) {
            if (object->Name() == name) found.push_back(object);
            for (const auto& child : object->OwnedChildren()) below.push_back(child.get());
        }
        if (!found.empty()) return found;
        level = std::move(below);
    }
    return {};
}

const SceneObject* Nearest(const SceneObject* from, std::string_view name, const ContentNode& path) {
    // Each round searches the whole branch of the next parent. An ambiguous name fails at once and
    // does not climb further.
    for (; from; from = from->Parent().Get()) {
        const Objects found = Shallowest(*from, name);
        if (found.size() > 1) path.Fail(fmt::format("several objects are called '{}'; give a path", name));
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

const SceneObject* Step(const SceneObject& from, std::string_view step) {
    if (step == ".") return &from;
    return (step == ".." ? from.Parent() : from.Find(step)).Get();
}

}  // namespace

const SceneObject& FollowPath(const ContentNode& path, const SceneObject* holder) {
    if (!holder) path.Fail("a data object cannot refer to scene objects");
    std::string_view rest = path.Text();
    const SceneObject* at = holder;
    for (bool isFirst = true; at && !rest.empty(); isFirst = false) {
        const std::string_view step = rest.substr(0, rest.find('/'));
        // The last step has no slash after it, hence the limit: door/handle loses 5 characters,
        // then the remaining 6 and not 7.
        rest.remove_prefix(std::min(step.size() + 1, rest.size()));
        if (isFirst && step.empty()) {
            at = at->Root().Get();
        } else if (isFirst && step != "." && step != "..") {
            at = Nearest(at, step, path);
        } else {
            at = Step(*at, step);
        }
    }
    // A nameless object is the temporary top that LoadScene puts over a scene, so a path that ends
    // there has left the scene's own objects.
    if (!at || at->Name().empty() || path.Text().empty()) {
        path.Fail(fmt::format("there is no object '{}' as seen from '{}'", path.Text(), holder->Name()));
    }
    return *at;
}

AnyRef FindFacet(const SceneObject& object, const std::type_info& pointerType, const ContentNode& blame) {
    auto* whole = const_cast<SceneObject*>(&object);
    const TypeKey key = pointerType.name();
    if (key == TypeKeyOf<SceneObject>()) return {whole, object.InstanceId()};
    if (key == TypeKeyOf<Transform>()) return {static_cast<Transform*>(whole), object.InstanceId()};
    for (const auto& component : object.OwnedComponents()) {
        const TypeInfo& type = component->Type();
        if (void* facet = type.Cast(type.instanceOf(component.get()), key)) return {facet, component->InstanceId()};
    }
    std::string wanted = TypeName(pointerType);
    // The wanted type is a pointer type; the message drops the asterisk at the end of its name.
    wanted.pop_back();
    blame.Fail(fmt::format("expected an object with a {}, but '{}' has none", wanted, object.Name()));
}

void CopyMap::Add(const Object& original, Object& copy) {
    _pairs.push_back({&original, &copy});
}

AnyRef CopyMap::Redirect(AnyRef original) const {
    for (const auto& [from, to] : _pairs) {
        // Compared by id and not by address, since the reference may point at a base that lies
        // inside the object.
        if (from->InstanceId() != original.id) continue;
        // Both are of the same class, so a facet lies at the same offset in each.
        const auto offset = static_cast<const char*>(original.target) - reinterpret_cast<const char*>(from);
        return {reinterpret_cast<char*>(to) + offset, to->InstanceId()};
    }
    return original;
}
