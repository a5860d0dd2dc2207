/*
 * Picks the title for the language, times two sounds, and at the end sends the game the reply it
 * expects from an intro video.
 */
#include "app/desktop/IntroFilm.h"

#include "engine/platform/HostBridge.h"
#include "foundation/core/Extensions.h"
#include "foundation/util/Util.h"
#include "module/native/NativeManager.h"

using namespace Tovan;

namespace {

/// When the title has landed, in seconds from the start.
constexpr float TITLE_SPOKEN_AT = 0.5f;

}  // namespace

void IntroFilm::Start() {
    title->sprite = Util::instance()->isKorean() ? koreanTitle : englishTitle;
    StartRoutine(Run());
}

Routine IntroFilm::Run() {
    Extensions::PlaySoundEffect(sounds, "jingle");
    co_await Seconds(TITLE_SPOKEN_AT);
    Extensions::PlaySoundEffect(sounds, "title");
    // The first wait counts towards the length: 2.4 leaves 1.9 seconds here.
    co_await Seconds(length - TITLE_SPOKEN_AT);
    HostBridge::Reply(Tovan::Module::Native::NativeManager::OBJECT_NAME, "OnIntroVideoFinished");
}
