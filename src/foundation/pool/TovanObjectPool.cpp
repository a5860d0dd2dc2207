/*
 * Makes a fixed number of copies up front and hands out the first that is not in use. The pool
 * does not mark items itself: unless Show makes IsUse true, the next call returns the same item.
 */
#include "foundation/pool/TovanObjectPool.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace TovanQel {

Ref<TovanObjectPool> TovanObjectPool::Init(Ref<SceneObject> poolObject, Ref<Transform> parent, int maxSize) {
    _poolObjPrf = poolObject;
    _poolObjParent = parent;
    _poolList.clear();
    for (int i = 0; i < maxSize; ++i) {
        const Ref<SceneObject> copy = Instantiate(_poolObjPrf);
        copy->SetParent(_poolObjParent);
        copy->SetLocalPosition({1, 1});
        copy->SetLocalZ(1);
        _poolList.push_back(copy);
        copy->GetComponent<ITovanPoolObject>()->Init();
    }
    return this;
}

Ref<ITovanPoolObject> TovanObjectPool::ShowPoolObject() {
    for (const Ref<SceneObject>& entry : _poolList) {
        if (!entry) continue;
        const Ref<ITovanPoolObject> item = entry->GetComponent<ITovanPoolObject>();
        if (item->IsUse()) continue;
        item->Show();
        return item;
    }
    // The pool does not grow; with all items busy the caller gets an empty reference.
    Log::Warning("오브젝트 풀 사이즈를 늘려 주세요.");
    return {};
}

}  // namespace TovanQel
