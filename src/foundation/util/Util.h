#pragma once

#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "foundation/core/Singleton.h"
#include "foundation/data/CSVReader.h"
#include "foundation/util/ActorTools.h"
#include "foundation/util/BackKeys.h"
#include "foundation/util/Blind.h"
#include "foundation/util/HitTests.h"
#include "foundation/util/PlayTime.h"
#include "foundation/util/TextureTools.h"

class Camera;

namespace Tovan {

/// What the whole game shares: language, pause, screen fades and the touch position. Its bases add the play-time
/// records, the back key's stack, and tools for hit tests, actors and textures.
class Util : public Singleton<Util>,
             public PlayTime,
             public BackKeys,
             public HitTests,
             public ActorTools,
             public TextureTools {
public:
    static constexpr int RESOLUTION_WIDTH = 1280;
    static constexpr int RESOLUTION_HEIGHT = 720;

    /// Columns of the popup text table, by their names.
    enum class POPUP_TEXT { Setting = 3, ReturnMainScene, ExitGame, InternetFail, Update };
    /// Button labels: the Korean row of the column "COMMON". The English row is the next.
    enum class POPUP_COMMON { YES = 0, NO = 2, Confirm = 4 };

    /// The player is leaving the island for the main scene, which clears it.
    bool isEnd = false;
    /// The running show of the ending card.
    RoutineHandle cShowED;

    bool isKorean() const { return _isKorean; }
    /// 0 for Korean, 1 for any other language.
    int language() const { return _isKorean ? 0 : 1; }
    /// "Korean", or any other name for English. It is stored for the next start.
    void SetLanguage(std::string_view changeLang);

    const std::vector<CSVReader::Row>& popupTextDictionary() const { return _popupTextDictionary; }
    /// In the current language. A text that the table lacks logs an error and is empty.
    std::string PopupText(POPUP_TEXT column) const;
    std::string PopupText(POPUP_COMMON label) const;

    bool isPause() const { return _isPause; }
    /// Stops game time, effects and music. Pauses do not nest: one `ResumeAll` ends them all.
    void PauseAll();
    /// Goes back to the time scale from before the first pause; without a pause the time scale stays.
    void ResumeAll();

    /// Only while a fade really runs. Buttons and the back key rest meanwhile. A fade that a pause holds still does not
    /// count, or nothing could lift a pause that began in the frame in which the fade did.
    bool isFading() const { return _blind.IsFading() && !_isPause; }
    /// To black, and from black. Each replaces a running fade, whose action is then dropped.
    void FadeOut(float fadeTime = 1, Action action = {}) { _blind.FadeTo(1, fadeTime, std::move(action)); }
    void FadeIn(float fadeTime = 1, Action action = {}) { _blind.FadeTo(0, fadeTime, std::move(action)); }
    void FadeOutIn(float fadeTime = 1, float waitTime = 0, Action darkAction = {}, Action endAction = {});
    /// Clears (true) or darkens (false) the screen at once.
    void SetBlindWhite(bool isWhite) { _blind.SetAlpha(isWhite ? 0 : 1); }
    /// Made on first use in each scene, and black at first.
    Ref<Image> GetBlackImg() { return _blind.GetImage(); }
    /// See `FadeObjParent`.
    void SetFadeParent(Ref<Transform> parent) { _blind.SetParent(parent); }

    /// Empty in a scene without a camera.
    Ref<Camera> mainCamera();
    /// The mouse or first finger, in world units.
    Vec2 GetTouchPosition() { return GetTouchPosition(mainCamera()); }
    static Vec2 GetTouchPosition(Ref<Camera> camera);
    Vec2 GetTouchLocalPosition(Ref<Transform> parent) { return parent->InverseTransformPoint(GetTouchPosition()); }
    static bool IsPointerOverUIObject();
    static Vec2 GetDesignSize() { return {RESOLUTION_WIDTH, RESOLUTION_HEIGHT}; }
    /// In x, how much wider than 16:9 the screen is; y is 1.
    static Vec2 GetScreenScale();

    /// Swaps random pairs, as many as there are items. `Extensions::Shuffle` is the even one.
    template <class List>
    static void ShuffleArray(List& list) {
        const int count = static_cast<int>(list.size());
        for (int pass = 0; pass < count; ++pass) {
            const int first = Random::Range(0, count);
            std::swap(list[first], list[Random::Range(0, count)]);
        }
    }

    /// These answer with none after a failure, and at once for an empty address.
    void DownloadTexture(std::string url, Callback<Asset<Texture>> downloadResult);
    void DownloadSprite(std::string url, Callback<Asset<Sprite>> downloadResult);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;

private:
    std::string PopupText(int row, const std::string& column) const;
    Routine FadeOutThenIn(float fadeTime, float waitTime, Action darkAction, Action endAction);

    bool _isKorean = false;
    std::vector<CSVReader::Row> _popupTextDictionary;
    bool _isPause = false;
    float prevTimeScaleValue = 1;
    Blind _blind;
    Ref<Camera> _mainCamera;

    COMPONENT(Util)
};

}  // namespace Tovan
