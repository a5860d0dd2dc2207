/*
 * Answers requests for pictures from memory or after a download; the sprite path wraps the texture
 * path, which wraps the routine.
 */
#include "foundation/web/TovanWebTextureCache.h"

Routine TovanWebTextureCache::CGetTexture(std::string url, TextureCallback callback) {
    // An empty address counts as cached to keep it off the network, so the callback gets true with
    // no picture.
    const bool usedCache = url.empty() || textureCacheDict.Find(url);
    if (!usedCache) co_await textureCacheDict.Download(url, url + " : ");
    callback(usedCache, textureCacheDict.Find(url));
}

void TovanWebTextureCache::GetTexture(std::string url, TextureCallback callback) {
    StartRoutine(CGetTexture(std::move(url), std::move(callback)));
}

void TovanWebTextureCache::GetSprite(std::string url, Callback<Asset<Sprite>> callback) {
    const auto wrap = [callback](bool, const Asset<Texture>& texture) {
        callback(texture ? Sprite::Create(texture) : nullptr);
    };
    GetTexture(std::move(url), {this, wrap});
}
