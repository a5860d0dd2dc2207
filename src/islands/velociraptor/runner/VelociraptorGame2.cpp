/*
 * Runs the game from the raptor's entrance to the finish: taps ask for jumps, each frame scores at
 * most one touched item, and the raptor's callbacks set the speed of the map. Start wires those
 * callbacks and schedules Enter, whose completion starts the map and sets _bGameStart, the flag
 * that gates Update and the idle hint. _curMapSpeed is the speed restored after a boost or a
 * defeat, so the callbacks change the map but leave that field alone. Once the points reach
 * itemMaxPoint, CEnd takes over and clears the flag before its first wait.
 */
#include "islands/velociraptor/runner/VelociraptorGame2.h"

#include "engine/core/Log.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Velocirpator {

namespace {

constexpr float BEFORE_ENTRANCE = 1;
constexpr float GAUGE_FADE_IN = 1;
constexpr float BOOST_SCALE_SECONDS = 0.3f;
/// Past this, the first item taken speeds the map up.
constexpr float SPEED_UP_GAUGE = 0.5f;
/// From the last tap to the spoken hint.
constexpr float IDLE_SECONDS = 8;
/// Once the narration has had its say.
constexpr float BEFORE_HINTS = 4;

constexpr float BEFORE_FINISH = 1;
constexpr float GAUGE_FADE_OUT = 1;
constexpr float ITEM_FADE_OUT = 0.5f;
constexpr float FINISH_X = 512;
constexpr float FINISH_RUN_SECONDS = 1;
constexpr float CHEER_SECONDS = 4;

}  // namespace

void VelociraptorGame2::Start() {
    _raptorInput->onPressed.Listen(this, &VelociraptorGame2::OnTouchRaptor);
    _raptor->OnStartBooster = {this, &VelociraptorGame2::OnStartBooster};
    _raptor->OnEndBooster = {this, &VelociraptorGame2::OnEndBooster};
    _raptor->OnDefeatStart = {this, &VelociraptorGame2::OnDefeatStart};
    _raptor->OnDefeatEnd = {this, &VelociraptorGame2::OnDefeatEnd};
    _curMapSpeed = _gameData->_mapScrollDefaultSpeed;
    // Gathered once, hidden items included, which is why the collision search has to test Active()
    // itself.
    _itemList = _mapScrollManager->object->GetComponentsInChildren<Item>(true);
    _mapScrollManager->OnMapGenerated = {this, &VelociraptorGame2::OnMapGenerated};
    _mapScrollManager->OnMapDestroyed = {this, &VelociraptorGame2::OnMapDestroyed};
    // The raptor's entrance takes its distance over its speed; play begins when it is in.
    const float entrance = std::abs(_gameData->_raptorEnterEndPosX - _gameData->_raptorEnterStartPosX) /
                           std::max(_gameData->_raptorEnterMoveSpeed, 1.f);
    // An entrance of 600 units at 300 a second takes 2 s, so the idle entry is due at 1 + 2 + 4 =
    // 7 s. The floor of 1 on the speed keeps a zero in the data from dividing.
    Open({.steps = {{BEFORE_ENTRANCE, {this, &VelociraptorGame2::Enter}}},
          .idle = {{.at = BEFORE_ENTRANCE + entrance + BEFORE_HINTS, .seconds = IDLE_SECONDS}}});
}

void VelociraptorGame2::Enter() {
    _raptor->IntroEnter({this, [this] {
                             Extensions::PlaySoundEffect(soundScData, "narr");
                             _mapScrollManager->StartScrollMap(_curMapSpeed);
                             _bGameStart = true;
                             FadeInUi(_guage->object, GAUGE_FADE_IN);
                         }});
}

void VelociraptorGame2::ShowIdleHint() {
    // False before the entrance is over and again once the ending starts, so no hint is spoken at
    // either time.
    if (!_bGameStart) return;
    idleHint.Speak();
    if (tapHint) tapHint->SetActive(true);
}

void VelociraptorGame2::OnTouchRaptor(const UserInputEventData& touch) {
    Log::Info("touch event");
    // Read before the request, because afterwards a new jump and one already under way look the
    // same. The mark appears if the raptor was in the air already, or if the request did not make
    // it jump.
    const bool wasJumping = _raptor->IsJumping();
    _raptor->SetState(ERaptorState::Jump);
    if (wasJumping || !_raptor->IsJumping()) ShowTapMark(touch);
    if (tapHint) tapHint->SetActive(false);
    idleHint.StopSpeaking();
    idleHint.Restart();
}

void VelociraptorGame2::OnMapGenerated(Ref<SceneObject> variant) {
    if (!variant) return;
    for (const Ref<Item>& item : variant->GetComponentsInChildren<Item>(true)) item->InitItem();
}

void VelociraptorGame2::OnMapDestroyed(Ref<SceneObject> variant) {
    for (const Ref<Item>& item : variant->GetComponentsInChildren<Item>(true)) item->UnInitItem();
}

void VelociraptorGame2::Update() {
    if (!_bGameStart) return;
    if (const Ref<Item> item = GetCollisionRaptorWithItemsOrNull()) PlayRaptorActionWithItem(item);
}

// Compares bounding rectangles, not exact shapes, and returns the first match in list order. When
// two items are touched at once, the second waits for a later frame, by which time the first is
// marked dead and skipped.
Ref<Item> VelociraptorGame2::GetCollisionRaptorWithItemsOrNull() const {
    const Ref<Collider> raptor = _raptor->ItemCheckCollider();
    if (!raptor) return nullptr;
    const Rect bounds = raptor->Bounds();
    for (const Ref<Item>& item : _itemList) {
        if (!item->Active() || item->Die() || !item->Collider()) continue;
        if (item->Collider()->Bounds().Intersects(bounds)) return item;
    }
    return nullptr;
}

void VelociraptorGame2::PlayRaptorActionWithItem(Ref<Item> item) {
    // Marked first, since the item may still overlap the raptor on the next frame while it fades
    // or flies out, and would otherwise be scored again.
    item->SetDie(true);
    const Vec2 at = item->Look()->Position();
    if (item->ItemType() == EItemType::Positive) {
        item->PlayFadeOut();
        const bool isBig = item->PositiveType() == EItemPositiveType::BigBeef;
        AddPoints(isBig ? _gameData->itemBigBeefPoint : _gameData->itemBeefPoint);
        const Ref<SceneObject> stars = isBig ? TovanEffect::instance()->ShowBigBling(at, true, 100, 1, 0, 1)
                                             : TovanEffect::instance()->ShowBling(at, true, 100, 1, 0, 1);
        if (stars) stars->SetParent(_mapScrollManager->object);
        _raptor->EnterState(isBig ? ERaptorState::Boost : ERaptorState::Eat);
    } else {
        // A boost changes only how the item leaves; the defeat state is asked for below in either
        // case.
        if (_raptor->Booster()) {
            item->PlayFlyOut();
        } else {
            item->PlayFadeOut();
        }
        switch (item->NegatvieType()) {
            case EItemNegativeType::Bomb:
                _raptor->EnterState(ERaptorState::DefeatBurnOut);
                break;
            case EItemNegativeType::Stone:
                _raptor->EnterState(ERaptorState::Defeat);
                break;
            // Bananas come here, as does any value without a case of its own.
            default:
                _raptor->EnterState(ERaptorState::DefeatFallDown);
        }
    }
    // Only the stored speed changes here; the map gets it the next time a callback passes
    // _curMapSpeed on. The comparison with the default makes this happen once, and a gauge that
    // later drops below half does not undo it.
    if (_guage->Value() > SPEED_UP_GAUGE && _curMapSpeed == _gameData->_mapScrollDefaultSpeed) {
        _curMapSpeed = _gameData->_mapScrollUpSpeed;
    }
    if (curPoint >= _gameData->itemMaxPoint) StartEnding(CEnd());
}

void VelociraptorGame2::AddPoints(float points) {
    curPoint += points;
    Log::Info("current point :: {}", curPoint);
    // The gauge moves by a share of the goal: 2 points towards a goal of 10 add 0.2.
    _guage->AddProgress(points / Goal());
}

void VelociraptorGame2::OnStartBooster() {
    Extensions::PlaySoundEffect(soundScData, "bigmeat");
    // The product is not stored, so OnEndBooster can return to the plain speed: 400 with a ratio
    // of 1.5 runs at 600, then at 400 again.
    _mapScrollManager->ChanageMapSpeed(_curMapSpeed * _gameData->_mapScrollBoostSpeedRatio);
    Animate(_raptor->object).Scale(_gameData->_raptorEndScaleOnBooster).Over(BOOST_SCALE_SECONDS);
}

void VelociraptorGame2::OnEndBooster() {
    _mapScrollManager->ChanageMapSpeed(_curMapSpeed);
    Animate(_raptor->object).Scale(1).Over(BOOST_SCALE_SECONDS);
}

void VelociraptorGame2::OnDefeatStart() {
    // A stumble costs one point but never takes the total below 0: 0.5 becomes 0. The map then
    // stands still until OnDefeatEnd.
    curPoint = std::max(curPoint - 1, 0.f);
    Log::Info("current point :: {}", curPoint);
    _guage->AddProgress(-1 / Goal());
    _mapScrollManager->ChanageMapSpeed(0);
}

void VelociraptorGame2::OnDefeatEnd() {
    _mapScrollManager->ChanageMapSpeed(_curMapSpeed);
}

// Waits in turn for a short pause, for the finish to scroll into place and for the cheer, then
// clears the game. Clearing the flag first keeps Update from scoring further items and starting a
// second ending.
Routine VelociraptorGame2::CEnd() {
    _bGameStart = false;
    if (tapHint) tapHint->SetActive(false);
    _raptor->EndGame();
    const Ref<SceneObject> end = _mapScrollManager->EndScrollMap();
    co_await Seconds(BEFORE_FINISH);

    _mapScrollManager->ChanageMapSpeed(_gameData->_mapScrollEndingSpeed);
    FadeOutUi(_guage->object, GAUGE_FADE_OUT);
    for (const Ref<Item>& item : _itemList) {
        if (item->Look()) QelUtils::FadeChildren(item->Look(), 0, ITEM_FADE_OUT);
        item->SetActiveItem(false);
    }
    // This product goes only to the log; where the map stops is decided by mapStopSpot below.
    Log::Info("stop Pos :: {}", gamePanel->LocalScale().x * -FINISH_X);
    // The finish must be active as well as left of the spot, so the position of a piece not yet
    // shown cannot end the wait early.
    co_await Until([this, end] { return end->IsActive() && end->Position().x < mapStopSpot->Position().x; });

    _mapScrollManager->StopScrollMap();
    Animate(_raptor->object).LocalX(FINISH_X).Over(FINISH_RUN_SECONDS).OnComplete(this, [this] {
        Extensions::PlaySoundEffect(soundScData, "ending");
        _raptor->EnterState(ERaptorState::Ending);
        Extensions::PlaySoundEffect(soundScData, "firework");
        _endingEffectObj->SetActive(true);
    });
    // Counted from the start of the run, not from its end: after the 1 s run about 3 s remain for
    // the cheer.
    co_await Seconds(CHEER_SECONDS);
    Clear();
}

}  // namespace Tovan::Dino::Velocirpator
