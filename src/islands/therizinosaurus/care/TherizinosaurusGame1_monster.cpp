/*
 * Moves one germ about its area and counts the wipes that finish it. Start places it and begins a
 * routine that glides to random points with pauses between; an accepted release fades it, and the
 * second also ends the wandering. The routine and the touch handler meet in _bDie, while _bAction
 * holds touches off during a fade. The stage learns of wipes through onTouch1 and onTouch2.
 */
#include "islands/therizinosaurus/care/TherizinosaurusGame1_monster.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "islands/therizinosaurus/TherizinosaurusConst.h"

using namespace Tovan;
using namespace TovanUtilsQel;

namespace {

/// Draws of a random point before the area's middle is taken instead.
constexpr int MOST_DRAWS = 200;

}  // namespace

void TherizinosaurusGame1_monster::Start() {
    _userInput->onReleased.Listen(this, &TherizinosaurusGame1_monster::OnTouchMonster);
    SetRandomTransform();
    // A random first wait keeps germs that are switched on together from setting off in step.
    StartRoutine(WaitAndMove(Random::Range(0.f, _gameData->_monsterMoveDelayDeviation)));
}

void TherizinosaurusGame1_monster::SetRandomTransform() {
    const float deviation = _gameData->_monsterRanAngleDeviation;
    object->SetLocalRotation(Random::Range(-deviation, deviation));
    const Vec2 at = RandomPointInArea();
    Log::Info("ran Pos :: ({}, {})", at.x, at.y);
    object->SetPosition(at);
}

Vec2 TherizinosaurusGame1_monster::RandomPointInArea() const {
    // Tries points over the whole screen until one falls inside. An area covering a quarter of it
    // takes about four draws; the limit keeps an area off the screen from looping without end.
    for (int draw = 0; draw < MOST_DRAWS; ++draw) {
        const Vec2 point(Random::Range(0.f, 1280.f), Random::Range(0.f, 720.f));
        if (_monsterArea->OverlapPoint(point)) return point;
    }
    return _monsterArea->Bounds().Center();
}

Routine TherizinosaurusGame1_monster::MoveRandom() {
    while (!_bDie) {
        const Vec2 target = RandomPointInArea();
        const float ratio = _gameData->_monsterMoveSpeedDeviationRatio;
        // At speed 100 and ratio 0.2 this gives 80 to 120, so 240 units take 2 to 3 seconds. The
        // floor of 1 keeps the division below from meeting zero or a negative speed.
        const float speed = std::max(_gameData->_monsterMoveSpeed * Random::Range(1 - ratio, 1 + ratio), 1.f);
        const float seconds = glm::distance(object->Position(), target) / speed;
        // Set before the tween, so that a completion, however soon, is not overwritten.
        _isMoving = true;
        Animate(object).Position(target).Over(seconds).Id(TweenId(this)).OnComplete(this, [this] {
            _isMoving = false;
        });
        // Watching _bDie too lets the routine end without relying on the killed tween to call
        // OnComplete.
        co_await Until([this] { return !_isMoving || _bDie; });
        if (_bDie) break;
        co_await Seconds(_gameData->_monsterMoveDelay + Random::Range(0.f, _gameData->_monsterMoveDelayDeviation));
    }
}

Routine TherizinosaurusGame1_monster::WaitAndMove(float seconds) {
    co_await Seconds(seconds);
    co_await MoveRandom();
}

void TherizinosaurusGame1_monster::StopMove() {
    Tweens::Kill(TweenId(this));
}

void TherizinosaurusGame1_monster::PlayDieAni() {
    _skelAni->PlayOnceThenLoop(TherizinosaurusConst::GAME1_MONSTER_ANI_NAME_DIE,
                               TherizinosaurusConst::GAME1_MONSTER_ANI_NAME_IDLE);
}

void TherizinosaurusGame1_monster::OnTouchMonster(const UserInputEventData& touch) {
    if (_bDie || _bAction) return;
    _bAction = true;
    ++_curTouchCnt;
    PlayDieAni();
    const Vec2 at = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition;
    const Ref<TherizinosaurusGame1_monster> self(this);
    if (_curTouchCnt >= 2) {
        _bDie = true;
        // _bDie is already set, so the wandering loop leaves rather than choosing another target.
        StopMove();
        onTouch2(self);
        TovanEffect::instance()->ShowBling(at, true, 100, 1, 0, 1);
        // Listeners have been told before the fade, so the stage can move on while the last germ
        // is still vanishing.
        QelUtils::FadeChildren(_skelAni->object, _gameData->_monsterTouch2FadeOutValue,
                               _gameData->_monsterTouch2FadeOutDuration, {this, [this] {
                                                                              _bAction = false;
                                                                              object->SetActive(false);
                                                                          }});
        return;
    }
    onTouch1(self);
    TovanEffect::instance()->ShowEffect(at);
    QelUtils::FadeChildren(_skelAni->object, _gameData->_monsterTouch1FadeOutValue,
                           _gameData->_monsterTouch1FadeOutDuration, {this, [this] { _bAction = false; }});
}
