#pragma once

#include "engine/scene/Component.h"
#include "islands/compsognathus/slots/Slot.h"

namespace TovanGameQel {

/// A row of reels. A shuffle holds one reel fixed and rolls every other one to a symbol that no other reel shows;
/// it then tells its caller of each reel that comes to rest on symbol 0, and when all but the fixed one do.
class SlotMachine : public Component {
public:
    /// Starts the shuffle and returns at once. `fixedSprIdx` is a symbol that no rolled reel may land on. Any
    /// callback may be empty: `endCallback` gets the last reel when its roll ends, `matchCallback` each reel that a
    /// swipe leaves on symbol 0, `allMatchCallback` runs when every reel but the fixed one rests on symbol 0.
    void ShuffleSlot(int fixedSlotIdx, int fixedSprIdx, Callback<Ref<Slot>> endCallback,
                     Callback<Ref<Slot>> matchCallback, Action allMatchCallback);
    /// Every reel but the fixed one rests on symbol 0; true for a machine without reels.
    bool CheckAllMatchSlot() const;

    /// Found when the machine wakes, among its active descendants.
    const std::vector<Ref<Slot>>& Slots() const { return _slots; }
    void SetSlots(std::vector<Ref<Slot>> slots) { _slots = std::move(slots); }
    bool IsAllMatch() const { return _isAllMatch; }
    /// From the start of a shuffle until 0.5 s after the last reel's roll has ended.
    bool CanAllMatchCheck() const { return _canAllMatchCheck; }

private:
    void Awake() override;
    Routine Shuffle(int fixedSlotIdx, int fixedSprIdx, Callback<Ref<Slot>> endCallback,
                    Callback<Ref<Slot>> matchCallback, Action allMatchCallback);
    /// A symbol of the reel that is not taken, or -1 when the reel has none left.
    static int DrawFreeSymbol(const Slot& slot, const std::vector<int>& taken);

    std::vector<Ref<Slot>> _slots;
    int _fixedSlotIdx = 0;
    bool _isAllMatch = false;
    bool _canAllMatchCheck = false;
    Callback<Ref<Slot>> _endCallback;
    Callback<Ref<Slot>> _matchCallback;
    Action _allMatchCallback;

    COMPONENT(SlotMachine)
};

/// For a scene of the machine alone: a button shuffles it with reel 0 fixed on symbol 1.
class SlotMachineTest : public Component {
public:
    Ref<SlotMachine> slotMachine;

    void OnClickSuffle();

private:
    COMPONENT(SlotMachineTest, slotMachine, OnClickSuffle)
};

}  // namespace TovanGameQel
