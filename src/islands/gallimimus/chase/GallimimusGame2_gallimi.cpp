/*
 * Moves and animates the pursued animal and passes presses on it to whoever has bound OnTouch. The
 * idle, run and defeat actions keep the run flag, which the game reads to tell whether a tap has
 * to start a new run. Entrance and exit are tweens timed by distance over speed, with the next
 * step chained to their completion.
 */
#include "islands/gallimimus/chase/GallimimusGame2_gallimi.h"

#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/util/Util.h"
#include "islands/gallimimus/GallimimusConst.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Gallimimus {

void GallimimusGame2_gallimi::Start() {
    _userInput->onPressed.Listen(this, &GallimimusGame2_gallimi::OnPress);
    _skelAni->onEvent.Listen(this, &GallimimusGame2_gallimi::OnSkeletonEvent);
}

void GallimimusGame2_gallimi::OnPress(const UserInputEventData& touch) {
    if (OnTouch) OnTouch(Ref<GallimimusGame2_gallimi>(this), touch);
}

void GallimimusGame2_gallimi::OnSkeletonEvent(const std::string& name) {
    if (Util::instance()->isEnd) return;
    if (name.find("walk1") != std::string::npos || name.find("walk2") != std::string::npos)
        Extensions::PlaySoundEffect(soundScData, "run");
}

// With addIdle the animation plays once and the idle loop is queued behind it; without, it loops.
// The callback waits for the entry's completion and is dropped if there is no entry.
void GallimimusGame2_gallimi::PlayAni(std::string_view aniName, bool addIdle, Action endCallback) {
    const Ref<TrackEntry> entry = _skelAni->SetAnimation(aniName, !addIdle);
    if (entry && endCallback) entry->onComplete.Listen(this, [endCallback] { endCallback(); });
    if (addIdle) _skelAni->AddAnimation(GallimimusConst::GAME2_GALLIMI_ANI_NAME_IDLE, true);
}

void GallimimusGame2_gallimi::PlayIdleAction() {
    _isRun = false;
    PlayAni(GallimimusConst::GAME2_GALLIMI_ANI_NAME_IDLE, false);
}

void GallimimusGame2_gallimi::PlayRunAction(bool playSound) {
    _isRun = true;
    PlayAni(GallimimusConst::GAME2_GALLIMI_ANI_NAME_SURPRISED, false, {this, [this, playSound] {
                                                                           // endGame is read on completion, not when the run
                                                                           // starts, so EndGame also silences a run already
                                                                           // under way.
                                                                           if (playSound && !endGame)
                                                                               Extensions::PlaySoundEffect(soundScData,
                                                                                                           "fastrun");
                                                                       }});
}

void GallimimusGame2_gallimi::PlayDefeatAction() {
    // Lets the next tap start a run again.
    _isRun = false;
    PlayAni(GallimimusConst::GAME2_GALLIMI_ANI_NAME_DEFEAT, false,
            {this, [this] { Extensions::PlaySoundEffect(soundScData, "defeat", 0, true); }});
}

// Shows the run's animation but leaves the run flag alone, so the first tap after the arrival
// still starts a run. Its x values are local, those of PlayExitAction world ones.
void GallimimusGame2_gallimi::EnterAction(float startPosX, float moveEndPosX, float speed, Action moveEndCallback) {
    object->SetLocalPosition({startPosX, object->LocalPosition().y});
    PlayAni(GallimimusConst::GAME2_GALLIMI_ANI_NAME_SURPRISED, false);
    Animate(object)
        .LocalX(moveEndPosX)
        .Over(std::abs(startPosX - moveEndPosX) / std::max(speed, 1.f))
        .OnComplete(this, [this, moveEndCallback] {
            PlayAni(GallimimusConst::GAME2_GALLIMI_ANI_NAME_IDLE, false);
            moveEndCallback();
        });
}

// From x 0 to 900 at 600 a second takes 1.5 seconds. No animation is set, so the one already
// playing goes on until TurnBack.
void GallimimusGame2_gallimi::PlayExitAction(float moveEndPosX, float moveSpeed, float endPosX) {
    const float x = object->Position().x;
    Animate(object)
        .X(moveEndPosX)
        .Over(std::abs(x - moveEndPosX) / std::max(moveSpeed, 1.f))
        .OnComplete(this, [this, endPosX] { TurnBack(endPosX); });
}

void GallimimusGame2_gallimi::TurnBack(float endPosX) {
    QelUtils::Flip(object);
    // The time scale holds for the whole skeleton, so the completion has to restore it before the
    // happy loop, which would otherwise play at half speed.
    _skelAni->timeScale = 0.5f;
    PlayAni(GallimimusConst::GAME2_GALLIMI_ANI_NAME_SURPRISED, false);
    Animate(object).X(endPosX).Over(TURN_BACK_SECONDS).OnComplete(this, [this] {
        _skelAni->timeScale = 1;
        PlayAni(GallimimusConst::GAME2_GALLIMI_ANI_NAME_HAPPY, false);
        TovanEffect::instance()->ShowTwinkle(true);
    });
}

}  // namespace Tovan::Dino::Gallimimus
