#pragma once

#include "engine/graphics/SpriteView.h"
#include "foundation/input/UserInput.h"
#include "shell/stages/Minigame.h"
#include "shell/stages/TouchLock.h"

namespace TovanGameQel {
class Slot;
class SlotMachine;
}  // namespace TovanGameQel

class CompsognathusGame1_Compsog;
class CompsognathusGame1_Drisk;

/// The first game of the island: a stall of picture reels. The first reel shows the compsognathus and the others
/// are rolled away from it; the child swipes each of them, a symbol at a time, until all show it.
class CompsognathusGame1 : public Minigame {
public:
    static constexpr int MAX_COUNT_SLOT_MATCH = 2;

    Ref<UserInput> bgUserInput;
    /// At least two reels, each with as many symbols as there are reels and at most 7.
    Ref<TovanGameQel::SlotMachine> slotMachine;
    Ref<CompsognathusGame1_Compsog> comsog;
    Ref<CompsognathusGame1_Drisk> drisk;
    /// Child i marks where the hint arrow stands over reel i.
    Ref<Transform> arrowSpotRoot;
    /// A sliced picture, whose drawn size swells while the hint shows.
    Ref<SpriteView> _arrowSRr;
    Ref<TouchLock> touchLockImg;
    Ref<Transform> endingEffect1;
    Ref<Transform> endingEffect2;

    void OnSlotPress(const UserInputEventData& touch, Ref<TovanGameQel::Slot> slot);
    void OnSlotRelease(const UserInputEventData& touch, Ref<TovanGameQel::Slot> slot);
    void OnEndSlotRolling(Ref<TovanGameQel::Slot> slot);
    void OnSlotMatch(Ref<TovanGameQel::Slot> slot);
    void OnSlotAllMatch();
    void OnBgPress(const UserInputEventData& touch);
    void MatchSlot() {}

    /// Touches on the reels count.
    bool IsPlaying() const { return bGameStart; }
    int Matches() const { return curNumOfMatchSlot; }
    bool IsShowingGuide() const { return bShowGuide; }

private:
    void Awake() override;
    void Start() override;

    void Shuffle();
    void ShowIdleHint() override;
    void EndGuide();
    Routine EndGame();
    void PlayArrowSound();

    bool bGameStart = false;
    bool bShowGuide = false;
    /// The arrow shows at the first idle spell only.
    bool bShowArrow = false;
    int curNumOfMatchSlot = 0;
    Vec2 arrowSprOriginSize{0};
    /// The machine has faded away at the end.
    bool _isMachineGone = false;

    // Nothing in play reads these.
    std::vector<Ref<SceneObject>> SlotMatchEffects;
    std::vector<int> QuizeInfos{0, 1};
    int selectedQuizIdx = -1;

    COMPONENT(CompsognathusGame1, bgUserInput, slotMachine, comsog, drisk, SlotMatchEffects, arrowSpotRoot, _arrowSRr,
              touchLockImg, endingEffect1, endingEffect2, OnSlotPress, OnSlotRelease, OnBgPress, MatchSlot)
};
