/*
 * Runs the round from the opening narration to the win. `Start` fills the pool and hands the
 * timetable to `Open`; after that the tree's timer drops items while `Update` compares the
 * gallimimus's mouth with each item in use. A catch sets off both animals, changes the points and
 * the gauge, may restart the tree at a new interval, and at the top score starts `EndGame`.
 * `_bGameStart` gates both catching and the idle hint, and holds only from `PLAY_AT` until
 * `EndGame` begins.
 */
#include "islands/gallimimus/catching/GallimimusGame1.h"

#include "engine/core/Log.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/pool/TovanObjectPool.h"
#include "foundation/timing/TimerMbr.h"
#include "islands/gallimimus/catching/GallimimusGame1_gallimi.h"
#include "islands/gallimimus/catching/GallimimusGame1_item.h"
#include "islands/gallimimus/catching/GallimimusGame1_ottu.h"
#include "islands/gallimimus/catching/GallimimusGame1_tree.h"

using namespace TovanQel;
using namespace TovanUtilsQel;

namespace Tovan::Dino::Gallimimus {

void GallimimusGame1::Start() {
    _treeTimer = QelUtils::GenerateTimerObj("TreeTimer", object);
    _treeTimer->OnIntervalAction.Listen(this, &GallimimusGame1::OnTimerIntervalAction);
    _treeTimer->Init();
    _treeInterval = _gameData->_treeShakeInterval;

    _itemPool = QelUtils::GenerateObjectPool(object, "itmeObjectPool");
    _itemPool->Init(_itemPrf.Top()->object, _itemGenSpot, _itemPoolSize);
    _itemObjList = _itemPool->PoolList();
    // Items read their draw weights and fall speeds from this as soon as they are shown, so it
    // must be set before the tree's first shake.
    for (const Ref<SceneObject>& item : _itemObjList) item->GetComponent<GallimimusGame1_item>()->_gameData = _gameData;

    _gallimi->OnInputTouch = {this, &GallimimusGame1::OnGallimiTouch};
    // The ring shows the child where the gallimimus is off to.
    _gallimi->_input->onPressed.Listen(this, &GallimimusGame1::ShowTapMark);
    Open({.controls = {_guage->object},
          .controlsAt = NARRATION_AT,
          .steps = {{NARRATION_AT, {this, &GallimimusGame1::StartTree}},
                    {PLAY_AT, {this, [this] { _bGameStart = true; }}}},
          .lines = {{.key = "narr_intro", .at = NARRATION_AT}},
          .idle = {{.at = PLAY_AT, .seconds = _gameData->_gameNoActionDelay}}});
}

void GallimimusGame1::StartTree() {
    // The first shake is due about 3 s after the start, while catching opens at 6 s. Items that
    // meet the mouth in between fall on past it.
    _treeTimer->StartInterval(TREE_DELAY, _gameData->_treeShakeInterval, _gameData->_treeShakeDevication);
}

void GallimimusGame1::OnTimerIntervalAction(float /*tick*/, int /*idx*/) {
    Extensions::PlaySoundEffect(soundScData, "shake");
    _tree->PlayLeafAni();
    DropItem();
}

void GallimimusGame1::DropItem() {
    _itemPool->ShowPoolObject();
}

void GallimimusGame1::Update() {
    if (!_bGameStart) return;
    CatchItems();
}

void GallimimusGame1::CatchItems() {
    for (const Ref<SceneObject>& holder : _itemObjList) {
        const Ref<GallimimusGame1_item> item = holder->GetComponent<GallimimusGame1_item>();
        // A catch makes the gallimimus busy at once, so when two items overlap the mouth in one
        // frame only the first in the list counts. A dying item can still be in use while it fades
        // or blows up, hence the separate test.
        if (!item->IsUse() || _gallimi->IsEatting() || item->IsDie()) continue;
        if (!item->_itemCol->Bounds().Intersects(_gallimi->_itemCol->Bounds())) continue;
        Catch(item);
        // The end may have begun with this catch.
        if (!_bGameStart) return;
    }
}

void GallimimusGame1::Catch(Ref<GallimimusGame1_item> item) {
    switch (item->ItemType()) {
        case GallimimusGame1_itemType::Postivie:
            Extensions::PlaySoundEffect(soundScData, "eat", 0, true);
            _gallimi->PlayEatAction();
            _ottu->PlayShortHappyAction();
            AddPoint(_gameData->_positiveItemPoint);
            // Needs the item's position, which `DieAction` resets when it hides a fruit. That is
            // why the item is put away only after the switch, once its type and place have been
            // used.
            TovanEffect::instance()->ShowBling(item->object->Position(), true, 100, 1, 0, 1);
            SpeedUpByPoints();
            break;
        case GallimimusGame1_itemType::Negative:
            Extensions::PlaySoundEffect(soundScData, "rotten");
            _ottu->PlaySadAction();
            _gallimi->PlaySpitAction();
            AddPoint(_gameData->_negativeItemPoint);
            break;
        case GallimimusGame1_itemType::Bomb:
            Extensions::PlaySoundEffect(soundScData, "bomb");
            _ottu->PlaySadAction();
            _gallimi->PlayDefeatAction();
            AddPoint(_gameData->_bombItemPoint);
            break;
        default:
            return;
    }
    item->DieAction();
    Log::Info("points {}", _curAcqPoint);
    // For a positive `_maxScore` equality is enough, because `AddPoint` clamps the points there:
    // 19 + 3 with a top score of 20 gives 20.
    if (_curAcqPoint == _gameData->_maxScore) StartEnding(EndGame());
}

void GallimimusGame1::AddPoint(int change) {
    const int maxScore = std::max(_gameData->_maxScore, 1);
    const int old = _curAcqPoint;
    _curAcqPoint = std::clamp(old + change, 0, maxScore);
    // The gauge moves by the change that was really made, not by the one asked for. With 1 point,
    // a loss of 3 and a top score of 20, the points go to 0 and the gauge drops by 1/20, so the
    // two stay in step.
    _guage->AddProgress(static_cast<float>(_curAcqPoint - old) / maxScore);
    if (_guage->Value() <= SPEED_UP_GAUGE || _speedUp) return;
    // Happens once a round: the flag stays set even if the gauge later falls below the threshold
    // and climbs past it again.
    _speedUp = true;
    _treeInterval -= SPEED_UP_SECONDS;
    RestartTree(SPEED_UP_DELAY, _treeInterval, _gameData->_treeShakeDevication);
}

// Both ratios apply to the interval in the data, not to the current one: 2 s becomes 1.4 s at 10
// points and 0.8 s at 15. It runs after `AddPoint`, so if one catch sets off both speed-ups, this
// restart is the one that lasts.
void GallimimusGame1::SpeedUpByPoints() {
    const GallimimusGame1Data& data = *_gameData;
    if (_curAcqPoint == FIRST_POINT_SPEED_UP) {
        RestartTree(POINT_SPEED_UP_DELAY, data._treeShakeInterval * FIRST_POINT_SPEED_UP_RATIO,
                    data._treeShakeDevication * FIRST_POINT_SPEED_UP_RATIO);
    } else if (_curAcqPoint == SECOND_POINT_SPEED_UP) {
        RestartTree(POINT_SPEED_UP_DELAY, data._treeShakeInterval * SECOND_POINT_SPEED_UP_RATIO,
                    data._treeShakeDevication * SECOND_POINT_SPEED_UP_RATIO);
    }
}

void GallimimusGame1::RestartTree(float delay, float interval, float deviation) {
    _treeTimer->Stop();
    _treeTimer->StartInterval(delay, interval, deviation);
}

void GallimimusGame1::OnGallimiTouch(Ref<GallimimusGame1_gallimi> /*gallimi*/) {
    // Only touches that the gallimimus accepts get here, so tapping while it is busy does not put
    // off the idle hint.
    idleHint.StopSpeaking();
    idleHint.Restart();
    if (tapHint) tapHint->SetActive(false);
    _ottu->UnSetVictory();
}

void GallimimusGame1::ShowIdleHint() {
    // `Victory` means that the hint is already showing, so it is not spoken again until a touch
    // has ended it.
    if (!_bGameStart || _gallimi->Victory()) return;
    _gallimi->SetVictory();
    _ottu->SetVictory();
    idleHint.Speak();
    if (!tapHint) return;
    const float x = _gallimi->headPivot->Position().x;
    // 640 is the middle of the 1280-wide screen. At x = 300 the hand goes to 560, at x = 900 to
    // 640, so it always points inwards.
    const float towards = x < 640 ? HINT_OFFSET_X : -HINT_OFFSET_X;
    tapHint->SetPosition({x + towards, tapHint->Position().y});
    tapHint->SetActive(true);
}

void GallimimusGame1::UnInitScene() {
    _guage->object->SetActive(false);
}

Routine GallimimusGame1::EndGame() {
    // Cleared first, so that `CatchItems` leaves its loop after the winning catch and no idle hint
    // starts during the ending.
    _bGameStart = false;
    _treeTimer->Stop();
    if (tapHint) tapHint->SetActive(false);
    FadeOutUi(_guage->object);
    for (const Ref<SceneObject>& holder : _itemObjList) holder->GetComponent<GallimimusGame1_item>()->ForceDie();
    // This only refuses further touches; the winning catch has already stopped any run.
    _gallimi->MoveStop();
    co_await Seconds(BEFORE_JOY);
    TovanEffect::instance()->ShowTwinkle(true);
    Extensions::PlaySoundEffect(soundScData, "laugh");
    _gallimi->PlayHappyAction();
    _ottu->PlayHappyAction();
    co_await Seconds(JOY_SECONDS);
    Clear();
}

}  // namespace Tovan::Dino::Gallimimus
