/*
 * Keeps decoded pictures in a map that only a successful download adds to; callers look the result
 * up afterwards.
 */
#include "foundation/web/WebTextures.h"

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"

Asset<Texture> WebTextures::Find(const std::string& url) const {
    const auto found = _textures.find(url);
    return found == _textures.end() ? nullptr : found->second;
}

Routine WebTextures::Download(std::string url, std::string logPrefix) {
    co_await NextFrame();
    // Another routine may have stored this address during the frame's wait, which makes a second
    // request needless.
    if (Find(url)) co_return;

    const HttpRequest request = HttpRequest::Get(url);
    co_await request.Done();
    if (request->Failed()) {
        Log::Info("{}{}", logPrefix, request->error);
    } else if (const Asset<Texture> texture = Texture::Decode(request->body)) {
        _textures[url] = texture;
    } else {
        Log::Info("{}the reply is not a picture", logPrefix);
    }
}
