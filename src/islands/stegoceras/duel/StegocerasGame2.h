#pragma once

#include <array>

#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/input/UserInput.h"
#include "foundation/widgets/SmoothSlider.h"
#include "islands/stegoceras/duel/StegocerasGame2Data.h"
#include "shell/stages/Minigame.h"
#include "shell/stages/TouchLock.h"

namespace Tovan::Dino::Stegoceras {

class StegocerasGame2_enemy;
class StegocerasGame2_stego;

/// The second game of the island: three friendly head-butting bouts. Each tap on the Stegoceras butts the rival,
/// who butts back once a second; the gauge is the tug of war, and the ridge slides with it. A full gauge sends the
/// rival flying and brings the next.
class StegocerasGame2 : public Minigame {
public:
    Asset<StegocerasGame2Data> _gameData;
    Ref<StegocerasGame2_stego> _stego;
    /// Their objects are named "0", "1" and "2"; shuffled at the start.
    std::vector<Ref<StegocerasGame2_enemy>> enemies;
    Ref<SmoothSlider> _guage;
    /// The hits flash at random points inside these.
    Ref<Collider> stegoDefeatEffectRange;
    Ref<Collider> enemyDefeatEffectRange;
    Ref<SkeletonView> stegoDefeatEffectObj;
    Ref<SkeletonView> enemyDefeatEffectObj;
    /// Slides with the gauge.
    Ref<Transform> _bg;
    Ref<TouchLock> _touchLockImg;
    /// Answers a touch beside the Stegoceras.
    Ref<UserInput> backdrop;
    /// The idle hint's tapping finger, on the Stegoceras.
    Ref<SceneObject> hand;

    void OnAttackEnemy(Ref<StegocerasGame2_stego> stego);
    void OnAttackStego(Ref<StegocerasGame2_enemy> enemy);
    void OnFullCharged();
    void ShowDefeatEffect(Ref<Collider> range, Ref<SkeletonView> effectObj, float scaleValue);

    bool IsPlaying() const { return _bGameStart; }
    int Bout() const { return _curEnemyIdx; }
    Ref<StegocerasGame2_enemy> CurrentEnemy() const { return _curEnemy; }
    int Points() const { return _curPoint; }

private:
    void Start() override;
    void Update() override;
    void ShowIdleHint() override;

    Routine CStartGame();
    Routine CNextGame();
    Routine CEndGame();
    void EnterStego();
    void EnterEnemy();
    void BeginBout();
    /// The bout's N.
    float Steps() const;
    void AddPoints(int points);

    int _curEnemyIdx = -1;
    Ref<StegocerasGame2_enemy> _curEnemy;
    bool _bGameStart = false;
    /// Written to the log only.
    int _curPoint = 0;
    /// The ridge's x at the gauge's middle.
    float _originBgPosX = 640;
    std::array<StegoEnemyInfo, 3> enemyInfos;

    COMPONENT(StegocerasGame2, _gameData, _stego, enemies, _guage, stegoDefeatEffectRange, enemyDefeatEffectRange,
              stegoDefeatEffectObj, enemyDefeatEffectObj, _bg, _touchLockImg, backdrop, hand)
};

}  // namespace Tovan::Dino::Stegoceras
