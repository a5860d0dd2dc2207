/*
 * Turns one reel, a vertical strip of symbols under an anchor that tweens move up and down. The
 * anchor's height, counted in symbols and wrapped at the symbol count, tells which symbol shows,
 * and LateUpdate carries symbols from one end of the strip to the other as it travels.
 * RollSlotWithIndex brings the reel to a given symbol, and its end opens the reel to swipes. Each
 * swipe then turns it by one symbol and reports a match when symbol 0 comes up.
 */
#include "islands/compsognathus/slots/Slot.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Animate.h"
#include "foundation/input/PointerExtensionMethod.h"

namespace TovanGameQel {

namespace {

/// A swipe turns the reel by one symbol in this time.
constexpr float STEP_SECONDS = 0.3f;
/// `RollSlotWithCnt` takes this long, whatever the count.
constexpr float LONG_ROLL_SECONDS = 10;
/// A strip that has moved this share short of a whole symbol counts as having moved it.
constexpr float WHOLE_SYMBOL = 0.99f;

// C++ keeps the sign of the dividend, so -1 % 3 is -1; adding 3 and taking the remainder again
// gives 2. The divisor must be positive.
int PositiveMod(int value, int divisor) {
    return ((value % divisor) + divisor) % divisor;
}

}  // namespace

void Slot::Awake() {
    _slotInput = GetComponent<UserInput>();
    _slotInput->onPressed.Listen(this, &Slot::OnPressSlot);
    _slotInput->onReleased.Listen(this, &Slot::OnReleaseSlot);
    ArrangeStrip();
}

// A height of zero or less would keep the loops in RecycleStrip from ending, and ArrangeStrip
// indexes the children by spriteCnt, so the two counts must agree.
std::string Slot::CheckFields() const {
    if (!anchorTr) return "a reel needs its strip";
    if (spriteHeight <= 0) return "spriteHeight must be positive";
    if (spriteCnt < 2 || spriteCnt != anchorTr->ChildCount())
        return "spriteCnt must be the number of the strip's symbols";
    return {};
}

// Rounds to the nearest symbol, then wraps. With a height of 100 and three symbols, y 400 shows
// symbol 1 and y -100 shows symbol 2.
int Slot::ShownSymbol() const {
    return PositiveMod(static_cast<int>(std::lround(anchorTr->LocalPosition().y / spriteHeight)), spriteCnt);
}

void Slot::ArrangeStrip() {
    // Symbol j stands at -j symbols, except the last half, which waits above the window for a roll downwards.
    const std::vector<Ref<SceneObject>> symbols = anchorTr->Children();
    // With three symbols one waits above: symbols 0 and 1 stand at 0 and -1 heights, symbol 2 at
    // +1, and the child order becomes 2, 0, 1.
    const int above = spriteCnt / 2;
    for (int j = 0; j < spriteCnt; ++j) {
        const int place = j < spriteCnt - above ? j : j - spriteCnt;
        symbols[j]->SetLocalY(-static_cast<float>(place) * spriteHeight);
    }
    // The child order runs from the top of the strip down.
    for (int j = 0; j < above; ++j) symbols[spriteCnt - above + j]->SetSiblingIndex(j);
    _prevAnchorPosY = anchorTr->LocalPosition().y;
}

void Slot::LateUpdate() {
    RecycleStrip();
}

void Slot::RecycleStrip() {
    // A recycled symbol jumps by the whole strip length, and the child order must stay top to
    // bottom for the end children to be the right ones. With a height of 100, a move from 0 to 250
    // recycles two symbols and leaves 50 for later. The mark advances by full heights, so the
    // small tolerance in the test never adds up.
    const float travel = spriteHeight * static_cast<float>(spriteCnt);
    const float reach = spriteHeight * WHOLE_SYMBOL;
    const float anchorY = anchorTr->LocalPosition().y;
    // Each whole symbol counts, and what is left over waits for the next frame, so the strip never falls behind.
    while (anchorY - _prevAnchorPosY >= reach) {
        _prevAnchorPosY += spriteHeight;
        const Ref<SceneObject> top = anchorTr->Child(0);
        top->SetAsLastSibling();
        top->SetLocalY(top->LocalPosition().y - travel);
    }
    while (_prevAnchorPosY - anchorY >= reach) {
        _prevAnchorPosY -= spriteHeight;
        const Ref<SceneObject> bottom = anchorTr->Child(spriteCnt - 1);
        bottom->SetAsFirstSibling();
        bottom->SetLocalY(bottom->LocalPosition().y + travel);
    }
}

// A refused call logs and changes nothing. A finger holding the reel also counts as rolling.
void Slot::RollSlotWithIndex(int idx, float duration, int minRollingCnt) {
    if (_isRolling) return Log::Error("연속된 호출입니다.");
    if (idx < 0 || idx >= spriteCnt) return Log::Error("유효한 idx값이 아닙니다.");
    if (minRollingCnt < spriteCnt)
        return Log::Error("롤링 횟수는 최소한 스프라이트 갯수보다 적게 입력하실 수 없습니다.");

    _isRolling = true;
    _isAutoRolling = true;
    _match = false;
    _curSpriteIdx = idx;

    // In either direction the roll ends on `idx` itself, after at least `minRollingCnt` symbols.
    const int direction = static_cast<int>(eDirType);
    // Starting from the nearest whole symbol makes the target a whole symbol too, even if the
    // strip rests slightly off.
    const float start = std::round(anchorTr->LocalPosition().y / spriteHeight) * spriteHeight;
    const int onward = PositiveMod(direction * (idx - ShownSymbol()), spriteCnt);
    // Everything after onward adds up to whole turns, more than minRollingCnt. With three symbols,
    // 0 showing, idx 2, direction 1 and a minimum of 4, onward is 2 and steps is 2 + 4 + 3 - 1 =
    // 8, which wraps to symbol 2.
    const int steps = onward + minRollingCnt + spriteCnt - minRollingCnt % spriteCnt;
    const float target = start + spriteHeight * static_cast<float>(steps * direction);
    Animate(anchorTr).LocalY(target).Over(duration, Ease::OutQuad).OnComplete(this, &Slot::EndRoll);
}

// Swipes are open before the callback runs. Landing on symbol 0 here is no match: OnMatch isn't
// called and _match stays false.
void Slot::EndRoll() {
    _isRolling = false;
    _isAutoRolling = false;
    _bCanMatchCheck = true;
    OnRollingEnd(Ref<Slot>(this));
    _match = false;
    Log::Info("{}/{}", object->Name(), _curSpriteIdx);
}

// Just records the finger; the reel turns on release. The stored pointer marks the press as taken,
// which OnReleaseSlot checks.
void Slot::OnPressSlot(const UserInputEventData& touch) {
    if (_isAutoRolling || isPause) return;
    OnSlotPress(touch, Ref<Slot>(this));
    _isRolling = true;
    _curPointer = touch.pointer;
    _startInputPos = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition;
    _prevAnchorPos = anchorTr->LocalPosition();
    eOriginDirType = eDirType;
}

void Slot::OnReleaseSlot(const UserInputEventData& touch) {
    if (_isAutoRolling || isPause) return;
    // A press made while the reel rolled was not taken, so neither is its release.
    if (!_curPointer) return;
    OnSlotRelease(touch, Ref<Slot>(this));
    // The sign alone decides the direction, not the length of the swipe, so a plain tap with a
    // rise of 0 turns the reel up.
    const float rise = PointerExtensionMethod::WrapPointer(_curPointer).worldPosition.y - _startInputPos.y;
    eDirType = rise >= 0 ? SLOT_DIR_TYPE::UP : SLOT_DIR_TYPE::DOWN;
    // While a step is still running the flag is down, so this release turns nothing.
    if (_bCanMatchCheck) AutoMoveToMatch(static_cast<int>(eDirType));
    _isRolling = false;
    _curPointer = {};
}

// Moves one symbol relative to where the strip stands. The flag stays down until EndStep, which
// keeps a second swipe from starting another step on top of this one.
void Slot::AutoMoveToMatch(int touchDir) {
    const int direction = touchDir == 1 ? 1 : -1;
    _bCanMatchCheck = false;
    _curSpriteIdx = PositiveMod(_curSpriteIdx + direction, spriteCnt);
    Log::Info("rolling");
    Animate(anchorTr)
        .LocalY(spriteHeight * static_cast<float>(direction))
        .Relative()
        .Over(STEP_SECONDS)
        .OnComplete(this, &Slot::EndStep);
}

void Slot::EndStep() {
    _bCanMatchCheck = true;
    // Read back from the strip itself, replacing the index worked out when the step began.
    _curSpriteIdx = ShownSymbol();
    _match = _curSpriteIdx == 0;
    if (_match) OnMatch(Ref<Slot>(this));
}

void Slot::EnableInteraction() {
    _slotInput->SetEnabled(true);
}

void Slot::DisableInteraction() {
    _slotInput->SetEnabled(false);
}

// The count isn't rounded, so a fraction stops between symbols. This roll neither updates
// _curSpriteIdx nor reports a match.
void Slot::RollSlotWithCnt(float cnt) {
    if (_isRolling) return;
    _isRolling = true;
    Animate(anchorTr)
        .LocalY(spriteHeight * static_cast<float>(eDirType) * cnt)
        .Relative()
        .Over(LONG_ROLL_SECONDS, Ease::OutQuad)
        .OnComplete(this, [this] { _isRolling = false; });
}

// Expects the correction that CheckMatching hands out and subtracts it. Afterwards swipes don't
// turn the reel until RollSlotWithIndex has finished another roll.
void Slot::MoveToMatch(float addValue) {
    Animate(anchorTr).LocalY(anchorTr->LocalPosition().y - addValue).Over(STEP_SECONDS).OnComplete(this, [this] {
        OnMatch(Ref<Slot>(this));
        _match = true;
        _bCanMatchCheck = false;
    });
}

// Tells whether pos is close enough to either end of the strip to snap. With three symbols of 100,
// a limit of 300 and a deviation of 20, pos 290 gives -10 and pos 15 gives 15, which MoveToMatch
// would turn into 300 and 0. On false the correction is -1 and means nothing.
bool Slot::CheckMatching(float pos, float deviation, float limitPos, float& addMoveValueToMatch) const {
    if (pos > limitPos - deviation) {
        addMoveValueToMatch = -(spriteHeight * static_cast<float>(spriteCnt) - pos);
        return true;
    }
    if (pos > 0.01f && pos < deviation) {
        addMoveValueToMatch = pos;
        return true;
    }
    addMoveValueToMatch = -1;
    return false;
}

}  // namespace TovanGameQel
