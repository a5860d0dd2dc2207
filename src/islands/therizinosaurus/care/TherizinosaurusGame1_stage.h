#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "foundation/sound/SoundScData.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1Data.h"

class TherizinosaurusGame1_monster;
class TherizinosaurusGame1_part;
class TherizinosaurusGame1_tubalo;
enum class eTherizinoGame1_tubaloToolState;

enum class eTherizinoGame1_stage { None = -1, Tweesers = 0, CottonSwab = 1, Ointment = 2, Finish = 3, Length = 4 };

/// The three treatments of the care game and its finish: thorns pulled with the tweezers, germs wiped twice with
/// the swab, wounds dressed with ointment. Each stage ends with its last item and starts the next.
class TherizinosaurusGame1_stage : public Component {
public:
    Asset<TherizinosaurusGame1Data> _gameData;
    /// In the order of the hint.
    std::vector<Ref<TherizinosaurusGame1_part>> _parts;
    Ref<TherizinosaurusGame1_tubalo> _tubalo;
    /// "1" at rest, "2" a glad little wriggle at each treatment.
    Ref<SkeletonView> _therizinoSkelAni;
    /// Inactive until the swab stage.
    Ref<SceneObject> _monsterObjs;
    Asset<SoundScData> soundScData;
    /// At the end of the finish.
    Event<> OnGameEnd;

    eTherizinoGame1_stage CurStage() const { return _eStage; }
    bool CanControllStage() const { return _canPlayStage; }
    int CurItem() const { return _curAcquiredItem; }
    int MaxItem() const { return _maxNumOfItem; }
    std::vector<Ref<TherizinosaurusGame1_monster>> Monsters() const;

    /// Enters a stage and starts its routine; the controller enters the first, and each stage's last item the next.
    void SetStage(eTherizinoGame1_stage stage);

    void OnPickUpThron(Ref<TherizinosaurusGame1_part> part);
    void OnTouch1Monster(Ref<TherizinosaurusGame1_monster> germ);
    void OnTouch2Monster(Ref<TherizinosaurusGame1_monster> germ);
    void OnTouchWound(Ref<TherizinosaurusGame1_part> part);

    void PlayPartScaleEffect();
    void StopPartScaleEffect();
    bool IsShowingHint() const { return _cShowPartsScaleEffect.IsRunning(); }
    /// Nothing starts it: the germs do not laugh.
    Routine CStartGermSound();

private:
    void Start() override;

    Routine CSetTweesers();
    Routine CSetCottonSwab();
    Routine CSetOintment();
    Routine CSetFinish();
    Routine CShowPartsScaleEffect();

    void Wriggle();
    /// A germ's wipe: the alternating cheer, the squeak, and Tubalo over to it.
    void WipeGerm(Ref<TherizinosaurusGame1_monster> germ);
    void StopLaugh();
    /// Every other wipe cheers, counting over both wipes of all germs.
    void AlternateCheer();
    void Celebrate(eTherizinoGame1_tubaloToolState tool, std::string_view sound);

    eTherizinoGame1_stage _eStage = eTherizinoGame1_stage::None;
    int _curAcquiredItem = 0;
    int _maxNumOfItem = 0;
    bool _canPlayStage = false;
    RoutineHandle _cShowPartsScaleEffect;
    RoutineHandle cTubaloGermTouch;
    /// Of the germs' laugh; -1, since nothing starts it.
    int soundScLaughID = -1;
    /// 0 or 1.
    int soundMonsterTouchCnt = 0;

    // Nothing reads these.
    Ref<SceneObject> _touchLockImg;
    RoutineHandle cStartGermSound;

    COMPONENT(TherizinosaurusGame1_stage, _gameData, _parts, _tubalo, _therizinoSkelAni, _monsterObjs, _touchLockImg,
              soundScData, OnGameEnd, PlayPartScaleEffect)
};
