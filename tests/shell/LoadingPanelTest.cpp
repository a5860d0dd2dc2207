/*
 * Checks two panels of the startup in one hand-written scene: a loading picture that steps through
 * a list of sprites, and a no-connection panel whose button quits. The fixture names the sprites
 * in a known order, so a test can turn the picture's current sprite back into a name and compare
 * sequences.
 */
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "foundation/sound/SoundManager.h"
#include "playtest/fixture/GameTest.h"
#include "shell/startup/InternetFailCanvas.h"
#include "shell/startup/LoadingSpriteChanger.h"

namespace {

class LoadingPanelTest : public GameTest {
protected:
    LoadingPanelTest() {
        LoadScene(R"(
- {name: camera, position: [640, 360], Camera: {}}
- {name: fades, FadeObjParent: {}}
- name: loading
  LoadingSpriteChanger:
    LoadingPanel: panel
    tubaloObj: panel/picture
    bgImage: panel/shade
    sprite: [common/controls#home, common/controls#play, common/controls#skip]
  children:
    - name: panel
      children:
        - {name: shade, RectTransform: {size: [1280, 720]}, Image: {}}
        - {name: picture, Image: {sprite: common/controls#play}}
- name: offline
  InternetFailCanvas: {OKButton: ok}
  children:
    - {use: common/button, name: ok, position: [640, 200]}
)");
        loading = Find<LoadingSpriteChanger>("loading");
        picture = Find<Image>("picture");
    }

    /// The frame that the picture shows, by its place in the list.
    std::string Shown() const {
        // Same order as the sprite list in the scene above, without the prefix. A sprite outside
        // the list gives "?", which fails a comparison rather than passing for a frame.
        const auto& frames = std::vector<std::string>{"home", "play", "skip"};
        for (const std::string& frame : frames) {
            if (picture->sprite == Assets::Load<Sprite>("common/controls#" + frame)) return frame;
        }
        return "?";
    }

    Ref<LoadingSpriteChanger> loading;
    Ref<Image> picture;
};

TEST_F(LoadingPanelTest, FlipsThroughItsFramesOnceEveryFrameTime) {
    EXPECT_FALSE(loading->IsShowing());
    // The scene gives the shade no colour, so this alpha is not from its text.
    EXPECT_FLOAT_EQ(Find<Image>("shade")->color.a, 0.6f);
    // A start and an end within one frame must leave the panel hidden, and a later start must
    // still show it.
    loading->OnLoadingStart();
    loading->OnLoadingEnd();
    EXPECT_FALSE(loading->IsShowing());
    loading->OnLoadingStart();
    EXPECT_TRUE(loading->IsShowing());

    std::vector<std::string> shown{Shown()};
    // Four steps over three frames: the third returns to "home" and the fourth shows that the
    // cycle goes on from there.
    for (int i = 0; i < 4; ++i) {
        Wait(0.15);
        shown.push_back(Shown());
    }
    EXPECT_THAT(shown, ElementsAre("home", "play", "skip", "home", "play")) << "one step each time, wrapping round";
}

TEST_F(LoadingPanelTest, TheNoConnectionPanelSilencesEverythingBeforeItQuits) {
    SoundManager::instance()->PlayEffect("common/sounds#eff_twinkle", 0, true);
    SoundManager::instance()->PlayBackground("common/sounds#eff_twinkle");
    Wait(1);
    const auto isLooping = [] {
        return std::ranges::any_of(World::FindComponents<AudioSource>(),
                                   [](const Ref<AudioSource>& source) { return source->loop && source->IsPlaying(); });
    };
    // Without this the last check could pass merely because nothing had ever played.
    ASSERT_TRUE(isLooping());
    Tap(Find("ok"));
    EXPECT_TRUE(Platform::Get().wantsToQuit);
    // The request to quit is only a flag here and frames still run, so the silence can be checked
    // afterwards.
    Wait(1.5);
    EXPECT_FALSE(isLooping());
}

}  // namespace
