/*
 * Runs a two-lane rhythm game: a practice note, the song, then the stars. Start() fills a note
 * pool for each lane, reads the chart and schedules the practice steps; the practice press leads
 * to StartGame(), and from then on Update() releases notes by the song's own clock. A press on a
 * bar goes through FlashBar() to HitTest(), which scores a note lying over the bar. When the song
 * stops, EndGame() shows the joy and ShowResult() turns `curScore` and `maxScore` into stars.
 */
#include "islands/corythosaurus/rhythm/CorythosaurusGame3.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/storage/Xml.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/data/ParseNumber.h"
#include "foundation/util/Util.h"

using namespace Tovan;
using namespace TovanQel;
using namespace TovanUtilsQel;

namespace {

/// The chart's names of the two lanes.
constexpr std::string_view WENNA_NAME = "웨나";
// Compared letter for letter with a note's text, so both names must match the chart.
constexpr std::string_view TUBALO_NAME = "투발로";

constexpr const char* NOTE_TWEEN = "note";
constexpr const char* FINGER_TWEEN = "finger";
/// The finger is pressed down below this scale.
constexpr float FINGER_DOWN_SCALE = 0.46f;

/// Seconds from the start: the practice, in steps.
constexpr float NARRATION_AT = 2;
constexpr float PRACTICE_NOTE_AT = 3;
constexpr float FINGER_AT = 4;
constexpr float SECOND_NARRATION_AT = 6;
constexpr float NARRATED_AT = 9;

constexpr float BAR_FLASH_SECONDS = 0.2f;
constexpr float EFFECT_SECONDS = 1;
constexpr float PRAISE_START_SCALE = 0.7f;
constexpr float PRAISE_POP_SECONDS = 0.05f;
constexpr float PRAISE_SECONDS = 0.5f;
constexpr float JOY_SECONDS = 1.5f;

constexpr float THREE_STARS = 90;
constexpr float TWO_STARS = 30;

}  // namespace

void CorythosaurusGame3::Start() {
    _noteStartDelay = NOTE_START_DELAY;
    _wennaInput->onPressed.Listen(this, &CorythosaurusGame3::OnClickWennaBtn);
    _tubaloInput->onPressed.Listen(this, &CorythosaurusGame3::OnClickTubaloBtn);
    if (gameManager && gameManager->popUpPanel) {
        gameManager->popUpPanel->onShown.Listen(this, &CorythosaurusGame3::PauseGame);
        gameManager->popUpPanel->onHidden.Listen(this, &CorythosaurusGame3::RePlayGame);
    }

    // `lane` is the index of the child of `_NoteGenerateArea` that the pool is given, 0 for Wenna
    // and 1 for Tubalo. The note components are gathered here once, and hit tests search that list
    // rather than the pool.
    const auto makePool = [this](std::string name, int lane, std::vector<Ref<CorythosaurusGame3_note>>& notes) {
        const Ref<TovanObjectPool> pool =
            QelUtils::GenerateObjectPool(object, std::move(name))
                ->Init(_gameData->NotePrf().Top()->object, _NoteGenerateArea->Child(lane), _gameData->NotePoolSize());
        for (const Ref<SceneObject>& item : pool->PoolList()) {
            notes.push_back(item->GetComponent<CorythosaurusGame3_note>());
            notes.back()->moveSpeed = _gameData->NoteMoveSpeed();
        }
        return pool;
    };
    _wennaNotePool = makePool("wennaNotePool", 0, _wennaNoteList);
    _tubaloNotePool = makePool("tubaloNotePool", 1, _tubaloNoteList);

    LoadNoteData();
    Open({.music = "",
          .steps = {{NARRATION_AT, {this, [this] { Extensions::PlaySoundEffect(soundScData, "narr", 0); }}},
                    {PRACTICE_NOTE_AT, {this, &CorythosaurusGame3::ShowPracticeNote}},
                    {FINGER_AT, {this, &CorythosaurusGame3::ShowFinger}},
                    {SECOND_NARRATION_AT, {this, [this] { Extensions::PlaySoundEffect(soundScData, "narr", 1); }}},
                    {NARRATED_AT, {this, [this] { isEndNarr = true; }}}}});
}

// Sorts the chart's notes into one list of times per lane. Each list keeps the chart's order, and
// SpawnDue() looks at just the next entry, so times within a lane must not fall. Without a
// readable chart both lists stay empty, and the song still runs to its end.
void CorythosaurusGame3::LoadNoteData() {
    const std::optional<Xml> document = _noteXmlData ? Xml::Parse(_noteXmlData->text) : std::nullopt;
    if (!document) {
        Log::Error("The note chart cannot be read: the song plays without notes");
        return;
    }
    const Xml& root = document->name == "root" ? *document : document->Child("root");
    maxScore = static_cast<int>(root.children.size());
    for (const Xml& note : root.children) {
        const bool isWenna = note.text == WENNA_NAME;
        if (!isWenna && note.text != TUBALO_NAME) continue;
        const std::optional<double> time = ParseNumber<double>(note.Attribute("time").value_or(""));
        if (!time) {
            Log::Error("A note of the chart has no time: {}", note.text);
            continue;
        }
        (isWenna ? _wennaNoteTimeList : _tubaloNoteTimeList).push_back(*time);
    }
}

void CorythosaurusGame3::ShowPracticeNote() {
    Tweens::Play(NOTE_TWEEN);
}

void CorythosaurusGame3::ShowFinger() {
    // Opens the practice: until now a press on either bar does nothing, as the song has not
    // started either.
    _isTutorial = true;
    _tutorialGuideObj->SetActive(true);
}

void CorythosaurusGame3::OnGuideStepEnd() {
    if (isEndNarr && _tutorialGuideObj->LocalScale().x < FINGER_DOWN_SCALE) {
        Extensions::PlaySoundEffect(soundScData, "finger");
    }
}

void CorythosaurusGame3::OnClickWennaBtn() {
    if (_isTutorial) {
        // Closed at the first press, so that a second one in the next 0.2 s cannot start the song again.
        _isTutorial = false;
        Extensions::PlaySoundEffect(soundScData, "wenna");
        // No hit test: the practice press neither scores nor counts as a miss.
        StartRoutine(FlashBar(_wennaBarObj, false));
        _tutoNote->DieAction({this, [this] {
                                  ShowSuccessEffect(_wennaBarObj);
                                  _tutoNoteRoot->Destroy();
                                  _tutorialCoverObj->SetActive(false);
                                  _tutorialGuideObj->SetActive(false);
                                  Tweens::Kill(FINGER_TWEEN);
                                  StartGame();
                              }});
    }
    if (_bGameStart) StartRoutine(FlashBar(_wennaBarObj, true));
}

void CorythosaurusGame3::OnClickTubaloBtn() {
    if (_bGameStart) StartRoutine(FlashBar(_TubaloBarObj, true));
}

void CorythosaurusGame3::InputTestKey() {
    if (Input::KeyWentDown(Key::Q)) OnClickWennaBtn();
    if (Input::KeyWentDown(Key::W)) OnClickTubaloBtn();
}

void CorythosaurusGame3::StartGame() {
    _bGameStart = true;
    UseMultiTouch(true);
    _audioSource->clip = Util::instance()->isKorean() ? _audioClipKr : _audioClipEn;
    _audioSource->Play();
    // A popup may have opened during the practice. Playing first and then pausing leaves a started
    // song for RePlayGame() to resume.
    if (isPause) _audioSource->Pause();
}

Routine CorythosaurusGame3::FlashBar(Ref<Collider> bar, bool isHitTest) {
    const Ref<SceneObject> flash = bar->object->Child(0);
    flash->SetActive(true);
    if (isHitTest) {
        const bool isWenna = bar == _wennaBarObj;
        // Judged before the wait, so the flash does not delay the hit.
        HitTest(bar, isWenna ? _wennaNoteList : _tubaloNoteList, isWenna ? _wenna : _tubalo);
    }
    co_await Seconds(BAR_FLASH_SECONDS);
    flash->SetActive(false);
}

// One press takes one note at most. A miss changes the sound and the faces but not the score. The
// sound names do not tell the lane: on either bar "wenna" marks a hit and "tubalo" a miss.
void CorythosaurusGame3::HitTest(Ref<Collider> bar, const std::vector<Ref<CorythosaurusGame3_note>>& notes,
                                 Ref<CorythosaurusGame3_friend> lane) {
    if (const Ref<CorythosaurusGame3_note> note = FirstNoteOn(bar, notes)) {
        note->DieAction();
        ++curScore;
        ShowSuccessEffect(bar);
        Extensions::PlaySoundEffect(soundScData, "wenna");
        _corytho->PlayHappyShort();
        lane->PlayHappyShort();
        // A praise still running would hide the new one at its own end: after hits at 0 and 0.3 s,
        // the second would vanish at 0.5 instead of 0.8.
        _cShowResultText.Stop();
        _cShowResultText = StartRoutine(ShowResultText());
        return;
    }
    Extensions::PlaySoundEffect(soundScData, "tubalo");
    _corytho->PlaySadShort();
    lane->PlaySadShort();
}

// Takes the first match in list order, which need not be the nearest note. Any overlap of the
// bounds counts, and a note already dying is passed over so that it cannot score twice. Returns an
// empty reference when none fits.
Ref<CorythosaurusGame3_note> CorythosaurusGame3::FirstNoteOn(Ref<Collider> bar,
                                                             const std::vector<Ref<CorythosaurusGame3_note>>& notes) {
    const Rect barBounds = bar->Bounds();
    for (const Ref<CorythosaurusGame3_note>& note : notes) {
        if (note->object->IsActive() && !note->Die() && note->collider->Bounds().Intersects(barBounds)) return note;
    }
    return {};
}

Ref<CorythosaurusGame3_note> CorythosaurusGame3::NoteInRing(bool isWenna) const {
    return isWenna ? FirstNoteOn(_wennaBarObj, _wennaNoteList) : FirstNoteOn(_TubaloBarObj, _tubaloNoteList);
}

void CorythosaurusGame3::ShowSuccessEffect(Ref<Collider> bar) {
    const Ref<SceneObject> effect = Instantiate(successEffect, object, bar->object->Position() + bar->offset);
    effect->SetActive(true);
    Sequence(effect).Wait(EFFECT_SECONDS).Call([effect] { effect->Destroy(); });
}

Routine CorythosaurusGame3::ShowResultText() {
    // Stopping this routine skips its last lines, so it begins by hiding what an earlier run left
    // on show.
    if (_resultTypeObj) _resultTypeObj->SetActive(false);
    if (_acitveObj) _acitveObj->SetActive(false);
    _resultTypeObj = _resultTextObj->Child(0);
    _acitveObj = _resultTypeObj->Child(Random::Range(0, _resultTypeObj->ChildCount()));
    _acitveObj->SetLocalScale(Vec2(PRAISE_START_SCALE));
    _acitveObj->SetActive(true);
    Animate(_acitveObj).Scale(1).Over(PRAISE_POP_SECONDS, Ease::InSine).Id(_acitveObj);
    _resultTypeObj->SetActive(true);
    co_await Seconds(PRAISE_SECONDS);
    Tweens::Kill(_acitveObj);
    _resultTypeObj->SetActive(false);
    _acitveObj->SetActive(false);
}

void CorythosaurusGame3::Update() {
    // `isPause` also keeps a paused song from being taken for a finished one below.
    if (!_bGameStart || isPause) return;
    const double songTime = _audioSource->PlaybackTime();
    SpawnDue(songTime, _wennaNoteTimeList, _curWennaNoteIdx, _wennaNotePool, "left gen");
    SpawnDue(songTime, _tubaloNoteTimeList, _curTubaloNoteIdx, _tubaloNotePool, "right gen");
    // The song is over when it has stopped of itself, whatever the chart holds.
    if (!_bGameEnd && !_audioSource->IsPlaying()) {
        _bGameEnd = true;
        touchLockImg->Lock();
        Log::Info("game end");
        StartEnding(EndGame());
    }
}

// Releases at most one note per call, so two notes due together in a lane come on successive
// frames. With a start delay of 1, a chart time of 12.5 is due once the song reaches 13.5. `index`
// is the caller's and moves on only after a release.
void CorythosaurusGame3::SpawnDue(double songTime, const std::vector<double>& times, int& index,
                                  Ref<TovanObjectPool> pool, std::string_view trace) {
    if (index >= static_cast<int>(times.size()) || times[index] + _noteStartDelay > songTime) return;
    pool->ShowPoolObject();
    ++index;
    Log::Info("{}", trace);
}

void CorythosaurusGame3::PauseGame() {
    isPause = true;
    _audioSource->Pause();
}

void CorythosaurusGame3::RePlayGame() {
    isPause = false;
    if (!_bGameEnd) _audioSource->UnPause();
}

Routine CorythosaurusGame3::EndGame() {
    UseMultiTouch(false);
    Extensions::PlaySoundEffect(soundScData, "laugh");
    for (const Ref<CorythosaurusGame3_actor> actor :
         {_corytho.As<CorythosaurusGame3_actor>(), _wenna.As<CorythosaurusGame3_actor>(),
          _tubalo.As<CorythosaurusGame3_actor>()}) {
        actor->PlayHappy();
    }
    co_await Seconds(JOY_SECONDS);
    _corytho->PlayIdleAction();
    _wenna->PlayIdleAction();
    _tubalo->PlayIdleAction();
    ShowResult();
}

void CorythosaurusGame3::ShowResult() {
    Extensions::PlaySoundEffect(soundScData, "popup");
    _resultPopup->object->SetActive(true);
    const float percent = Percent(curScore, maxScore);
    // Stars use the exact percentage, the text a rounded one: 43 of 48 is 89.58, shown as 90 with
    // two stars.
    _resultPopup->SetStarCount(StarsFor(percent));
    _resultPopup->SetScore(ShownScore(percent));
    _resultPopup->SetButtonEvent({this, &CorythosaurusGame3::OnConfirm});
}

void CorythosaurusGame3::OnConfirm() {
    if (std::exchange(_isConfirmed, true)) return;
    Clear();
    Extensions::PlaySoundEffect(soundScData, "popupOk");
    _resultPopup->object->SetActive(false);
}

// An empty chart gives 0 rather than a division by zero, and so one star.
float CorythosaurusGame3::Percent(int score, int maxScore) {
    return maxScore > 0 ? static_cast<float>(score) / static_cast<float>(maxScore) * 100.f : 0.f;
}

int CorythosaurusGame3::StarsFor(float percent) {
    return percent >= THREE_STARS ? 3 : percent >= TWO_STARS ? 2 : 1;
}

// Halves go to the even neighbour in the default rounding mode: 5 of 8 is 62.5 and shows 62.
int CorythosaurusGame3::ShownScore(float percent) {
    return static_cast<int>(std::nearbyint(percent));
}

void CorythosaurusGame3::UseMultiTouch(bool isOn) {
    if (isOn == _isMultiTouchOn) return;
    _isMultiTouchOn = isOn;
    Input::SetMultiTouchEnabled(isOn);
}

// Leaving in mid-song would otherwise keep multi-touch on for what follows; after EndGame() has
// turned it off, this does nothing.
void CorythosaurusGame3::OnDisable() {
    UseMultiTouch(false);
}
