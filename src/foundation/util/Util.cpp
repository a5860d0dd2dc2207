/*
 * Starts from the stored language and the popup table, then drives the back key and the screen
 * blind once a frame. Pausing and resuming share one flag and one saved time scale. The public
 * popup lookups end in one private overload that takes a row and a column name. Timed fades and
 * downloads run as routines on this component and report through callbacks.
 */
#include "foundation/util/Util.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Ui.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/TovanPlayerPrefsKeys.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/web/TovanWebTextureCache.h"

namespace Tovan {

void Util::Awake() {
    BeginPlayTime();
    // A stored choice wins over the system language. On a start without one, `SetLanguage` stores
    // the system's name at once, so later starts no longer ask the system.
    const std::string stored = Preferences::GetString(TovanPlayerPrefsKeys::isKorean);
    SetLanguage(stored.empty() ? Application::SystemLanguage() : stored);
    _popupTextDictionary = CSVReader::Read("CSV/PopupTextTable");
}

void Util::OnApplicationPause(bool isPaused) {
    Log::Info("______________________________");
    isPaused ? SuspendPlayTime() : ResumePlayTime();
}

void Util::SetLanguage(std::string_view changeLang) {
    Preferences::SetString(TovanPlayerPrefsKeys::isKorean, changeLang);
    _isKorean = changeLang == "Korean";
}

std::string Util::PopupText(POPUP_TEXT column) const {
    return PopupText(language(), ToString(column));
}

std::string Util::PopupText(POPUP_COMMON label) const {
    // The label is its Korean row and the language adds 0 or 1: NO in English is 2 + 1, row 3.
    return PopupText(language() + static_cast<int>(label), "COMMON");
}

std::string Util::PopupText(int row, const std::string& column) const {
    if (row < std::ssize(_popupTextDictionary) && _popupTextDictionary[row].contains(column)) {
        const auto* text = std::get_if<std::string>(&_popupTextDictionary[row].at(column));
        if (text && !text->empty()) return *text;
    }
    Log::Error("the popup text table has no text in row {} of the column {}", row, column);
    return {};
}

void Util::PauseAll() {
    // Only the first of several pauses saves the scale. A second would save the 0 set below, and
    // `ResumeAll` would then leave time standing still.
    if (!std::exchange(_isPause, true)) prevTimeScaleValue = Time::Scale();
    Time::SetScale(0);
    SoundManager::instance()->PauseAllEffect();
    SoundManager::instance()->PauseBackground();
}

void Util::ResumeAll() {
    if (std::exchange(_isPause, false)) Time::SetScale(prevTimeScaleValue);
    SoundManager::instance()->ResumeAllEffect();
    SoundManager::instance()->ResumeBackground();
}

void Util::Update() {
    PollBackKey();
    _blind.Advance(Time::Delta());
}

void Util::FadeOutIn(float fadeTime, float waitTime, Action darkAction, Action endAction) {
    StartRoutine(FadeOutThenIn(fadeTime, waitTime, std::move(darkAction), std::move(endAction)));
}

// A routine, like the fades themselves, so that killing every tween cannot leave it halfway.
Routine Util::FadeOutThenIn(float fadeTime, float waitTime, Action darkAction, Action endAction) {
    // The steps are timed by the waits, not by the end of a fade. With 1 and 0 seconds,
    // `darkAction` runs after 1 second and `endAction` after 2.
    FadeOut(fadeTime);
    co_await Seconds(fadeTime);
    darkAction();
    co_await Seconds(waitTime);
    FadeIn(fadeTime);
    co_await Seconds(fadeTime);
    endAction();
}

Ref<Camera> Util::mainCamera() {
    // The reference is kept between calls and sought again only when empty, with any camera in the
    // world as the second choice.
    if (!_mainCamera) _mainCamera = Camera::Main();
    if (!_mainCamera) _mainCamera = World::FindComponent<Camera>();
    return _mainCamera;
}

Vec2 Util::GetTouchPosition(Ref<Camera> camera) {
    return (camera ? camera->View() : Camera::MainView()).ScreenToWorld(Input::PointerPosition());
}

bool Util::IsPointerOverUIObject() {
    return !!Ui::Raycast(Input::PointerPosition());
}

Vec2 Util::GetScreenScale() {
    // A 2560 by 1080 screen gives 720 * 2560 / 1080 / 1280, about 1.33; 16:9 gives 1.
    const Vec2 screen = Screen::Size();
    return {RESOLUTION_HEIGHT * screen.x / screen.y / RESOLUTION_WIDTH, 1};
}

void Util::DownloadTexture(std::string url, Callback<Asset<Texture>> downloadResult) {
    const auto report = [downloadResult](bool, const Asset<Texture>& texture) { downloadResult(texture); };
    StartRoutine(TovanWebTextureCache::Instance()->CGetTexture(std::move(url), {this, report}));
}

void Util::DownloadSprite(std::string url, Callback<Asset<Sprite>> downloadResult) {
    // By now a successful download is in the cache, so `GetSprite` answers at once. After a
    // failure it finds nothing there and requests the address once more.
    const auto fetchSprite = [url, downloadResult] {
        TovanWebTextureCache::Instance()->GetSprite(url, downloadResult);
    };
    DownloadTexture(url, {this, fetchSprite});
}

}  // namespace Tovan
