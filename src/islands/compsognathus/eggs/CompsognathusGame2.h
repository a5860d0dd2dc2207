#pragma once

#include "foundation/input/UserInput.h"
#include "shell/stages/Minigame.h"

namespace TovanGameQel {
class YabaweEgg;
class YabaweManager;
}  // namespace TovanGameQel

/// One set of eggs, with the meadow it lies on, and how often it must be won.
struct CompsognathusGame2_GameRound {
    /// Covers the set's meadow; its object is the meadow that slides away when the set is won.
    Ref<UserInput> bgUserInput;
    Ref<TovanGameQel::YabaweManager> yabaweManager;
    /// Child i stands on spot i.
    Ref<Transform> eggPathSpotTr;
    /// Taken from the manager when the set is prepared: two to four.
    std::vector<Ref<TovanGameQel::YabaweEgg>> eggs;
    int numOfSwap = 3;
    /// Right picks that win the set.
    int numOfGame = 2;
    /// Where the compsognathus hides; drawn at the set's first play when empty.
    Ref<TovanGameQel::YabaweEgg> compsogEgg;

    int CurNumOfSuccessGame = 0;
    /// The last pick was right.
    bool GameSuccess = false;
    /// A pick has been made in this play.
    bool GamePlayEnd = false;

    RECORD(CompsognathusGame2_GameRound, bgUserInput, yabaweManager, eggPathSpotTr, numOfSwap, numOfGame, compsogEgg)
};

/// The second game of the island: a shell game. The compsognathus jumps into an egg, the eggs are swapped about,
/// and the child taps the egg it hides in. Each set of eggs is won a few times; then its meadow slides away to the
/// next, and after the last all the eggs burst open.
class CompsognathusGame2 : public Minigame {
public:
    /// Played in order; at least one.
    std::vector<CompsognathusGame2_GameRound> GameRounds;
    /// The fireworks of the end.
    Ref<SceneObject> endingEffect;

    void OnPressBg(const UserInputEventData& touch);
    void OnEggOpen(Ref<TovanGameQel::YabaweEgg> egg);
    void OnAnswerEgg();

    void RoundInit();
    void RoundStart(float swapSpeed);
    void SetCharacterInEgg();
    void LockEggTouch();
    void UnlockEggTouch();
    void EndRoundPlay();
    void TurnBackEgg();
    void MoveToNextGame();
    void MoveBackground(Ref<Transform> bgTr, Action endCallback);
    void EndGame();
    void ShowNoTouchAction();
    void ShowIdleHint() override { ShowNoTouchAction(); }
    void OffNoTouchAction();

    int RoundIndex() const { return _curRoundIdx; }
    const CompsognathusGame2_GameRound& CurrentRound() const { return GameRounds.at(_curRoundIdx); }
    /// The eggs may be picked.
    bool IsAwaitingPick() const;
    bool IsShowingHint() const { return bShowNoTouchAction; }

    std::string CheckFields() const override;

private:
    void Start() override;
    void OnPlayReady();
    void OnHintSwell();
    Routine Celebrate();
    CompsognathusGame2_GameRound& Round() { return GameRounds.at(_curRoundIdx); }

    int _curRoundIdx = 0;
    bool bShowNoTouchAction = false;
    /// The first run of swaps has ended.
    bool bGameStart = false;

    COMPONENT(CompsognathusGame2, GameRounds, endingEffect, OnPressBg)
};
