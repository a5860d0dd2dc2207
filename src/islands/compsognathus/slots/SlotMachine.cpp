#include "islands/compsognathus/slots/SlotMachine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/core/QelUtils.h"

using namespace TovanUtilsQel;

namespace TovanGameQel {

namespace {

constexpr float ROLL_SECONDS = 5;
constexpr int LEAST_ROLLED_SYMBOLS = 7;
/// Between the starts of two reels' rolls.
constexpr float ROLL_STAGGER = 0.3f;
/// After the last roll, before the machine may be checked.
constexpr float SETTLE_SECONDS = 0.5f;

}  // namespace

void SlotMachine::Awake() {
    _slots = object->GetComponentsInChildren<Slot>();
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) _slots[i]->SetIndex(i);
}

void SlotMachine::ShuffleSlot(int fixedSlotIdx, int fixedSprIdx, Callback<Ref<Slot>> endCallback,
                              Callback<Ref<Slot>> matchCallback, Action allMatchCallback) {
    StartRoutine(Shuffle(fixedSlotIdx, fixedSprIdx, std::move(endCallback), std::move(matchCallback),
                         std::move(allMatchCallback)));
}

Routine SlotMachine::Shuffle(int fixedSlotIdx, int fixedSprIdx, Callback<Ref<Slot>> endCallback,
                             Callback<Ref<Slot>> matchCallback, Action allMatchCallback) {
    if (fixedSlotIdx >= static_cast<int>(_slots.size())) Log::Error("존재하지 않는 slot 인덱스에 접근 하려고 합니다.");
    _canAllMatchCheck = false;
    _fixedSlotIdx = fixedSlotIdx;
    _endCallback = std::move(endCallback);
    _matchCallback = std::move(matchCallback);
    _allMatchCallback = std::move(allMatchCallback);
    std::vector<int> taken{fixedSprIdx};

    const std::vector<Ref<Slot>> slots = _slots;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const Ref<Slot>& slot = slots[i];
        slot->DisableInteraction();
        if (i != fixedSlotIdx) {
            const int symbol = DrawFreeSymbol(*slot, taken);
            if (symbol >= 0) {
                taken.push_back(symbol);
                slot->RollSlotWithIndex(symbol, ROLL_SECONDS, LEAST_ROLLED_SYMBOLS);
            }
            slot->EnableInteraction();
            slot->OnMatch = {this, [this](Ref<Slot> matched) {
                                 _matchCallback(matched);
                                 _isAllMatch = CheckAllMatchSlot();
                                 if (_isAllMatch) _allMatchCallback();
                             }};
        }
        if (i == static_cast<int>(slots.size()) - 1) {
            slot->OnRollingEnd = {
                this, [this](Ref<Slot> last) {
                    StartRoutine(QelUtils::CDelayAction(SETTLE_SECONDS, {this, [this] { _canAllMatchCheck = true; }}));
                    _endCallback(last);
                }};
        }
        co_await Seconds(ROLL_STAGGER);
    }
}

int SlotMachine::DrawFreeSymbol(const Slot& slot, const std::vector<int>& taken) {
    // Drawn from what is free rather than again and again, so a reel with too few symbols cannot hang the draw.
    std::vector<int> free;
    for (int symbol = 0; symbol < slot.spriteCnt; ++symbol) {
        if (std::find(taken.begin(), taken.end(), symbol) == taken.end()) free.push_back(symbol);
    }
    if (free.empty()) {
        Log::Warning("{} has no symbol left to roll to", slot.object->Name());
        return -1;
    }
    return QelUtils::SelectRandom(free);
}

bool SlotMachine::CheckAllMatchSlot() const {
    for (const Ref<Slot>& slot : _slots) {
        if (slot->Index() == _fixedSlotIdx) continue;
        if (!slot->Match() || !slot->CanMatchCheck()) return false;
    }
    return true;
}

void SlotMachineTest::OnClickSuffle() {
    if (slotMachine) slotMachine->ShuffleSlot(0, 1, {}, {}, {});
}

}  // namespace TovanGameQel
