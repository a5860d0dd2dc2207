#pragma once

#include "engine/scene/TypeInfo.h"

/// A `Ref` with its type left out.
struct AnyRef {
    void* target = nullptr;
    ObjectId id;

    template <class T>
    Ref<T> As() const {
        return {static_cast<T*>(target), id};
    }
};

/// The object that a path in a content file leads to from `holder`:
/// - `.`, `./door/handle`, `../gate`: steps from the holder;
/// - `/park/gate`: steps from the top of the scene;
/// - `door`, `door/handle`: the nearest object called "door", looking at the holder's branch, then at its
///   parent's branch, and so on. Within a branch the shallowest wins; two equally near are an error.
const SceneObject& FollowPath(const ContentNode& path, const SceneObject* holder);

/// The object itself or its first component of the wanted type; `blame` fails when it has none.
AnyRef FindFacet(const SceneObject& object, const std::type_info& pointerType, const ContentNode& blame);

/// Knows the copy of every object and component in a tree that is being copied.
class CopyMap {
public:
    void Add(const Object& original, Object& copy);
    /// A reference into the tree turned to the copy; any other as it is.
    AnyRef Redirect(AnyRef original) const;

private:
    struct Pair {
        const Object* original;
        Object* copy;
    };

    std::vector<Pair> _pairs;
};
