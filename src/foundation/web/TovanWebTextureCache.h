#pragma once

#include "engine/graphics/Sprite.h"
#include "foundation/core/Singleton.h"
#include "foundation/web/WebTextures.h"

/// The cache behind `Util::DownloadTexture` and `Util::DownloadSprite`.
class TovanWebTextureCache : public Tovan::Singleton<TovanWebTextureCache> {
public:
    /// With whether it was answered without a download, and the picture or none.
    using TextureCallback = Callback<bool, Asset<Texture>>;

    static Ref<TovanWebTextureCache> Instance() { return instance(); }

    /// For the caller to start. An empty or cached address is answered inside the starting call.
    Routine CGetTexture(std::string url, TextureCallback callback);
    /// These two run on the cache, and so always finish.
    void GetTexture(std::string url, TextureCallback callback);
    /// A new sprite over the shared texture, pivoted at its centre; none after a failure.
    void GetSprite(std::string url, Callback<Asset<Sprite>> callback);

    void Awake() override { object->KeepAcrossScenes(); }

private:
    WebTextures textureCacheDict;

    COMPONENT(TovanWebTextureCache)
};
