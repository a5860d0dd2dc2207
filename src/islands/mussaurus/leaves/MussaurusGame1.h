#pragma once

#include "engine/ui/Image.h"
#include "foundation/input/UserInput.h"
#include "foundation/widgets/SmoothSlider.h"
#include "islands/mussaurus/leaves/MussaurusGame1Data.h"
#include "shell/stages/Minigame.h"
#include "shell/stages/TouchLock.h"

namespace Tovan::Dino::Mussaurus {

class MussaurusGame1_leaf;
class MussaurusGame1_mus;

/// The first game of the island: the child taps leaves around the baby Mussaurus. A good leaf flies to its mouth and
/// fills the gauge, a dark one spoils its appetite and takes a step back. Each full gauge makes it grow; fully grown
/// and full, it laughs.
class MussaurusGame1 : public Minigame {
public:
    Asset<MussaurusGame1Data> _gameData;
    Ref<MussaurusGame1_mus> mus;
    /// Each child is a spot for one leaf.
    Ref<Transform> genLeafSpotParent;
    Ref<UserInput> bgUserInput;
    Ref<TouchLock> lockTouchImage;
    Ref<SmoothSlider> _guage;
    Ref<Image> _guageIconImg;
    /// A child for each growth stage: where its eaten leaves fly to.
    Ref<Transform> leafFlySpot;
    /// Taps a pulsing leaf while the idle hint shows.
    Ref<SceneObject> hintHand;

    void OnTouchLeaf(Ref<MussaurusGame1_leaf> leaf);
    void OnLeafDisappear(Ref<MussaurusGame1_leaf> leaf);

    int StageIndex() const { return _curStageIdx; }
    int AcquiredLeaves() const { return _curAcquriedLeaf; }
    bool IsPlaying() const { return _gameStart && !isMakeOver && !IsEnding(); }
    bool IsHinting() const { return isShowleafScalingAni; }
    const std::vector<Ref<MussaurusGame1_leaf>>& Leaves() const { return _LeavesList; }

private:
    void Awake() override;
    void Start() override;

    void InitLeaves();
    Ref<MussaurusGame1_leaf> MakeLeaf(Ref<Transform> spot, bool respawn, int type);
    void FlyInMus(Ref<MussaurusGame1_leaf> leaf);
    void OnFullCharged();
    Routine CheckAvailiableMakeOver();
    Routine EndGame();
    void PlayLeafScalingAni();
    void ShowIdleHint() override { PlayLeafScalingAni(); }
    void StopLeafScalingAni();
    /// "hint" at every pulse of the leaves, for as long as some pulse.
    Routine HintSound();

    std::vector<Ref<MussaurusGame1_leaf>> _LeavesList;
    bool _gameStart = false;
    /// Good leaves in this stage, never below 0.
    int _curAcquriedLeaf = 0;
    int _maxNumOfLeaves = 1;
    int _curStageIdx = 0;
    bool isMakeOver = false;
    bool isShowleafScalingAni = false;
    RoutineHandle _hintSound;
    /// 0, 1, 2: the praise comes with every third good leaf.
    int soundGreatPlayCnt = 0;

    // Nothing reads this.
    Ref<SceneObject> endingEffect;

    COMPONENT(MussaurusGame1, _gameData, mus, genLeafSpotParent, bgUserInput, lockTouchImage, endingEffect, _guage,
              _guageIconImg, leafFlySpot, hintHand)
};

}  // namespace Tovan::Dino::Mussaurus
