#pragma once

#include "engine/graphics/SpriteView.h"
#include "foundation/input/UserInput.h"
#include "foundation/timing/StockWatchMbr.h"
#include "islands/corythosaurus/germs/CorythosaurusGame1Data.h"
#include "islands/corythosaurus/germs/CorythosaurusGame1_corytho.h"
#include "islands/corythosaurus/germs/CorythosaurusGame1_wenna.h"
#include "kits/rubbing/SketchBook_K.h"
#include "shell/stages/Minigame.h"

/// The first game of the island. The view closes in on the dinosaur, germs wander over it, and each tap sends Wenna
/// with her brush until enough have gone. Then she takes a towel, and the child rubs the muddy crest clean.
class CorythosaurusGame1 : public Minigame {
public:
    Asset<CorythosaurusGame1Data> _gameData;
    /// The picture that the zoom moves and scales.
    Ref<SceneObject> _gameObj;
    Ref<UserInput> bgUserInput;
    /// Where the zoom moves `_gameObj`.
    Ref<SceneObject> _gameMoveEndSpot;
    /// Where on the dinosaur germs may stand.
    std::vector<Ref<Collider>> _germAreaCols;
    Ref<SceneObject> _germParent;
    Ref<CorythosaurusGame1_wenna> _wenna;
    Ref<CorythosaurusGame1_corytho> _corytho;
    /// Where a rub has to begin; its object shows when the towel comes.
    Ref<Collider> _corythoCrestCol;
    Ref<SceneObject> _touchLockObj;
    Ref<SketchBook_K> _sketchBook;
    /// The muddy crest of the germ hunt, which the rub surface replaces.
    Ref<SceneObject> _crestObj;
    /// Pulses at the crest when the child waits; its size is tweened.
    Ref<SpriteView> _guideArrow;

    void UnInitScene() override;
    void OnStartPaint() {}
    void OnPainting();
    void OnEndPaint();
    void OnSuccessPaint();
    void LockTouch() { _touchLockObj->SetActive(true); }
    void UnLockTouch() { _touchLockObj->SetActive(false); }

    // For bots and tests.
    const std::vector<Ref<CorythosaurusGame1_germ>>& Germs() const { return _germList; }
    int Removed() const { return _curAcqGerm; }
    bool IsRubbing() const { return _bStage2Start; }
    bool IsPainting() const { return _isPainting; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    /// None: the rub's arrow comes from the game's own watch, which stands still while a rub goes on.
    void ShowIdleHint() override {}
    void Zoom();
    void StartHunt();
    void MakeGerms();
    void OnTouchGerm(Ref<CorythosaurusGame1_germ> germ);
    void OnDieGerm(Ref<CorythosaurusGame1_germ> germ);
    Routine AfterGerms();
    Routine Stage2();
    Routine Ending();
    void HideArrow();

    Ref<TovanQel::StockWatchMbr> _stockWatch;
    std::vector<Ref<CorythosaurusGame1_germ>> _germList;
    int _curAcqGerm = 0;
    bool _bShowArrow = false;
    bool _bStage2Start = false;
    bool _isPainting = false;
    RoutineHandle cWennaResetPosition;
    int soundDustDefeatCnt = 0;

    // Nothing reads these.
    bool _bGameStart = false;
    bool _bStage1Start = false;

    COMPONENT(CorythosaurusGame1, _gameData, _gameObj, bgUserInput, _gameMoveEndSpot, _germAreaCols, _germParent,
              _wenna, _corytho, _corythoCrestCol, _touchLockObj, _sketchBook, _crestObj, _guideArrow, OnStartPaint,
              OnPainting, OnEndPaint, OnSuccessPaint, LockTouch, UnLockTouch)
};
