#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "foundation/input/UserInput.h"
#include "foundation/pool/TovanObjectPool.h"
#include "islands/corythosaurus/CorythosaurusGameManager.h"
#include "islands/corythosaurus/rhythm/CorythosaurusGame3Data.h"
#include "islands/corythosaurus/rhythm/CorythosaurusGame3_corytho.h"
#include "islands/corythosaurus/rhythm/CorythosaurusGame3_note.h"
#include "islands/corythosaurus/rhythm/Popup.h"
#include "shell/stages/Minigame.h"
#include "shell/stages/TouchLock.h"

/// The third game of the island: a song with two lanes of falling notes, Wenna's on the left and Tubalo's on the
/// right, at the times of a note chart. A press of a lane's button while a note crosses its bar is a hit. A practice
/// note comes first, and a popup of one to three stars at the end.
class CorythosaurusGame3 : public Minigame {
public:
    /// Its pause popup stops the song and its notes together.
    Ref<CorythosaurusGameManager> gameManager;
    Asset<CorythosaurusGame3Data> _gameData;
    Ref<AudioSource> _audioSource;
    Asset<AudioClip> _audioClipKr;
    Asset<AudioClip> _audioClipEn;
    Asset<TextAsset> _noteXmlData;
    /// The rings that notes are drummed in. Each shows its child 0, a flash, for a moment at each press.
    Ref<Collider> _wennaBarObj;
    Ref<Collider> _TubaloBarObj;
    /// Child 0 is the left lane's spawn point and the parent of its notes, child 1 the right lane's.
    Ref<SceneObject> _NoteGenerateArea;
    Ref<UserInput> _wennaInput;
    Ref<UserInput> _tubaloInput;
    /// Child 0 groups the praise words, one child each.
    Ref<SceneObject> _resultTextObj;
    Ref<CorythosaurusGame3_corytho> _corytho;
    Ref<CorythosaurusGame3_friend> _wenna;
    Ref<CorythosaurusGame3_friend> _tubalo;
    Ref<Popup> _resultPopup;
    /// The practice note with all that goes with it, gone once it is pressed. Its tween has the id "note".
    Ref<SceneObject> _tutoNoteRoot;
    Ref<CorythosaurusGame3_note> _tutoNote;
    /// The pointing finger, whose tween has the id "finger" and calls `OnGuideStepEnd` at each step.
    Ref<SceneObject> _tutorialGuideObj;
    Ref<SceneObject> _tutorialCoverObj;
    Ref<TouchLock> touchLockImg;
    /// Copied at a bar for each hit.
    Ref<SceneObject> successEffect;

    /// Holds the song and the notes where they are.
    void PauseGame();
    void RePlayGame();
    void OnGuideStepEnd();
    /// Q and W stand in for the left and the right button.
    void InputTestKey();

    void OnClickWennaBtn();
    void OnClickTubaloBtn();

    // For bots and tests.
    bool IsPlaying() const { return _bGameStart && !_bGameEnd; }
    bool IsTutorial() const { return _isTutorial; }
    int Score() const { return curScore; }
    int MaxScore() const { return maxScore; }
    const std::vector<double>& WennaTimes() const { return _wennaNoteTimeList; }
    const std::vector<double>& TubaloTimes() const { return _tubaloNoteTimeList; }
    const std::vector<Ref<CorythosaurusGame3_note>>& WennaNotes() const { return _wennaNoteList; }
    const std::vector<Ref<CorythosaurusGame3_note>>& TubaloNotes() const { return _tubaloNoteList; }
    /// The note that a press of that lane's drum would hit now.
    Ref<CorythosaurusGame3_note> NoteInRing(bool isWenna) const;

    /// The stars for a share of notes hit, in per cent.
    static int StarsFor(float percent);
    /// The share that the popup shows: to the nearest whole number, halves to the even one.
    static int ShownScore(float percent);
    /// 0 for a chart without notes.
    static float Percent(int score, int maxScore);

    static constexpr float NOTE_START_DELAY = -0.3f;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void LoadNoteData();
    void ShowPracticeNote();
    void ShowFinger();
    void StartGame();
    /// Nothing: the song runs to its end whether or not the child presses.
    void ShowIdleHint() override {}
    void SpawnDue(double songTime, const std::vector<double>& times, int& index, Ref<TovanQel::TovanObjectPool> pool,
                  std::string_view trace);
    /// With `isHitTest`, the press may hit a note of the bar's lane.
    Routine FlashBar(Ref<Collider> bar, bool isHitTest);
    void HitTest(Ref<Collider> bar, const std::vector<Ref<CorythosaurusGame3_note>>& notes,
                 Ref<CorythosaurusGame3_friend> lane);
    /// The first note in pool order that is shown, not yet hit, and meets the bar.
    static Ref<CorythosaurusGame3_note> FirstNoteOn(Ref<Collider> bar,
                                                    const std::vector<Ref<CorythosaurusGame3_note>>& notes);
    void ShowSuccessEffect(Ref<Collider> bar);
    Routine ShowResultText();
    Routine EndGame();
    void ShowResult();
    void OnConfirm();
    void UseMultiTouch(bool isOn);

    Ref<TovanQel::TovanObjectPool> _wennaNotePool;
    Ref<TovanQel::TovanObjectPool> _tubaloNotePool;
    std::vector<Ref<CorythosaurusGame3_note>> _tubaloNoteList;
    std::vector<Ref<CorythosaurusGame3_note>> _wennaNoteList;
    std::vector<double> _wennaNoteTimeList;
    std::vector<double> _tubaloNoteTimeList;
    int _curWennaNoteIdx = 0;
    int _curTubaloNoteIdx = 0;
    int maxScore = 0;
    int curScore = 0;
    bool isPause = false;
    bool _isTutorial = false;
    bool _bGameStart = false;
    bool _bGameEnd = false;
    Ref<SceneObject> _resultTypeObj;
    Ref<SceneObject> _acitveObj;
    RoutineHandle _cShowResultText;
    float _noteStartDelay = 0;
    bool isEndNarr = false;
    /// Multi-touch is ours to switch off again.
    bool _isMultiTouchOn = false;
    bool _isConfirmed = false;

    COMPONENT(CorythosaurusGame3, gameManager, _gameData, _audioSource, _audioClipKr, _audioClipEn, _noteXmlData,
              _wennaBarObj, _TubaloBarObj, _NoteGenerateArea, _wennaInput, _tubaloInput, _resultTextObj, _corytho,
              _wenna, _tubalo, _resultPopup, _tutoNoteRoot, _tutoNote, _tutorialGuideObj, _tutorialCoverObj,
              touchLockImg, successEffect, PauseGame, RePlayGame, OnGuideStepEnd, OnClickWennaBtn, OnClickTubaloBtn)
};
