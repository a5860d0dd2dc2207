#pragma once

#include "engine/core/Event.h"
#include "foundation/input/UserInput.h"

/// Which way a reel rolls, and the sign of its roll.
enum class SLOT_DIR_TYPE { UP = 1, DOWN = -1 };

namespace TovanGameQel {

class Slot;
class SlotMachine;

/// A press or release on a reel, with the reel.
using SlotInputEvent = Event<UserInputEventData, Ref<Slot>>;

/// One reel of a `SlotMachine`: an endless strip of symbol pictures seen through a window. Its object carries the
/// touch target over the window; a swipe up or down turns it by one symbol once it has rolled for the first time.
///
/// The strip is `anchorTr`, whose children are the symbols, one `spriteHeight` apart. With the anchor at local y
/// k × `spriteHeight` the window shows symbol k modulo `spriteCnt`: raising the strip brings the next symbol in.
class Slot : public Component {
public:
    Ref<SlotMachine> _machine;
    Ref<Transform> anchorTr;
    /// Units between two symbols on the strip.
    float spriteHeight = 240;
    int spriteCnt = 4;
    SLOT_DIR_TYPE eDirType = SLOT_DIR_TYPE::UP;
    /// Only for the log.
    int slotIndex = 0;
    SlotInputEvent OnSlotPress;
    SlotInputEvent OnSlotRelease;
    Callback<Ref<Slot>> OnRollingEnd;
    Callback<Ref<Slot>> OnMatch;
    /// While set, presses and releases are ignored.
    bool isPause = false;

    /// Rolls for `duration` seconds with OutQuad to show symbol `idx`, passing at least `minRollingCnt` symbols.
    void RollSlotWithIndex(int idx, float duration, int minRollingCnt);
    /// One swipe step: a symbol up for 1, down otherwise.
    void AutoMoveToMatch(int touchDir);
    void EnableInteraction();
    void DisableInteraction();
    void OnPressSlot(const UserInputEventData& touch);
    void OnReleaseSlot(const UserInputEventData& touch);

    /// The symbol in the window, 0 to `spriteCnt` − 1.
    int ShownSymbol() const;
    /// At rest on symbol 0.
    bool Match() const { return _match; }
    /// Its place in the machine.
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    /// At rest after a roll, and no swipe step runs.
    bool CanMatchCheck() const { return _bCanMatchCheck; }
    bool IsAutoRolling() const { return _isAutoRolling; }

    // Nothing in the game calls these three.

    /// Rolls by `cnt` symbols in its direction over 10 s.
    void RollSlotWithCnt(float cnt);
    /// Moves down by `addValue` and counts as a match.
    void MoveToMatch(float addValue);
    bool CheckMatching(float pos, float deviation, float limitPos, float& addMoveValueToMatch) const;

    std::string CheckFields() const override;

private:
    void Awake() override;
    void LateUpdate() override;

    /// Lays the strip out around the window, so that a neighbour shows above and below it.
    void ArrangeStrip();
    /// Moves a symbol from one end of the strip to the other for each whole symbol the anchor has moved.
    void RecycleStrip();
    void EndRoll();
    void EndStep();

    /// The anchor's local y when the strip was last recycled.
    float _prevAnchorPosY = 0;
    bool _isRolling = false;
    bool _isAutoRolling = false;
    bool _bCanMatchCheck = false;
    bool _match = true;
    Ref<UserInput> _slotInput;
    Vec2 _startInputPos{0};
    PointerRef _curPointer;
    int _curSpriteIdx = 0;
    int _index = 0;

    // Nothing reads these.
    Vec2 _prevAnchorPos{0};
    SLOT_DIR_TYPE eOriginDirType = SLOT_DIR_TYPE::UP;

    COMPONENT(Slot, _machine, anchorTr, spriteHeight, spriteCnt, eDirType, slotIndex, OnSlotPress, OnSlotRelease,
              isPause, EnableInteraction, DisableInteraction)
};

}  // namespace TovanGameQel
