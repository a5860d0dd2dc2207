/*
 * Runs a board on which start items are dragged into one cart. A press hides the start item and
 * shows its copy from moveItems, which follows the finger; the copy's name, "Out" or "In", records
 * whether it overlaps the cart, and the release reads that name to choose success, failure or the
 * flight back. The two lists are linked by itemIndex and not by place, because startItems may be
 * shuffled. _selectedItemIdx holds the itemIndex being dragged, or -1 for none. CreateBottom has
 * to assign those indices before a touch can find the right copy.
 */
#include "kits/board/TovanCollect.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Resources.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteView.h"
#include "engine/input/Input.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/sound/SoundController.h"
#include "foundation/util/Util.h"
#include "kits/board/BoardParts.h"

namespace Tovan {

using namespace BoardParts;

namespace {

/// Where a copy waits, out of sight, until it is picked.
constexpr Vec2 MOVE_ITEM_PARKING{0, -1000};
/// Share of each size that counts when a copy is tested against the cart.
constexpr float RANGE_SHARE = 0.7f;
/// The cart is tested again only once the finger has moved so far since the last test, in units.
constexpr float RETEST_DISTANCE = 10;
constexpr float CART_SETTLE_SECONDS = 0.9f;
constexpr float IN_CART_SCALE = 0.8f;
constexpr float FADE_SECONDS = 1;

// Each copy has its own id, the base plus its index, so one flight back can be killed while others
// go on.
TweenId MoveBackId(int index) {
    return static_cast<int>(TovanCollect::ETweenId::MoveBack) + index;
}

}  // namespace

// Gives a size in units, not a scale factor, and (0, 0) while the object is hidden.
Vec2 TovanCollect::ItemInfo::GetScale() const {
    return ItemSize(obj);
}

// The positions are recorded before the board may be initialised, because both the shuffle and
// AlignStartItems work from this list.
void TovanCollect::Awake() {
    for (const StartItem& item : startItems) startItemPositions.push_back(item.obj->LocalPosition());
    if (autoInitialize) Initialize();
}

void TovanCollect::CreateBottom() {
    if (xSign) {
        if (const Ref<SpriteView> sign = xSign->GetComponent<SpriteView>()) Extensions::Fade(sign, 0, 0);
    }
    // The holders sit at the board's origin at scale 1, so positions local to them can be compared
    // with the touch point, which is taken relative to this same object.
    const auto holder = [this](const char* name) {
        const Ref<SceneObject> made = SceneObject::Create(name, object);
        made->SetLocalScale(1);
        made->SetLocalPosition({0, 0});
        return made;
    };
    const Ref<SceneObject> startParent = holder("StartParent");
    const Ref<SceneObject> moveParent = holder("MoveParent");
    const Ref<SceneObject> endParent = holder("EndParent");

    for (int i = 0; i < static_cast<int>(startItems.size()); ++i) {
        StartItem& item = startItems[i];
        item.obj->SetName(fmt::format("Start {}", i));
        item.obj->SetParent(startParent);
        item.isEnabled = true;
        item.originPosition = item.obj->LocalPosition();
        // Set before the shuffle, so item i stays tied to copy i wherever it ends up.
        item.itemIndex = i;
        if (const Ref<SpriteView> sprite = item.obj->GetComponent<SpriteView>()) sprite->order = startOrderInLayer;
    }
    for (int j = 0; j < static_cast<int>(moveItems.size()); ++j) {
        ItemInfo& item = moveItems[j];
        item.obj->SetName(fmt::format("Move {}", j));
        item.obj->SetParent(moveParent);
        item.obj->SetLocalPosition(MOVE_ITEM_PARKING);
        item.itemIndex = j;
        if (const Ref<SpriteView> sprite = item.obj->GetComponent<SpriteView>()) {
            sprite->order = moveOrderInLayer;
        } else if (const Ref<SkeletonView> skeleton = item.obj->GetComponent<SkeletonView>()) {
            Extensions::SetOrderInLayer(skeleton, moveOrderInLayer);
        }
    }
    endItem.obj->SetName("End");
    endItem.obj->SetParent(endParent);
    if (const Ref<SpriteView> cart = AnySprite(endItem.obj)) cart->order = endOrderInLayer;

    if (shuffleStartItems) {
        Extensions::Shuffle(startItems);
        // Slot m goes to whichever item the shuffle put at m. If A, B, C becomes C, A, B, then C
        // stands where A was, but keeps itemIndex 2 and still brings out copy 2.
        for (size_t m = 0; m < startItems.size() && m < startItemPositions.size(); ++m) {
            startItems[m].obj->SetLocalPosition(startItemPositions[m]);
            startItems[m].originPosition = startItemPositions[m];
        }
    }
    AlignStartItems();
}

// Rebuilds startItems in the order of the recorded positions. The match is by exact equality, so
// an item whose originPosition is not in the list drops out, and the positions need to be
// distinct, as each search returns the first match. Pointers into the old list are invalid
// afterwards.
void TovanCollect::AlignStartItems() {
    std::vector<StartItem> aligned;
    for (const Vec2 position : startItemPositions) {
        const auto found = std::ranges::find(startItems, position, &StartItem::originPosition);
        if (found != startItems.end()) aligned.push_back(*found);
    }
    startItems = std::move(aligned);
}

// The goal of the board: only items marked correct count, so wrong ones may stay behind when it is
// finished.
int TovanCollect::_maxSuccessCnt() const {
    return static_cast<int>(std::ranges::count(startItems, true, &StartItem::isCorrectItem));
}

void TovanCollect::SetTouchEnable(bool isEnable) {
    _isTouchEnable = isEnable;
    isEnable ? StartWaveAnimation() : StopWaveAnimation();
}

void TovanCollect::StartWaveAnimation() {
    // The flag keeps a second routine from starting beside the first, as both a release and
    // SetTouchEnable may ask for the wave.
    if (!activeWaveAnimation || _isWavePlaying) return;
    _isWavePlaying = true;
    waveAnimation = StartRoutine(WaveAnimation());
}

// Both the running tweens and the routine have to end, since the routine alone would go on to
// start new swells. An item may be caught mid-swell, so all scales return to 1.
void TovanCollect::StopWaveAnimation() {
    if (!activeWaveAnimation) return;
    Tweens::Kill(ETweenId::WaveAnimation);
    waveAnimation.Stop();
    _isWavePlaying = false;
    for (const StartItem& item : startItems) item.obj->SetLocalScale(1);
}

Routine TovanCollect::WaveAnimation() {
    return Wave([this] { return startItems.size(); },
                [this](size_t i) { return startItems[i].isEnabled ? startItems[i].obj : Ref<SceneObject>{}; },
                ETweenId::WaveAnimation);
}

Vec2 TovanCollect::TouchPoint() const {
    return Util::instance()->GetTouchLocalPosition(object);
}

// The position of the object that carries the cart's first sprite, which may be a child of
// endItem.obj; (0, 0) when no sprite is shown.
Vec2 TovanCollect::CartCenter() const {
    const Ref<SpriteView> cart = ShownSprite(endItem.obj);
    return cart ? cart->object->Position() : Vec2(0);
}

// At most one of the three handlers runs in a frame, with press before release before drag. While
// paused or disabled, none does.
void TovanCollect::Update() {
    if (Util::instance()->isPause() || !_isTouchEnable) return;
    if (Input::PointerWentDown()) {
        TouchBegan();
    } else if (Input::PointerWentUp()) {
        TouchEnded();
    } else if (Input::IsPointerHeld() && _isTouching) {
        TouchMoved();
    }
}

void TovanCollect::TouchBegan() {
    _isTouching = true;
    const Vec2 t = TouchPoint();
    _prevTouchPosition = t;
    std::vector<PickCandidate> candidates;
    for (const StartItem& item : startItems) {
        const Vec2 position = item.obj->LocalPosition();
        // One candidate for each start item, in the same order, so the picked number is also a
        // place in startItems. Disabled items are passed along and left for Pick to skip.
        candidates.push_back({item.isEnabled, Rect::FromCenter(position, item.GetScale()), position});
    }
    const int picked = Pick(candidates, t, MIN_TOUCH_DISTANCE);
    // The press still counts as a touch without a selection; TouchEnded then only clears the flag.
    if (picked < 0) return;

    StartItem& s = startItems[picked];
    const int index = s.itemIndex;
    if (activeClickEffect) {
        TovanEffect::instance()->ShowEffectOnMousePos();
        SoundController::PlayCommonSound(CommonSound::eff_success);
    }
    // While a copy flies back, its hidden start item is still enabled and can be picked by
    // distance. Left running, the flight would end by hiding the copy under the finger.
    Tweens::Kill(MoveBackId(index));
    StopWaveAnimation();
    _selectedItemIdx = index;
    ItemInfo& m = moveItems.at(index);
    m.obj->SetName("Out");
    s.obj->SetActive(false);
    m.obj->SetActive(true);
    // Keeps the grip where the finger landed: an item at (100, 50) pressed at (110, 40) gives
    // (-10, 10), so the copy appears exactly over the item instead of jumping to the finger.
    _touchPosOffset = s.obj->LocalPosition() - t;
    onItemClick(s);
    // Puts the copy in place at once. The cart is not tested yet, because the finger is still at
    // _prevTouchPosition.
    TouchMoved();
}

void TovanCollect::TouchMoved() {
    if (_selectedItemIdx < 0) return;
    ItemInfo& m = moveItems.at(_selectedItemIdx);
    const Vec2 t = TouchPoint();
    m.obj->SetLocalPosition(t + _touchPosOffset);
    // Measured from the last test and not the last frame, so a slow drag adds up: at 4 and 8 units
    // nothing is tested, at 12 it is.
    if (glm::distance(t, _prevTouchPosition) < RETEST_DISTANCE) return;
    // A copy 100 wide counts as 70 and a cart 200 wide as 140, so across they overlap once their
    // centres are less than 105 apart.
    const Rect copy = Rect::FromCenter(m.obj->Position(), m.GetScale() * RANGE_SHARE);
    const Rect cart = Rect::FromCenter(CartCenter(), endItem.GetScale() * RANGE_SHARE);
    const bool isOver = Overlaps(copy, cart);
    // Comparing with the name makes each branch run only on a crossing, so the callbacks fire once
    // per entry or exit and not on every test.
    if (isOver && m.obj->Name() == "Out") {
        m.obj->SetName("In");
        StartHintAnimation(m.obj);
        onItemEnterRange(m);
    } else if (!isOver && m.obj->Name() == "In") {
        m.obj->SetName("Out");
        endItem.obj->SetLocalScale(1);
        StopHintAnimation(m.obj);
        onItemExitRange(m);
    }
    _prevTouchPosition = t;
}

// Wrong items give no hint unless hintForNotCorrectItems is set, which would otherwise betray the
// answer. SetItem is killed because a cart still settling from the last success would fight the
// new scale.
void TovanCollect::StartHintAnimation(const Ref<SceneObject>& mObj) {
    const StartItem* picked = GetStartItemByIndex(_selectedItemIdx);
    if (!(picked && picked->isCorrectItem) && !hintForNotCorrectItems) return;
    Tweens::Kill(ETweenId::SetItem);
    endItem.obj->SetLocalScale(cartScale);
    if (hintType == HintType::SizeAnimation) StartPulse(mObj, ETweenId::HintAnimation);
}

void TovanCollect::StopHintAnimation(const Ref<SceneObject>& mObj) {
    StopPulse(mObj, ETweenId::HintAnimation);
}

void TovanCollect::TouchEnded() {
    if (!_isTouching) return;
    _prevTouchPosition = {0, 0};
    if (_selectedItemIdx < 0) {
        _isTouching = false;  // so that the next press starts afresh
        return;
    }
    const int i = _selectedItemIdx;
    const StartItem* s = GetStartItemByIndex(i);
    ItemInfo& m = moveItems.at(i);
    StopHintAnimation(m.obj);
    // Started before the outcome is handled, since the last success stops the wave again; the
    // other way round it would go on over a finished board.
    StartWaveAnimation();
    // This is the result of the last test, so finger travel of less than 10 units since then does
    // not count.
    const bool isIn = m.obj->Name() == "In";
    if (isIn && s && s->isCorrectItem) {
        ItemSuccess(i);
    } else if (!isIn) {
        BackToOriginPosition(i);
    } else {
        // Over the cart, but not a correct item.
        ItemFail(i);
    }
    _isTouching = false;
    _selectedItemIdx = -1;
    onItemUnClick(m);
}

void TovanCollect::ItemSuccess(int index) {
    ++_curSuccessCnt;
    StartItem* s = GetStartItemByIndex(index);
    if (s) s->isEnabled = false;
    if (activeSuccessEffect) TovanEffect::instance()->ShowBling(CartCenter(), true, 100, 1, 0, 1);
    Tweens::Kill(ETweenId::SetItem);
    // Only Jump puts anything into this sequence, so with the other types nothing delays the final
    // call.
    Sequence q(this);
    ItemInfo& m = moveItems.at(index);
    // Relies on the count having been raised above, so that this item is included.
    const bool isLast = _curSuccessCnt == _maxSuccessCnt();
    switch (successType) {
        case SuccessType::Inactive:
            m.obj->SetActive(false);
            break;
        case SuccessType::Fade:
            if (const Ref<SpriteView> sprite = m.obj->GetComponent<SpriteView>())
                Extensions::Fade(sprite, 0, FADE_SECONDS);
            break;
        case SuccessType::Jump: {
            Sequence(this)
                .Append(Animate(endItem.obj).Scale(1).Over(CART_SETTLE_SECONDS, Ease::OutBounce))
                .Id(ETweenId::SetItem);
            // Parented before the scaling starts, so that 0.8 is relative to the cart and the copy
            // moves with it.
            m.obj->SetParent(endItem.obj);
            Animate(m.obj).Scale(IN_CART_SCALE).Over(jump.inputTime);
            const auto& points = jump.successItemPositions;
            // Landing places are reused in turn: with three of them, the fourth success gets (4 -
            // 1) % 3 = 0, the first again. The list must not be empty.
            const Vec2 landing = points.at((_curSuccessCnt - 1) % points.size())->Position();
            // The wait follows the jump, so with an inputTime of 0.5 the final call comes after 1
            // s.
            q = q.Append(Animate(m.obj).Jump(landing, jump.jumpPower).Over(jump.inputTime)).Wait(jump.inputTime);
            // With endOrderInLayer 10 the first copy gets 8, the second 7 and the last one 9: all
            // below the cart, the last above the others.
            const int order = isLast ? endOrderInLayer - 1 : endOrderInLayer - _curSuccessCnt - 1;
            StartRoutine(SetOrderWhenFall(m.obj, order));
            break;
        }
        case SuccessType::None:
            break;
    }
    onItemSuccess(m);
    if (isLast) {
        StopWaveAnimation();
        _isTouchEnable = false;
        q.Call([this] { onAllItemSuccess(); });
    }
}

// Compares the height frame by frame and changes the order at the first drop, so the copy keeps
// its dragging order on the way up and takes the new one as it falls. The loop also ends if the
// item is gone.
Routine TovanCollect::SetOrderWhenFall(Ref<SceneObject> item, int order) {
    float y = item->Position().y;
    while (item) {
        if (item->Position().y < y) {
            if (const Ref<SpriteView> sprite = item->GetComponent<SpriteView>()) sprite->order = order;
            co_return;
        }
        y = item->Position().y;
        co_await NextFrame();
    }
}

void TovanCollect::ItemFail(int index) {
    Tweens::Kill(ETweenId::xSign);
    SoundController::PlayCommonSound(CommonSound::eff_fail);
    if (const Ref<SpriteView> sign = xSign ? xSign->GetComponent<SpriteView>() : nullptr) {
        // One below the dragged copies, so the cross does not cover them.
        sign->order = moveOrderInLayer - 1;
        FlashCross(sign, ETweenId::xSign);
    }
    endItem.obj->SetLocalScale(1);
    // The two settings are independent: with both on, the copy flies back to a start item that is
    // now black and disabled.
    if (backToOriginOnFail) BackToOriginPosition(index);
    if (deactivateOnFail) DeactivateItemWithBlack(index);
    onItemFail(moveItems.at(index));
}

// Without a sprite on the object itself, the item is disabled but keeps its look.
void TovanCollect::DeactivateItemWithBlack(int itemIndex) {
    StartItem* s = GetStartItemByIndex(itemIndex);
    if (!s) return;
    s->isEnabled = false;
    if (const Ref<SpriteView> sprite = s->obj->GetComponent<SpriteView>()) {
        sprite->material = Resources::Load<Material>("BlackMaterial");
    }
}

void TovanCollect::BackToOriginPosition(int itemIndex) {
    StartItem* s = GetStartItemByIndex(itemIndex);
    if (!s) return;
    ItemInfo& mItem = moveItems.at(itemIndex);
    // The objects are taken out of the records so that the callback, which runs later, holds no
    // pointer into the two vectors.
    const Ref<SceneObject> m = mItem.obj;
    const Ref<SceneObject> start = s->obj;
    FlyBack(this, m, s->originPosition, FlyBackScale(s->GetScale().x, mItem.GetScale().x), MoveBackId(mItem.itemIndex),
            {this, [m, start] {
                 // The start item replaces the copy on arrival, and the copy's scale returns to 1
                 // for its next drag.
                 m->SetActive(false);
                 start->SetActive(true);
                 m->SetLocalScale(1);
             }});
}

// Null when no start item has this index. The pointer is good only until startItems is rebuilt or
// reordered.
TovanCollect::StartItem* TovanCollect::GetStartItemByIndex(int index) {
    const auto found = std::ranges::find(startItems, index, &StartItem::itemIndex);
    return found == startItems.end() ? nullptr : &*found;
}

}  // namespace Tovan
