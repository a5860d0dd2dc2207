/*
 * Creates one lasting cache object on demand and serves pictures through it; later calls ignore
 * `name`.
 */
#include "foundation/web/WebTextureCache.h"

Ref<WebTextureCache> WebTextureCache::Instance(const std::string& name) {
    if (!instance) {
        instance = SceneObject::Create(name)->AddComponent<WebTextureCache>();
        instance->object->KeepAcrossScenes();
    }
    return instance;
}

Routine WebTextureCache::GetTexture(std::string url, Callback<Asset<Texture>> callback) {
    if (!imageCache.Find(url)) co_await imageCache.Download(url);
    // Looked up afresh, because a failed download stores nothing.
    callback(imageCache.Find(url));
}
