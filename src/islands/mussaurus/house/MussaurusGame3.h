#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "foundation/input/UserInput.h"
#include "islands/mussaurus/house/HouseKinds.h"
#include "islands/mussaurus/house/IMussaurusGame3Stage.h"
#include "islands/mussaurus/house/MussaurusGame3Data.h"
#include "shell/stages/Minigame.h"
#include "shell/stages/TouchLock.h"

namespace Tovan::Dino::Mussaurus {

class MussaurusGame3_mus;
class MussaurusGame3_stickerStage;

/// The third game of the island: the Mussaurus walks in and the child builds it a house of an egg in six stages, each
/// showing the choices of those before it: the egg, its paint, the chimney, two windows, the door and the garden. At
/// the end the whole house is shown, a friend walks in and fireworks go off.
class MussaurusGame3 : public Minigame {
public:
    Asset<MussaurusGame3Data> _gameData;
    /// The background's touch target, with a box collider whose height changes with the stages.
    Ref<UserInput> _bgUserInput;
    Ref<TouchLock> _bgLockUserInput;
    Ref<UserInput> _finishBtn;
    Ref<MussaurusGame3_mus> _mus;
    /// The six stage objects, in the order of the stages; all but the egg's inactive at first.
    Ref<Transform> _stageRoot;
    Ref<SceneObject> fireworkEffect;
    /// Hidden at the finish.
    Ref<SceneObject> _grass;
    /// Where the Mussaurus stands on the finished picture, and how big.
    float _musEndScale = 1;
    Vec3 _musEndPosition{0};
    Ref<SkeletonView> _musFriend;
    Ref<Transform> _musFriendStartSpot;
    Ref<Transform> _musFriendEndSpot;
    /// The chimney's smoke, from the chimney's stage to the garden's.
    Ref<SkeletonView> _smokeSpine;
    /// Carries a sticker's way from the bar to its place while the idle hint shows.
    Ref<SceneObject> dragHint;

    /// The island's manager calls it once the stage has slid in.
    void SceneStart() override;

    // The kits' events.
    void OnPress();
    void OnRelease();
    void OnPressPaint();
    void OnPaintClear();
    void OnSelectBrush();
    /// A sticker is placed, in any stage.
    void OnPartSuccess();
    void OnEggPartSuccess() { OnPartSuccess(); }
    void OnPillarPartSuccess() { OnPartSuccess(); }
    void OnWindowPartSuccess() { OnPartSuccess(); }
    void OnDoorPartSuccess() { OnPartSuccess(); }
    void OnGardenPartSuccess() { OnPartSuccess(); }
    void OnEggSuccessAllItemParts() { StageComplete(EMussaurusGame3_stageType::Paint); }
    void OnPillarSuccessAllItemParts() { StageComplete(EMussaurusGame3_stageType::Window); }
    void OnWindowSuccessAllItemParts() { StageComplete(EMussaurusGame3_stageType::Door); }
    void OnDoorSuccessAllItemParts() { StageComplete(EMussaurusGame3_stageType::Garden); }
    void OnGardenSuccessAllItemParts();
    void OnGardenPartSuccessPerStick(int count);
    void OnClickFinishBtn(const UserInputEventData& touch);

    EMussaurusGame3_stageType StageType() const { return _eStageType; }
    bool IsPlaying() const { return _gameStart; }
    bool IsFinishShown() const { return _isShowBtn; }
    bool WasFinishPressed() const { return touchCheckBox; }
    /// The stage of that type.
    Ref<Component> StageOf(EMussaurusGame3_stageType type) const { return _stages.at(static_cast<int>(type)); }

private:
    void Start() override;
    void Update() override;
    void ShowIdleHint() override;

    Routine Begin();
    void StartStage(EMussaurusGame3_stageType type);
    void StageComplete(EMussaurusGame3_stageType next);
    void StageClear(EMussaurusGame3_stageType next);
    Routine AfterHappy(EMussaurusGame3_stageType next);
    Routine NextStage(EMussaurusGame3_stageType next);
    IMussaurusGame3Stage& CurStage() const;
    Ref<MussaurusGame3_stickerStage> StickerStage(EMussaurusGame3_stageType type) const;
    void SetBackgroundHeight(float height);
    void ShowFinishBtn();
    void PlayFinishBtn(std::string_view animation);
    Routine Finishing();
    void SetFinish();
    void MusFriendMove();
    void FriendArrived();
    Routine LastCheer();
    void PlaySmokeAni();
    void ShowDragHint();
    void HideDragHint();

    std::vector<Ref<Component>> _stages;
    EMussaurusGame3_stageType _eStageType = EMussaurusGame3_stageType::None;
    bool _gameStart = false;
    bool _isShowBtn = false;
    bool touchCheckBox = false;

    COMPONENT(MussaurusGame3, _gameData, _bgUserInput, _bgLockUserInput, _finishBtn, _mus, _stageRoot, fireworkEffect,
              _grass, _musEndScale, _musEndPosition, _musFriend, _musFriendStartSpot, _musFriendEndSpot, _smokeSpine,
              dragHint)
};

}  // namespace Tovan::Dino::Mussaurus
