/*
 * Turns Drisk's moods into skeleton animations: idle, cheering and long happy loop until another
 * replaces them, while short happy plays once and falls back to idle, so its callers need no
 * follow-up call.
 */
#include "islands/compsognathus/slots/CompsognathusGame1_Actors.h"

#include "islands/compsognathus/CompsognathusConst.h"

void CompsognathusGame1_Drisk::SetIdleAction() {
    spineAni->SetAnimation(CompsognathusConst::SGAME1_DRISK_ANI_IDLE, true);
}

void CompsognathusGame1_Drisk::SetCheeringAction() {
    spineAni->SetAnimation(CompsognathusConst::SGAME1_DRISK_ANI_CHEERING, true);
}

void CompsognathusGame1_Drisk::SetHappyShortAction() {
    spineAni->PlayOnceThenLoop(CompsognathusConst::SGAME1_DRISK_ANI_HAPPY_SHORT,
                               CompsognathusConst::SGAME1_DRISK_ANI_IDLE);
}

void CompsognathusGame1_Drisk::SetHappyLongAction() {
    spineAni->SetAnimation(CompsognathusConst::SGAME1_DRISK_ANI_HAPPY_LONG, true);
}
