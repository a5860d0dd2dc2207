#pragma once

#include "foundation/input/UserInput.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1Data.h"
#include "shell/stages/Minigame.h"

class SpriteView;
namespace TovanQel {
class StockWatchMbr;
}
class TherizinosaurusGame1_Therizino;
class TherizinosaurusGame1_stage;
class TherizinosaurusGame1_tubalo;

/// The first game of the island: the hurt dinosaur is tended in three stages, with Tubalo holding up each tool.
/// A press on the background calls Tubalo to the finger.
class TherizinosaurusGame1 : public Minigame {
public:
    Asset<TherizinosaurusGame1Data> _gameData;
    Ref<UserInput> _bgUserInput;
    Ref<TherizinosaurusGame1_tubalo> _tubalo;
    Ref<TherizinosaurusGame1_stage> _stage;
    /// Of an arrow hint that nothing starts.
    Ref<SpriteView> _arrowSPr;

    void OnPressBackground(const UserInputEventData& touch);
    void OnReleaseBackground(const UserInputEventData& touch);
    void OnGameEnd() { Clear(); }
    /// Keeps Tubalo clear of the screen's edges.
    Vec2 GetSafeAreaPosition(Vec2 position) const;
    void StartArrowAni();
    void CachingGameData() {}

    bool IsStarted() const { return _gameStart; }
    bool IsShowGuidePlay() const { return _isShowGuidePlay; }

private:
    void Start() override;
    void Update() override;
    void BeginPlay();
    void ShowIdleHint() override;

    static constexpr float ARROW_HEIGHT = 85;

    Ref<TovanQel::StockWatchMbr> _stockWatch;
    bool _gameStart = false;
    /// The hint comes once at most.
    bool _isShowGuidePlay = false;

    // Nothing reads this.
    Ref<TherizinosaurusGame1_Therizino> _therizino;

    COMPONENT(TherizinosaurusGame1, _gameData, _bgUserInput, _therizino, _tubalo, _stage, _arrowSPr, OnPressBackground,
              OnReleaseBackground, OnGameEnd, StartArrowAni, CachingGameData)
};
