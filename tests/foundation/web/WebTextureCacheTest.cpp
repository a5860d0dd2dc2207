/*
 * Fetches a PNG from a local server through two texture caches and counts both the answers and the
 * requests that reached the server. The constructor writes a red picture of 200 by 100, reads its
 * bytes back and serves them, so a width of 200 in `widths` means success and 0 means no texture.
 * Fetch only starts a routine; Settle must run before an answer from the network can be expected.
 */
#include "engine/core/Files.h"
#include "engine/graphics/Pictures.h"
#include "foundation/util/Util.h"
#include "foundation/web/TovanWebTextureCache.h"
#include "foundation/web/WebTextureCache.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace Tovan;

namespace {

class WebTextureCacheTest : public EngineTest {
protected:
    WebTextureCacheTest() {
        const std::string file = dataFolder.Path() + "/picture.png";
        Pictures::SavePng(Bitmap(200, 100, {255, 0, 0, 255}), file);
        png = *ReadFile(file);
        server.Answer("/a.png", {png});
    }

    void Settle() {
        // A download passes through several frames and background jobs, each waiting for the one
        // before, so a single step would not finish it.
        for (int frame = 0; frame < 8; ++frame) {
            Step();
            engine->AwaitBackgroundWork();
        }
    }

    void Fetch(Ref<Component> runner) {
        runner->StartRoutine(WebTextureCache::Instance("WebTextureCache")->GetTexture(url, noteWidth));
    }

    LoopbackServer server;
    // Initialized from `server`, which therefore has to be declared before it.
    const std::string url = server.Url("/a.png");
    std::string png;
    /// Of each answer; 0 for none.
    std::vector<int> widths;
    // The callback is not tied to the component that runs the request. A missing answer thus shows
    // that the routine ended, not that the listener was gone.
    const Callback<Asset<Texture>> noteWidth = Callback<Asset<Texture>>::Unowned(
        [this](const Asset<Texture>& texture) { widths.push_back(texture ? texture->Width() : 0); });
};

TEST_F(WebTextureCacheTest, FailuresAreTriedAgainAndASuccessIsKeptAcrossScenes) {
    // The first reply carries a good picture but the status 500, the second a body that is no
    // picture. Neither result may be kept, or the third fetch would not reach the server.
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{png, 500}, {"no picture"}, {png}}) {
        server.Answer("/a.png", reply);
        Fetch(Util::instance());
        Settle();
    }
    LoadScene("- name: next");
    // There is no Settle after this fetch: a kept texture is answered at once, even in a new
    // scene, and the requests stay at three.
    Fetch(Util::instance());
    EXPECT_THAT(widths, ElementsAre(0, 0, 200, 200));
    EXPECT_THAT(server.Requests(), SizeIs(3));
}

TEST_F(WebTextureCacheTest, ARequestEndsSilentlyWithTheComponentThatRunsIt) {
    const Ref<Component> doomed = Spawn<Component>();
    // Both components ask for the same address before either is answered, so the end of the first
    // must not take the second one's answer with it.
    Fetch(doomed);
    Fetch(Util::instance());
    doomed->object->Destroy();
    Settle();
    EXPECT_THAT(widths, ElementsAre(200));
}

TEST_F(WebTextureCacheTest, TheSecondCacheSaysWhetherItDownloaded) {
    std::vector<bool> usedCache;
    const auto note = TovanWebTextureCache::TextureCallback::Unowned([&](bool used, const Asset<Texture>& texture) {
        usedCache.push_back(used);
        noteWidth(texture);
    });
    // An empty address is answered at once with no texture and is reported as coming from the
    // cache, so `true` alone does not promise a picture.
    TovanWebTextureCache::Instance()->GetTexture("", note);
    EXPECT_THAT(widths, SizeIs(1));
    TovanWebTextureCache::Instance()->GetTexture(url, note);
    Settle();
    TovanWebTextureCache::Instance()->GetTexture(url, note);
    EXPECT_THAT(usedCache, ElementsAre(true, false, true));
    EXPECT_THAT(widths, ElementsAre(0, 200, 200));
}

TEST_F(WebTextureCacheTest, UtilHandsOutSpritesOverTheCachedTexture) {
    std::vector<Asset<Sprite>> sprites;
    for (const std::string& address : {url, server.Url("/absent.png")}) {
        Util::instance()->DownloadSprite(address,
                                         {Util::instance(), [&](Asset<Sprite> got) { sprites.push_back(got); }});
        Settle();
    }
    // The failed download calls back too, with a null sprite, so a caller is not left waiting.
    ASSERT_THAT(sprites, SizeIs(2));
    EXPECT_EQ(sprites[0]->Bounds(), Rect::FromCenter({0, 0}, {200, 100}));
    EXPECT_FALSE(sprites[1]);
    EXPECT_THAT(server.Requests("/a.png"), SizeIs(1));
}

}  // namespace
