/*
 * Moves the hunter and feeds it, lets Drisk cheer and raises the stones. Each run across the
 * ground goes through MoveToTouch, which replaces the run before it, and ends in EndRun, which
 * hands on to the caller's callback; a run to a lizard uses that callback to check the lizard
 * again and eat it. While the hunter eats, canMove is false and a ground press gets only a mark,
 * until Digest sets it back. A stone hides in Start and comes up in Show, which needs the height
 * that Start kept.
 */
#include "islands/compsognathus/hunt/Actors.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/graphics/SpriteView.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "islands/compsognathus/CompsognathusConst.h"
#include "islands/compsognathus/hunt/Lizard.h"

using namespace Tovan;

namespace Tovan::Dino::Compsognathus::Game3 {

namespace {

/// The hunter stops this far from a lizard, on the side it comes from.
constexpr float LIZARD_OFFSET = 100;
constexpr float TAP_MARK_SCALE = 0.8f;
constexpr float RISE_SECONDS = 2;

}  // namespace

void Compsog::Start() {
    sortingGp = GetComponent<SortingGroup>();
    for (const Ref<UserInput>& ground : groundUserInputs) ground->onPressed.Listen(this, &Compsog::OnPressGround);
    bgUserInput->onPressed.Listen(this, &Compsog::OnPressBg);
    PlayAni(CompsognathusConst::GAME3_COMPSOG_ANI_IDLE, false);
    canMove = true;
}

void Compsog::LateUpdate() {
    // A higher y gives a smaller order, so whoever stands lower is drawn in front: y 200 gives 100
    // more than y 300. Lizards use the same formula, so both sort together.
    if (sortingGp) sortingGp->order = Util::RESOLUTION_HEIGHT - static_cast<int>(std::nearbyint(object->Position().y));
}

void Compsog::OnPressGround(const UserInputEventData& touch) {
    if (isLockAction) return;
    Log::Info("touch ground");
    // Raised before the canMove check, so listeners also hear of a press made during a meal.
    OnTouch(Ref<Compsog>(this));
    const Vec2 at = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition;
    if (!canMove) {
        // Busy eating: the touch is still answered, with the small mark of a touch that does nothing.
        Log::Info("cant' move");
        return MarkTouch(at);
    }
    TovanEffect::instance()->ShowEffect(at);
    MoveToTouch(at, {}, false);
}

void Compsog::OnPressBg(const UserInputEventData& touch) {
    if (isLockAction) return;
    Log::Info("touch background");
    OnTouch(Ref<Compsog>(this));
    MarkTouch(PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition);
}

void Compsog::MarkTouch(Vec2 at) {
    TovanEffect::instance()->ShowEffectNoStar(at, TAP_MARK_SCALE);
    SoundController::PlayCommonSound(CommonSound::eff_click);
}

void Compsog::MoveToTouch(Vec2 pos, Action moveEndCallback, bool isOffset) {
    // Both the old tween and its sound have to go first: the index is overwritten below, and the
    // old sound could then no longer be stopped.
    Tweens::Kill(TWEEN_ID_MOVE);
    if (soundMoveIdx != -1) SoundManager::instance()->StopEffect(soundMoveIdx);
    const Vec2 from = object->Position();
    const bool isRight = pos.x > from.x;
    object->SetLocalScale(isRight ? Vec2(-1, 1) : Vec2(1, 1));
    // Going from x 100 to a lizard at 500 it stops at 400; from 450 it backs away to 400, still
    // facing right.
    if (isOffset) pos.x += isRight ? -LIZARD_OFFSET : LIZARD_OFFSET;
    const float seconds = glm::distance(from, pos) / CompsognathusConst::COMPSOG_MOVE_SPEED;
    soundMoveIdx = Extensions::PlaySoundEffect(soundScData, "walk", 0, false, true);
    PlayAni(CompsognathusConst::GAME3_COMPSOG_ANI_RUN, false);
    moveTween = Animate(object).Position(pos).Over(seconds).Id(TWEEN_ID_MOVE).OnComplete(this, [this, moveEndCallback] {
        EndRun(moveEndCallback);
    });
}

void Compsog::EndRun(Action then) {
    SoundManager::instance()->StopEffect(soundMoveIdx);
    soundMoveIdx = -1;
    PlayAni(CompsognathusConst::GAME3_COMPSOG_ANI_IDLE, false);
    // Comes last: the callback may start the eat animation or another run, which the idle
    // animation and the cleared sound index would otherwise overwrite.
    then();
}

void Compsog::MoveToLizard(Ref<Lizard> lizard, Action eatCallback, Action eattenEndCallback) {
    // Aims at where the lizard stands now and does not follow it; one that is no longer frozen on
    // arrival is left alone.
    MoveToTouch(lizard->object->Position(),
                {this,
                 [this, lizard, eatCallback, eattenEndCallback] {
                     // The lizard may have been caught on the way, or gone: it is caught once.
                     if (!lizard || !lizard->Alive() || lizard->IsBeingEatten() || !lizard->IsFrozon()) return;
                     eatCallback();
                     EatLizard();
                     lizard->EattenByCompsog(mouthTr, eattenEndCallback);
                 }},
                true);
}

void Compsog::EatLizard() {
    // OnPressGround looks at this flag, but MoveToTouch itself does not, so other callers have to
    // ask CanMove.
    canMove = false;
    Extensions::PlaySoundEffect(soundScData, "eat", 0, true);
    PlayAni(CompsognathusConst::GAME3_COMPSOG_ANI_EAT, true, CompsognathusConst::GAME3_COMPSOG_ANI_IDLE);
    // Free again after the meal, also if a run cuts the meal short.
    const Ref<TrackEntry> meal = SkelAni()->Current();
    StartRoutine(Digest(meal ? meal->Duration() : 0));
}

Routine Compsog::Digest(float seconds) {
    co_await Seconds(seconds);
    canMove = true;
}

void Compsog::PlayVcitroyAction() {
    PlayAni(CompsognathusConst::GAME3_COMPSOG_ANI_ANGRY, false);
}

void Compsog::PlayRunAction() {
    PlayAni(CompsognathusConst::GAME3_COMPSOG_ANI_RUN, false);
}

void Compsog::PlayHappyAction() {
    PlayAni(CompsognathusConst::GAME3_COMPSOG_ANI_HAPPY, false);
}

void Drisk::PlayIdleAction() {
    PlayAni(CompsognathusConst::GAME3_DRISK_ANI_IDLE, false);
}

void Drisk::PlayVcitroyAction() {
    // Stays set through the other animations, until SetVictory clears it.
    _victory = true;
    PlayAni(CompsognathusConst::GAME3_DRISK_ANI_VICTORY, false);
}

void Drisk::PlayHappyShortAction() {
    PlayAni(CompsognathusConst::GAME3_DRISK_ANI_HAPPY_SHORT, true, CompsognathusConst::GAME3_DRISK_ANI_IDLE);
}

void Drisk::PlayHappyAction() {
    PlayAni(CompsognathusConst::GAME3_DRISK_ANI_HAPPY, false);
}

void Stone::Start() {
    _collider = GetComponent<Collider>();
    _respawnSpot = respawnSpot;
    // Kept before the picture is lowered: with a height of 200 and a picture 150 tall it waits at
    // 50, and Show brings it back to 200.
    stoneSprPosY = stoneSprTr->Position().y;
    // It waits below the ground, as deep as it is tall, until it rises.
    if (const Ref<SpriteView> picture = stoneSprTr->AsObject()->GetComponent<SpriteView>()) {
        stoneSprTr->SetY(stoneSprPosY - Extensions::GetSpriteSize(picture).y);
    }
    stoneSprTr->AsObject()->SetActive(false);
}

void Stone::Show() {
    _active = true;
    isShowing = true;
    const Ref<SceneObject> picture = stoneSprTr->AsObject();
    picture->SetActive(true);
    Extensions::FadeChildren(picture, 0, 0);
    // isShowing, and with it IsCanCollison, holds only while the stone rises; Active stays true
    // afterwards.
    Animate(stoneSprTr).Y(stoneSprPosY).Over(RISE_SECONDS).OnComplete(this, [this] { isShowing = false; });
    Extensions::FadeChildren(picture, 1, RISE_SECONDS);
}

void Stone::PlayShakeAni() {
    if (tweenShakeAni) tweenShakeAni->Restart();
}

}  // namespace Tovan::Dino::Compsognathus::Game3
