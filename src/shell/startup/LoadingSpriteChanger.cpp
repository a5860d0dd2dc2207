/*
 * Shows the loading panel and turns its frames in an endless routine until loading ends.
 */
#include "shell/startup/LoadingSpriteChanger.h"

#include <algorithm>

namespace {

constexpr float BACKGROUND_ALPHA = 0.6f;
constexpr double FRAME_SECONDS = 0.15;

}  // namespace

void LoadingSpriteChanger::Awake() {
    LoadingPanel->SetActive(false);
    bgImage->SetAlpha(BACKGROUND_ALPHA);
}

void LoadingSpriteChanger::OnLoadingStart() {
    LoadingPanel->SetActive(true);
    // A second start would otherwise leave two flip-books running and skip through the frames.
    _flipBook.Stop();
    _flipBook = StartRoutine(FlipBook());
}

void LoadingSpriteChanger::OnLoadingEnd() {
    _flipBook.Stop();
    LoadingPanel->SetActive(false);
}

Routine LoadingSpriteChanger::FlipBook() {
    while (true) {
        ShowNextFrame();
        co_await Seconds(FRAME_SECONDS);
    }
}

void LoadingSpriteChanger::ShowNextFrame() {
    const auto shown = std::ranges::find(sprite, tubaloObj->sprite);
    // Of four frames, index 3 leads to (3 + 1) % 4 = 0. An empty list finds nothing, so the modulo
    // by zero is not reached.
    if (shown != sprite.end()) tubaloObj->sprite = sprite[(shown - sprite.begin() + 1) % sprite.size()];
}
