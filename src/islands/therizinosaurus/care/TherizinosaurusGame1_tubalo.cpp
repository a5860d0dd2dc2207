/*
 * Plays one character's animations for a tool and an act, and notes both so that they can be asked
 * for later. The two treating moves also shrink him to ACT_SCALE, and ResetPosition undoes that
 * along with any move made by MoveToTarget.
 */
#include "islands/therizinosaurus/care/TherizinosaurusGame1_tubalo.h"

#include "islands/therizinosaurus/TherizinosaurusConst.h"

using Tool = eTherizinoGame1_tubaloToolState;
using Act = eTherizinoGame1_tubaloActState;

std::string TherizinosaurusGame1_tubalo::AniName(Tool tool, Act act) {
    // The swab (2) with the happy act (3) gives 3 * 2 - 3 + 3, so "6".
    return std::to_string(3 * static_cast<int>(tool) - 3 + static_cast<int>(act));
}

void TherizinosaurusGame1_tubalo::PlayIdleAction(Tool tool) {
    _eTubaloState = Act::Idle;
    _eToolState = tool;
    PlayAni(AniName(tool, Act::Idle), false);
}

void TherizinosaurusGame1_tubalo::PlayActAction(Tool tool, Action endCallback) {
    object->SetLocalScale(Vec2(ACT_SCALE));
    _eTubaloState = Act::Act;
    _eToolState = tool;
    PlayAni(AniName(tool, Act::Act), true, AniName(tool, Act::Idle), {this, [this, endCallback] {
                                                                          // He is put back before endCallback runs, so a
                                                                          // callback that sends him to the next place isn't
                                                                          // undone.
                                                                          ResetPosition();
                                                                          if (endCallback) endCallback();
                                                                      }});
    _eTubaloState = Act::Idle;
}

Routine TherizinosaurusGame1_tubalo::PlayGermTouchAction(Tool tool, Action endCallback) {
    object->SetLocalScale(Vec2(ACT_SCALE));
    _eTubaloState = Act::Act;
    _eToolState = tool;
    PlayAni(TherizinosaurusConst::GAME1_TUBALO_ANI_NAME_COTTONSWAB_ACT, true, AniName(tool, Act::Idle));
    _eTubaloState = Act::Idle;
    // The way back hangs on this fixed second, not on the end of the animation.
    co_await Seconds(1);
    ResetPosition();
    if (endCallback) endCallback();
}

void TherizinosaurusGame1_tubalo::PlayHappyAction(Tool tool) {
    _eTubaloState = Act::Happy;
    _eToolState = tool;
    PlayAni(AniName(tool, Act::Happy), false);
}

void TherizinosaurusGame1_tubalo::ResetPosition() {
    object->SetLocalScale(Vec2(1));
    object->SetPosition(_startSpot->Position());
}
