#pragma once

#include "engine/scene/Component.h"
#include "foundation/pool/ITovanPoolObject.h"

namespace TovanQel {

/// A fixed number of copies of one item, made before play and used over and over.
class TovanObjectPool : public Component {
public:
    /// `poolObject` has to carry an `ITovanPoolObject`.
    Ref<TovanObjectPool> Init(Ref<SceneObject> poolObject, Ref<Transform> parent, int maxSize);
    /// Shows the first free item. When all are in use it logs a warning and gives none.
    Ref<ITovanPoolObject> ShowPoolObject();
    /// The list itself, oldest first: an item that is appended takes part.
    std::vector<Ref<SceneObject>>& PoolList() { return _poolList; }

private:
    std::vector<Ref<SceneObject>> _poolList;
    Ref<SceneObject> _poolObjPrf;
    Ref<Transform> _poolObjParent;

    COMPONENT(TovanObjectPool)
};

}  // namespace TovanQel
