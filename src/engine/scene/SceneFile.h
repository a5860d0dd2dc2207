#pragma once

#include "engine/scene/Component.h"

/// Builds object trees from YAML, outside any scene. Throws `ContentError`; safe on the loader thread.
///
/// A scene is a list of objects and a template is one object. An object has `name`, `active`, `position`, `z`,
/// `rotation`, `scale`, `children`, and an entry for each component: a map of its fields, or a list of such maps
/// for several of one type. `use: NAME` starts from a template and lays the other entries over it: fields replace
/// fields one by one, and a child overrides the template's child of the same name or else is added.
class SceneFile {
public:
    static Transform::ObjectList LoadScene(const std::string& path);
    /// `name` is the file's path without ".template.yaml".
    static std::unique_ptr<SceneObject> LoadTemplate(const std::string& name);
    /// The object whose fields this thread is loading, or null. While a field loads a template, it stays the object
    /// that holds the field: what the template loads is loaded for it.
    static const SceneObject* LoadingFor();
};
