/*
 * Walks the Mussaurus in and plays its moods on the skeleton. The start and end spots are
 * rewritten from the tuning data in every Update, and the walk reads both once as it begins.
 * Footsteps come from events in the skeleton's animation, not from a timer.
 */
#include "islands/mussaurus/house/MussaurusGame3_mus.h"

#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "islands/mussaurus/MussaurusConst.h"

namespace Tovan::Dino::Mussaurus {

void MussaurusGame3_mus::Awake() {
    // Puts the tuned positions on the spots first, so that the body is placed on the tuned start.
    Update();
    object->SetPosition(startMoveSpot->Position());
    _skelAni->onEvent.Listen(this, &MussaurusGame3_mus::OnEventWalk);
}

void MussaurusGame3_mus::Update() {
    startMoveSpot->SetPosition(_gameData->enterMoveStartPos);
    endMoveSpot->SetPosition(_gameData->enterMoveEndPos);
}

void MussaurusGame3_mus::OnEventWalk(const std::string& name) {
    // Matched anywhere in the event's name; other events stay silent.
    if (name.find("walk1") != std::string::npos || name.find("walk2") != std::string::npos) {
        Extensions::PlaySoundEffect(soundScData, "walk");
    }
}

void MussaurusGame3_mus::SetAni(std::string_view name, bool addIdleAni) {
    if (!addIdleAni) {
        _skelAni->SetAnimation(name, true);
        return;
    }
    _skelAni->SetAnimation(name, false);
    _skelAni->AddAnimation(MussaurusConst::GAME3_MUS_ANI_NAME_IDLE, true);
}

void MussaurusGame3_mus::MoveAction(Action continuation) {
    // Its stage may have slid since it woke: the walk begins from the spot as it stands now.
    object->SetPosition(startMoveSpot->Position());
    SetAni(MussaurusConst::GAME3_MUS_ANI_NAME_RUN, false);
    // The tuning gives a speed, so the time follows from the distance: 12 units at 4 per second
    // take 3 seconds. The speed must be above zero.
    const float seconds = glm::distance(endMoveSpot->Position(), startMoveSpot->Position()) / _gameData->enterMoveSpeed;
    Animate(object)
        .Position(endMoveSpot->Position())
        .Over(seconds, _gameData->enterMoveEaseType)
        .OnComplete(this, [this, continuation] {
            SetAni(MussaurusConst::GAME3_MUS_ANI_NAME_IDLE, false);
            continuation();
        });
}

void MussaurusGame3_mus::IdleAction() {
    SetAni(MussaurusConst::GAME3_MUS_ANI_NAME_IDLE, false);
}

void MussaurusGame3_mus::VictoryAction(bool addIdleAni) {
    // No method of this class lowers the flag again; IdleAction leaves it set.
    Victory = true;
    SetAni(MussaurusConst::GAME3_MUS_ANI_NAME_VICTORY, addIdleAni);
}

void MussaurusGame3_mus::HappyAction(bool addIdleAni) {
    SetAni(MussaurusConst::GAME3_MUS_ANI_NAME_HAPPY, addIdleAni);
}

}  // namespace Tovan::Dino::Mussaurus
