#pragma once

#include "engine/scene/Component.h"
#include "foundation/web/WebTextures.h"

/// The pictures that the promotion server names, each downloaded once in a run.
class WebTextureCache : public Component {
public:
    /// The first call makes it, on an object of that name that survives scene changes.
    static Ref<WebTextureCache> Instance(const std::string& name);

    /// For the caller to start. Calls back with the picture, or with none after a failure; for an address that is
    /// cached, inside the starting call. Without a callback it only fills the cache.
    Routine GetTexture(std::string url, Callback<Asset<Texture>> callback = {});

private:
    inline static Ref<WebTextureCache> instance;

    WebTextures imageCache;

    COMPONENT(WebTextureCache)
};
