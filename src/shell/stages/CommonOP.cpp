/*
 * Runs the opening stage from fade-in to clear event. `SceneInit` prepares the sketchbook, places
 * the actors and, once the fade is over, lets `BeginRubbing` start the rubbing and the voices. A
 * finished picture leads to `SceneClear`, which replaces the voices with a celebration and raises
 * `onClear` after a pause.
 */
#include "shell/stages/CommonOP.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/core/Extensions.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "shell/main/MainSceneGameManager.h"

using namespace Tovan;

namespace {

constexpr float FADE_IN_SECONDS = 1;
constexpr float CELEBRATION_SECONDS = 2.5f;

// Returns a reference to one of its arguments, so both must outlive the result; members do,
// temporaries would not.
template <class T>
const T& InLanguage(const T& korean, const T& english) {
    return Util::instance()->isKorean() ? korean : english;
}

}  // namespace

void CommonOP::Awake() {
    Time::SetScale(1);
}

std::string CommonOP::CheckFields() const {
    // `Show` indexes `spinePos` by actor without a check of its own. Surplus places do no harm.
    return spinePos.size() < spineAnimationData.size() ? "spinePos needs a place for each of spineAnimationData" : "";
}

void CommonOP::SceneInit() {
    sketchbook->SketchInit();
    Show();
    // The wait equals the fade, so rubbing starts when the fade-in time is up.
    Sequence(this).Wait(FADE_IN_SECONDS).Call([this] { BeginRubbing(); });
}

void CommonOP::Show() {
    for (size_t i = 0; i < spineAnimationData.size(); ++i) {
        const Ref<SkeletonView> actor = Util::CreateSpineAniObj(spineAnimationData[i]);
        Extensions::SetObj(actor->object, object, spinePos[i]);
        Extensions::SetOrderInLayer(actor, spineSortingOrder);
        spineAnimation.push_back(actor);
    }
    Util::instance()->FadeIn(FADE_IN_SECONDS);
    SoundManager::instance()->StopAllEffect();
    SoundManager::instance()->PlayBackground(music_19, StartVolume::Normal);
}

void CommonOP::BeginRubbing() {
    Log::Info("CommonMain.characterName == {}", ToString(MainSceneGameManager::characterName));
    sketchbook->OnPaintComplete.Listen(this, &CommonOP::SceneClear);
    sketchbook->SketchStart();
    if (!narr_op.empty()) SoundManager::instance()->SequenceEffect(InLanguage(narr_op, narr_op_eng));
    sequenceAudio = StartRoutine(SequenceAudioCoroutine(CompanionLines()));
    Log::Info("sketchbook.SceneStart()!!!");
}

const CommonOP::Clips& CommonOP::CompanionLines() const {
    const bool isSiffa = MainSceneGameManager::characterName == MainSceneGameManager::EcharacterName::siffa;
    return isSiffa ? InLanguage(siffa_narr_op, siffa_narr_op_eng) : InLanguage(ottu_narr_op, ottu_narr_op_eng);
}

// Takes the list by value so that the coroutine's frame owns a copy that lasts through its waits.
Routine CommonOP::SequenceAudioCoroutine(Clips clips) {
    for (const Asset<AudioClip>& clip : clips) {
        SoundManager::instance()->PlayEffect(clip);
        co_await Seconds(clip->Length());
    }
}

void CommonOP::SceneClear() {
    // Sets the flag and tests its old value in one step, so a repeated call can't start a second
    // celebration or raise `onClear` twice.
    if (std::exchange(_isClear, true)) return;
    Celebrate();
    _completeSequence = Sequence(this).Wait(CELEBRATION_SECONDS).Call([this] { Finish(); });
}

void CommonOP::Celebrate() {
    for (const Ref<SkeletonView>& actor : spineAnimation) actor->SetAnimation("1", true);
    // The routine is stopped before the effects, or it could start its next line afterwards; the
    // new voice comes last, or `StopAllEffect` would cut it off.
    sequenceAudio.Stop();
    SoundManager::instance()->StopAllEffect();
    SoundManager::instance()->PlayEffect(InLanguage(eff_op_2, eff_op_2_eng));
    SoundController::PlayCommonSound(CommonSound::eff_twinkle);
}

void CommonOP::Finish() {
    SoundManager::instance()->ResumeBackground();
    onClear();
}
