/*
 * Drives the Microraptor with tweens and skeleton animations, and keeps its state in a few flags.
 * Move and Defeat each raise a flag that their completion callback clears; CanMove reads both, and
 * the caller has to ask it, since Move does not. EndGame, Landed and Rejoice form a chain in which
 * each starts the next.
 */
#include "islands/microraptor/lanes/MicroraptorGame2_micro.h"

#include <cmath>

#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "islands/microraptor/Const.h"

namespace Tovan::Dino::Microraptor {

namespace {

constexpr float FEVER_GROWTH_SECONDS = 0.01f;

}  // namespace

void MicroraptorGame2_micro::Awake() {
    SkelAni()->onEvent.Listen(this, &MicroraptorGame2_micro::OnSkeletonEvent);
    shadowObj->SetActive(false);
}

void MicroraptorGame2_micro::Start() {
    PlayIdleAni();
}

// Wing beats are heard only between StartGame and EndGame, and not once isEnd is set.
void MicroraptorGame2_micro::OnSkeletonEvent(const std::string& name) {
    if (name.find("wing") == std::string::npos || Util::instance()->isEnd) return;
    if (isGameStart) Extensions::PlaySoundEffect(soundScData, "wing");
}

void MicroraptorGame2_micro::PlayIdleAni() {
    PlayAni(Const::SMICRO_IDLE_ANI_NAME, false);
}

void MicroraptorGame2_micro::EnterMicro() {
    Animate(object).LocalPath(introEnterTweenPath).Over(introEnterSeconds).OnComplete(this, [this] { onEnterEnd(); });
}

// Takes the width without its sign, so a bird grown by a fever keeps its size when it turns. The
// direction must be 1 or -1, as another value would change the width.
void MicroraptorGame2_micro::Face(float direction) {
    const Vec2 scale = object->LocalScale();
    object->SetLocalScale({std::abs(scale.x) * direction, scale.y});
}

void MicroraptorGame2_micro::Move(EMicroGame2_MoveDir direction) {
    if (direction != EMicroGame2_MoveDir::LEFT && direction != EMicroGame2_MoveDir::RIGHT) return;
    moveType = direction;
    const int step = static_cast<int>(direction);
    // The enum value is the step: LEFT in lane 0 gives -1, which is clamped to 0. The tween still
    // runs then, and isMove stays set until it ends.
    iCurMoveIdx = std::clamp(iCurMoveIdx + step, 0, static_cast<int>(moveSpots.size()) - 1);
    Face(static_cast<float>(step));
    isMove = true;
    // The id is this component, so a hop under way is dropped while the fever's growth, which has
    // no such id, goes on.
    Tweens::Kill(this);
    Animate(object)
        .Position(moveSpots[iCurMoveIdx]->Position())
        .Over(Const::FMOVE_DURATION)
        .Id(this)
        .OnComplete(this, [this] { isMove = false; });
}

void MicroraptorGame2_micro::Feed() {
    PlayEatSound();
    PlayAni(Const::SMICRO_FEED_ANI_NAME, true, Const::SMICRO_IDLE_ANI_NAME);
}

void MicroraptorGame2_micro::PlayEatSound() {
    // With a criterion of 3 the counter runs 0, 1, 2, and the third call plays the sound and
    // starts over.
    if (acqEatAction == Const::EAT_SOUND_CRITERIA - 1) {
        acqEatAction = 0;
        Extensions::PlaySoundEffect(soundScData, "eat");
    } else {
        ++acqEatAction;
    }
}

void MicroraptorGame2_micro::Defeat() {
    isDefeat = true;
    PlayAni(Const::SMICRO_BOMB_ANI_NAME, true, Const::SMICRO_IDLE_ANI_NAME, {this, [this] { isDefeat = false; }});
}

void MicroraptorGame2_micro::StarFever() {
    // A second start would grow the bird again and lose the id of the sound that EndFever has to
    // stop.
    if (isFever) return;
    soundCloudId = Extensions::PlaySoundEffect(soundScData, "cloud");
    isFever = true;
    Animate(object).Scale(object->LocalScale() * Const::FFEVER_MICRO_SCALE_UP_RATIO).Over(FEVER_GROWTH_SECONDS);
    PlayAni(Const::SMICRO_FEVER_ANI_NAME, false);
}

void MicroraptorGame2_micro::EndFever() {
    if (soundCloudId != -1) SoundManager::instance()->StopEffect(soundCloudId);
    // Dividing undoes the growth and keeps the sign of x, so the bird still faces the same way.
    object->SetLocalScale(object->LocalScale() / Const::FFEVER_MICRO_SCALE_UP_RATIO);
    isFever = false;
    PlayAni(Const::SMICRO_IDLE_ANI_NAME, false);
}

void MicroraptorGame2_micro::EndGame() {
    isGameStart = false;
    const float facing = object->LocalScale().x;
    const float spotX = endSpot->LocalPosition().x;
    const float x = object->LocalPosition().x;
    // Turns towards the landing spot: at x 300 with the spot at 100 and facing 1, it is turned to
    // -1.
    if ((x > spotX && facing > 0) || (x <= spotX && facing < 0)) Face(-facing / std::abs(facing));
    Extensions::PlaySoundEffect(soundScData, "land");
    const float distance = glm::distance(object->LocalPosition(), endSpot->LocalPosition());
    Tweens::Kill(this);
    Animate(object)
        .LocalPosition(endSpot->LocalPosition())
        .Over(distance / Const::FMICRO_END_MOVE_SPEED)
        .Id(this)
        .OnComplete(this, &MicroraptorGame2_micro::Landed);
}

void MicroraptorGame2_micro::Landed() {
    if (object->LocalScale().x < 0) Face(1);
    StartRoutine(Rejoice());
}

Routine MicroraptorGame2_micro::Rejoice() {
    co_await Seconds(Const::FMICRO_END_MOVE_DELAY);
    Extensions::PlaySoundEffect(soundScData, "ending");
    TovanEffect::instance()->ShowTwinkle(true);
    PlayAni(Const::SMICRO_HAPPY_ANI_NAME, false);
    // Hidden since Awake, as the bird has been in the air until now.
    shadowObj->SetActive(true);
    spinePelkoAni->SetAnimation(Const::SPELKO_HAPPY_ANI_NAME, true, 0);
}

}  // namespace Tovan::Dino::Microraptor
