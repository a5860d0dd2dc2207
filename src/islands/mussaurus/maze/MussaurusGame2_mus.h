#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "foundation/input/UserInput.h"
#include "foundation/sound/SoundScData.h"
#include "islands/mussaurus/maze/MussaurusGame2Data.h"

namespace Tovan::Dino::Mussaurus {

class MussaurusGame2_item;

/// The Mussaurus in the maze: it steps from cell to cell, eats what it finds, and bumps into meat and walks back.
class MussaurusGame2_mus : public Component {
public:
    Asset<MussaurusGame2Data> _gameData;
    /// A drag that begins on it and ends anywhere tells the way.
    Ref<UserInput> _userInput;
    Ref<SkeletonView> _skelAni;
    /// Shows while an apple speeds it up.
    Ref<SkeletonView> _effectSkelAni;
    Asset<SoundScData> soundScData;

    /// Where a drag that began on it was let go, in the world.
    Event<Ref<MussaurusGame2_mus>, Vec2> OnDragEnd;
    Event<Ref<MussaurusGame2_mus>, Ref<MussaurusGame2_item>> OnEatEnd;
    Event<Ref<MussaurusGame2_mus>> OnDefeatEnd;
    /// On arrival, with what to do once the maze has scrolled.
    Event<Ref<MussaurusGame2_mus>, Ref<MussaurusGame2_item>, Action> OnMoveEnd;
    Event<> OnEndGame;

    /// Loops it, or plays it once and then the idle.
    void SetAni(std::string_view name, bool addIdleAni);
    void VictoryAction();
    void MoveAction(Ref<MussaurusGame2_item> target);
    /// Dances for the ending's time.
    Routine HappyAction();
    void SetInitColItem(Ref<MussaurusGame2_item> item) { prevColItem = item; }

    /// A step is under way; every input is ignored.
    bool IsMove = false;
    /// The idle prompt shows.
    bool Victory = false;
    /// "right" or "left".
    std::string Dir = "right";

private:
    void Awake() override;
    void OnMusRelease(const UserInputEventData& touch);
    void CheckItem(Ref<MussaurusGame2_item> item);
    void EatAction(Ref<MussaurusGame2_item> item);
    void DefeatAction();
    Routine AffectApple();
    void EndAction();
    void EndMove();

    Vec2 _prevMovePos{0};
    Ref<MussaurusGame2_item> prevColItem;
    /// Seconds a step takes.
    float musMoveSpeed = NORMAL_STEP_SECONDS;
    float boostRatio = 1;

    static constexpr float NORMAL_STEP_SECONDS = 0.66f;

    COMPONENT(MussaurusGame2_mus, _gameData, _userInput, _skelAni, _effectSkelAni, soundScData)
};

}  // namespace Tovan::Dino::Mussaurus
