#pragma once

#include <map>

#include "engine/core/Routine.h"
#include "engine/graphics/Texture.h"

/// Downloaded pictures by their address, kept for the whole run. The heart of both web texture caches.
class WebTextures {
public:
    /// Empty unless it has been downloaded.
    Asset<Texture> Find(const std::string& url) const;

    /// Waits a frame and then downloads the picture, unless it has arrived meanwhile. A failure is logged, after
    /// `logPrefix`, and stores nothing, so the next request tries again.
    Routine Download(std::string url, std::string logPrefix = {});

private:
    std::map<std::string, Asset<Texture>> _textures;
};
