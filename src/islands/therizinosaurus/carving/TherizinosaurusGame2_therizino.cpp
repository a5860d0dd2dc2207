/*
 * Turns the game's requests into moves of two skeletons, the dinosaur and the scratch marks in
 * front of it. Each PlayAction method settles the state flags and the marks first, then hands an
 * animation to PlayAni. The idle, victory, happy and sculpture moves hide the marks, while the
 * single scratch and the character carving show them.
 */
#include "islands/therizinosaurus/carving/TherizinosaurusGame2_therizino.h"

#include "foundation/core/Extensions.h"
#include "islands/therizinosaurus/TherizinosaurusConst.h"
#include "islands/therizinosaurus/carving/TherizinosaurusGame2.h"

using namespace Tovan;

using C = TherizinosaurusConst;

// A looping animation drops `endCallback`, so a caller has to pass `addIdle` to learn of the end.
// The callback is also dropped when no track entry comes back.
void TherizinosaurusGame2_therizino::PlayAni(std::string_view name, bool addIdle, Action endCallback) {
    if (!addIdle) {
        _therizinoSkelAni->SetAnimation(name, true);
        return;
    }
    const Ref<TrackEntry> entry = _therizinoSkelAni->PlayOnceThenLoop(name, C::GAME2_THERIZINO_ANI_NAME_IDLE);
    if (entry && endCallback) entry->onComplete.Listen(std::move(endCallback));
}

void TherizinosaurusGame2_therizino::PlayActionIdle() {
    _isVictory = false;
    HideScratch();
    PlayAni(C::GAME2_THERIZINO_ANI_NAME_IDLE, false);
}

void TherizinosaurusGame2_therizino::PlayActionVictory() {
    _isVictory = true;
    HideScratch();
    PlayAni(C::GAME2_THERIZINO_ANI_NAME_VICTORY, false);
}

void TherizinosaurusGame2_therizino::PlayActionCut() {
    _isVictory = false;
    // While one scratch plays, further calls neither repeat the sound nor restart it, though they
    // have already cleared the victory flag.
    if (_isCutting) return;
    _isCutting = true;
    Extensions::PlaySoundEffect(soundScData, "scratch");
    ShowScratch(false);
    PlayAni(C::GAME2_THERIZINO_ANI_NAME_CUT, true, {this, &TherizinosaurusGame2_therizino::HideScratch});
}

void TherizinosaurusGame2_therizino::PlayActionCutSculpture(eTherizinoGame2_stage1_sculpture material) {
    _isVictory = false;
    HideScratch();
    const bool isLog = material == eTherizinoGame2_stage1_sculpture::Log;
    PlayAni(isLog ? C::GAME2_THERIZINO_ANI_NAME_CUT_LOG : C::GAME2_THERIZINO_ANI_NAME_CUT_TREE, false);
}

void TherizinosaurusGame2_therizino::PlayActionCutCharacter(eTherizinoGame2_stage2_sculpture block) {
    _isVictory = false;
    // Releases the lock of an interrupted scratch; the marks stay visible and loop until another
    // move hides them.
    _isCutting = false;
    ShowScratch(true);
    const bool isStone = block == eTherizinoGame2_stage2_sculpture::Stone;
    PlayAni(isStone ? C::GAME2_THERIZINO_ANI_NAME_CUT_STONE : C::GAME2_THERIZINO_ANI_NAME_CUT_ICE, false);
}

void TherizinosaurusGame2_therizino::PlayActionHappy() {
    _isVictory = false;
    HideScratch();
    PlayAni(C::GAME2_THERIZINO_ANI_NAME_HAPPY, false);
}

void TherizinosaurusGame2_therizino::HideScratch() {
    // A scratch that another move replaces never completes, and must not leave the next one waiting for it.
    _isCutting = false;
    _cutSkelAni->object->SetActive(false);
}

void TherizinosaurusGame2_therizino::ShowScratch(bool isLooping) {
    _cutSkelAni->object->SetActive(true);
    _cutSkelAni->SetAnimation(C::GAME2_CUT_EFFECT_ANI_NAME_SAME, isLooping);
}
