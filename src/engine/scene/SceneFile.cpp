/*
 * Turns scene and template files into trees of scene objects. Expander first merges templates into
 * the content, then Builder makes all objects and components, and only after that fills their
 * fields and runs their checks. Builder keeps pointers into the content, so the expanded nodes
 * must stay alive and unmoved until FillFields has returned.
 */
#include "engine/scene/SceneFile.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/core/Content.h"

namespace {

constexpr std::string_view TEMPLATE_SUFFIX = ".template.yaml";

// One for each thread, so that loading on one does not show on another. Null while no fields load.
thread_local const SceneObject* loadingFor = nullptr;

/// Names the object whose fields load, unless an outer one is loading already.
class LoadingFields {
public:
    explicit LoadingFields(const SceneObject* object) : _outer(loadingFor) {
        // If filling the fields of A leads to loading a template with an object B, the name stays
        // A throughout; the inner guard then restores A, and the outer one null.
        if (!_outer) loadingFor = object;
    }
    ~LoadingFields() { loadingFor = _outer; }
    LoadingFields(const LoadingFields&) = delete;
    LoadingFields& operator=(const LoadingFields&) = delete;

private:
    const SceneObject* _outer;
};

ContentNode* FindEntry(ContentNode& map, std::string_view key) {
    return const_cast<ContentNode*>(map.Find(key));
}

/// Replaces every `use` with the template that it names.
class Expander {
public:
    ContentNode Expand(ContentNode object) {
        if (!object.IsMap()) object.Fail("expected an object: a map with a name, components and children");
        if (const ContentNode* use = object.Find("use")) {
            // A copy, so that the overrides do not change the stored template for its next use.
            ContentNode base = Used(*use);
            Override(base, std::move(object));
            return base;
        }
        if (ContentNode* children = FindEntry(object, "children")) ExpandAll(*children);
        return object;
    }

    void ExpandAll(ContentNode& objects) {
        objects.Items();
        for (ContentNode& object : objects.Children()) object = Expand(std::move(object));
    }

    ContentNode Template(const std::string& name) {
        ContentNode top = Expand(Content::ReadYaml(name + std::string(TEMPLATE_SUFFIX)));
        if (!top.Find("name")) {
            // The template props/gate is named gate; without a slash, npos + 1 wraps to 0 and the
            // whole name is taken.
            ContentNode named = ContentNode::Parse(fmt::format("name: '{}'", name.substr(name.rfind('/') + 1)), name);
            top.Children().push_back(named["name"]);
        }
        return top;
    }

private:
    const ContentNode& Used(const ContentNode& use) {
        const std::string name = Content::Resolve(use.Text(), use.File());
        if (!Content::Exists(name + std::string(TEMPLATE_SUFFIX))) {
            use.Fail(fmt::format("there is no template '{}'", use.Text()));
        }
        // The entry is made empty before the template is expanded. If the expansion comes back to
        // the same template, it finds the empty entry and fails instead of recursing without end.
        // A map keeps its elements in place, so the entry stays valid while nested templates are
        // added.
        const auto [place, isNew] = _templates.try_emplace(name);
        if (isNew) place->second = Template(name);
        if (!place->second) use.Fail(fmt::format("the template '{}' uses itself", use.Text()));
        return *place->second;
    }

    void Override(ContentNode& object, ContentNode overrides) {
        for (ContentNode& entry : overrides.Children()) {
            if (entry.Key() == "use") continue;
            ContentNode* known = FindEntry(object, entry.Key());
            if (entry.Key() == "children") {
                if (known && !known->IsNull()) {
                    OverrideChildren(*known, entry);
                    continue;
                }
                // These children meet no inherited ones, but may still have templates of their own
                // to expand.
                ExpandAll(entry);
            }
            // Maps merge one level deep: speed 3 laid over speed 1 and size 2 gives speed 3 and
            // size 2. A list replaces the inherited entry as a whole.
            if (known && known->IsMap() && !entry.IsList()) {
                for (const ContentNode& field : entry.Entries()) Put(*known, field);
            } else {
                Put(object, entry);
            }
        }
    }

    void OverrideChildren(ContentNode& children, const ContentNode& overrides) {
        // Fixed before the loop, so overrides are matched with inherited children only, and not
        // with those that the loop appends.
        const auto inherited = static_cast<ptrdiff_t>(children.Items().size());
        for (const ContentNode& child : overrides.Items()) {
            const ContentNode* name = child.Find("name");
            // Fetched anew for each child, because appending may move the elements.
            const auto first = children.Children().begin();
            const auto known = std::find_if(first, first + inherited, [&](const ContentNode& other) {
                return name && other["name"].Text() == name->Text();
            });
            // A child without a name matches nothing and is added. One with a known name replaces
            // the inherited child if it has a template of its own, and otherwise changes only the
            // entries it gives.
            if (known == first + inherited) {
                children.Children().push_back(Expand(child));
            } else if (child.Find("use")) {
                *known = Expand(child);
            } else {
                Override(*known, child);
            }
        }
    }

    static void Put(ContentNode& map, const ContentNode& entry) {
        if (ContentNode* known = FindEntry(map, entry.Key())) {
            *known = entry;
        } else {
            map.Children().push_back(entry);
        }
    }

    /// Empty while the template is being expanded.
    std::map<std::string, std::optional<ContentNode>> _templates;
};

/// Builds in two passes: every object and component has to exist before a field can refer to one.
class Builder {
public:
    std::unique_ptr<SceneObject> BuildShape(const ContentNode& node) {
        const ContentNode& name = node["name"];
        // A slash separates the steps of a path, and FollowPath takes an empty name for the
        // temporary top of a scene.
        if (name.Text().empty() || name.Text().find('/') != std::string::npos) name.Fail("expected a name without '/'");
        auto object = std::make_unique<SceneObject>(name.Text());
        for (const ContentNode& entry : node.Entries()) Apply(entry, *object);
        return object;
    }

    void FillFields() const {
        for (const auto& [component, fields] : _components) {
            const TypeInfo& type = component->Type();
            const LoadingFields loading(component->object.Get());
            type.Load(type.instanceOf(component), *fields, component->object.Get());
        }
        // A second loop, so that a check may also look at other components, whose fields are
        // filled by now.
        for (const auto& [component, fields] : _components) {
            if (const std::string problem = component->CheckFields(); !problem.empty()) fields->Fail(problem);
        }
    }

private:
    void Apply(const ContentNode& entry, SceneObject& object) {
        const std::string& key = entry.Key();
        if (key == "name") return;
        if (key == "active") return object.SetActive(entry.Bool());
        if (key == "position") return object.SetLocalPosition(entry.Vector());
        if (key == "z") return object.SetLocalZ(entry.Float());
        if (key == "rotation") return object.SetLocalRotation(entry.Float());
        if (key == "yaw") return object.SetLocalYaw(entry.Float());
        if (key == "scale") return object.SetLocalScale(entry.Vector());
        if (key == "children") {
            for (const ContentNode& child : entry.Items()) object.Adopt(BuildShape(child));
            return;
        }
        // A key that is none of the above names a component type. A list under it attaches one
        // component for each item; a single map is treated as a list of one.
        const TypeInfo& type = TypeInfo::OfComponent(entry);
        for (const ContentNode& fields : entry.IsList() ? std::span(entry.Items()) : std::span(&entry, 1)) {
            _components.emplace_back(&object.Attach(type.create()), &fields);
        }
    }

    std::vector<std::pair<Component*, const ContentNode*>> _components;
};

}  // namespace

Transform::ObjectList SceneFile::LoadScene(const std::string& path) {
    ContentNode objects = Content::ReadYaml(path);
    Expander().ExpandAll(objects);

    // Under one nameless object for now, so that paths can lead from one top object to another.
    SceneObject scene("");
    Builder builder;
    for (const ContentNode& object : objects.Items()) scene.Adopt(builder.BuildShape(object));
    builder.FillFields();
    // The top objects are taken out before their temporary parent is destroyed on return.
    return scene.ReleaseChildren();
}

const SceneObject* SceneFile::LoadingFor() {
    return loadingFor;
}

std::unique_ptr<SceneObject> SceneFile::LoadTemplate(const std::string& name) {
    const ContentNode top = Expander().Template(name);
    Builder builder;
    // This root has no parent, so a path in a template cannot lead out of it: a step up from the
    // root fails in FollowPath.
    std::unique_ptr<SceneObject> root = builder.BuildShape(top);
    builder.FillFields();
    return root;
}
