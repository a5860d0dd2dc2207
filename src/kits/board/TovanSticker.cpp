/*
 * Runs a board on which each sticker is dragged onto its own place. A pair is a start item, the
 * copy that moves in its stead and an end item, tied by `itemIndex`. `Awake` notes where the start
 * items stand, `Initialize` sets up parents, indices and orders, and `Play` turns touch on;
 * `Update` then sends the pointer to `TouchBegan`, `TouchMoved` and `TouchEnded`. While a sticker
 * is dragged, `_selectedItemIdx` holds its pair's index, and the name of the copy's object, "In"
 * or "Out", tells `TouchEnded` whether the copy is over its place.
 */
#include "kits/board/TovanSticker.h"

#include <algorithm>

#include <fmt/core.h>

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

/// Half the design width: where the bar stands without a bar object.
constexpr float BOTTOM_CENTER_X = 640;
/// Where a copy waits, out of sight, until it is picked.
constexpr Vec2 MOVE_ITEM_PARKING{0, -1000};
/// Share of each item's size that counts when a copy is tested against a place.
constexpr float RANGE_SHARE = 0.7f;

// A landed copy starts at nine tenths of its size and bounces up to full size.
constexpr float LANDING_SCALE = 0.9f;
constexpr float LANDING_SECONDS = 0.5f;

// `GetCenter` gives world positions, while touches come in the board's own space; the two agree
// because the board sits at the world origin with unit scale.
Rect RectOf(const TovanSticker::ItemInfo& item, float share) {
    return Rect::FromCenter(item.GetCenter(), item.GetScale() * share);
}

// One id for each pair, so that one fly-back can be stopped without touching the others: pair 3
// gets 10 + 3 = 13. Counting up from 10 stays clear of the fixed ids 1, 2 and 4.
TweenId MoveBackId(int index) {
    return static_cast<int>(TovanSticker::ETweenId::MoveBack) + index;
}

}  // namespace

Vec2 TovanSticker::ItemInfo::GetCenter() const {
    if (const Ref<SpriteView> sprite = ShownSprite(obj)) return sprite->object->Position();
    if (const Ref<SkeletonView> skeleton = ShownSkeleton(obj)) return skeleton->object->Position();
    return {0, 0};
}

Vec2 TovanSticker::ItemInfo::GetScale() const {
    return ItemSize(obj);
}

void TovanSticker::Awake() {
    // Taken before `Initialize` gives the items new parents or shuffles them; these are the slots
    // that a shuffle deals out again.
    for (const ItemInfo& item : startItems) startItemPositions.push_back(item.obj->LocalPosition());
    if (autoInitialize) Initialize();
}

void TovanSticker::Initialize() {
    // The place to which an `UpDown` entry slides the bar, so it is read before anything moves the
    // bar. The check for an empty list keeps `front()` from being called on no items.
    _bottomPos = bottomObj ? bottomObj->LocalPosition()
                           : Vec2(BOTTOM_CENTER_X, startItems.empty() ? 0 : startItems.front().obj->LocalPosition().y);
    CreateBottom();
}

float TovanSticker::BottomHeight() const {
    const Ref<SpriteView> bar = AnySprite(bottomObj);
    // Height of the sprite itself, with no object scale applied. It is 0 without a bar or a
    // sprite, and the `UpDown` shifts then have no length.
    return bar && bar->sprite ? bar->sprite->Size().y : 0;
}

void TovanSticker::CreateBottom() {
    if (xSign) {
        if (const Ref<SpriteView> sign = xSign->GetComponent<SpriteView>()) Extensions::SetAlpha(sign, 0);
    }
    if (bottomObj) {
        bottomObj->SetParent(object);
        if (const Ref<SpriteView> bar = AnySprite(bottomObj)) {
            bar->color = Color::WHITE.WithAlpha(0);
            bar->order = bottomOrderInLayer;
        }
    }
    // The holders stand at the board's origin with unit scale, so local positions under all three
    // share one space with `TouchPoint`. Dragging, landing and flying back copy local positions
    // from one holder to another and depend on this.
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
        ItemInfo& item = startItems[i];
        item.obj->SetName(fmt::format("Start {}", i));
        item.obj->SetParent(startParent);
        item.isEnabled = true;
        // Read after the change of parent, so it is a position under `StartParent`, the space in
        // which the bar animations use it.
        item.originPosition = item.obj->LocalPosition();
        item.itemIndex = i;
        if (const Ref<SpriteView> sprite = AnySprite(item.obj)) sprite->order = startOrderInLayer;
    }
    for (int j = 0; j < static_cast<int>(moveItems.size()); ++j) {
        ItemInfo& item = moveItems[j];
        item.obj->SetName(fmt::format("Move {}", j));
        item.obj->SetParent(moveParent);
        item.obj->SetLocalPosition(MOVE_ITEM_PARKING);
        item.isEnabled = true;
        item.itemIndex = j;
        SetOrder(item.obj, moveOrderInLayer);
    }
    for (int k = 0; k < static_cast<int>(endItems.size()); ++k) {
        ItemInfo& item = endItems[k];
        if (!item.obj) continue;
        item.obj->SetName(fmt::format("End {}", k));
        item.obj->SetParent(endParent);
        item.isEnabled = true;
        item.itemIndex = k;
        if (const Ref<SpriteView> sprite = AnySprite(item.obj)) sprite->order = endOrderInLayer;
    }
    // Runs after the indices are set, so a pair stays together while the list order changes: if
    // the item with `itemIndex` 2 is shuffled to the front, it takes the first slot and still
    // belongs to `moveItems[2]`. From here on, a place in `startItems` is not a pair index.
    if (shuffleStartItems) {
        Extensions::Shuffle(startItems);
        for (size_t m = 0; m < startItems.size() && m < startItemPositions.size(); ++m) {
            startItems[m].obj->SetLocalPosition(startItemPositions[m]);
            startItems[m].originPosition = startItemPositions[m];
        }
        AlignStartItems();
    }
    // Lowers the items by the bar's height and hides them, ready for `ActivateBottom` to raise
    // them. With a bar 200 high, an item whose origin is at y 100 waits at -100.
    if (bottomStartType == EBottomType::UpDown) {
        const float height = BottomHeight();
        for (const ItemInfo& item : startItems) {
            if (const Ref<SpriteView> sprite = AnySprite(item.obj)) {
                sprite->object->MoveLocalBy({0, -height});
                sprite->SetAlpha(0);
            }
        }
    }
}

// Puts the list in the order of the recorded slots. Items are matched by exact equality, which
// works because `originPosition` was copied from the same values; the slots must differ from one
// another.
void TovanSticker::AlignStartItems() {
    std::vector<ItemInfo> aligned;
    for (const Vec2 position : startItemPositions) {
        for (const ItemInfo& item : startItems) {
            if (item.originPosition == position) {
                aligned.push_back(item);
                break;
            }
        }
    }
    startItems = std::move(aligned);
}

void TovanSticker::Play() {
    // Needed even though `ActivateBottom` turns touch on too, since that returns early without a
    // bar. This call also starts the wave, so the later `StartWaveAnimation` finds it playing and
    // does nothing.
    SetTouchEnable(true);
    ActivateBottom(bottomStartType);
    StartWaveAnimation();
}

void TovanSticker::BottomFade(float time, float alpha) {
    if (const Ref<SpriteView> bar = bottomObj ? bottomObj->GetComponent<SpriteView>() : nullptr) {
        Extensions::Fade(bar, alpha, time);
    }
    for (const ItemInfo& item : startItems) {
        if (const Ref<SpriteView> sprite = AnySprite(item.obj)) Extensions::Fade(sprite, alpha, time);
    }
}

void TovanSticker::ActivateBottom(EBottomType type) {
    if (!bottomObj) return;
    _isTouchEnable = true;
    const float g = _bottomGenTime;
    switch (type) {
        case EBottomType::Fade:
            BottomFade(g, 1);
            break;
        case EBottomType::None:
            BottomFade(0, 1);
            break;
        case EBottomType::UpDown: {
            if (const Ref<SpriteView> bar = AnySprite(bottomObj)) {
                bar->SetAlpha(1);
                // The bar drops by its height at once and then slides up to its rest position,
                // while the items rise to their own origins over the same time.
                bar->object->MoveLocalBy({0, -BottomHeight()});
                Animate(bar->object).LocalPosition(_bottomPos).Over(g);
            }
            for (const ItemInfo& item : startItems) {
                if (const Ref<SpriteView> sprite = AnySprite(item.obj)) {
                    sprite->SetAlpha(1);
                    Animate(sprite->object).LocalPosition(item.originPosition).Over(g);
                }
            }
            break;
        }
    }
}

void TovanSticker::DeactivateBottom(EBottomType type, Action onRemoved) {
    if (!bottomObj) return;
    // Sets the flag directly instead of calling `SetTouchEnable`, so the idle wave is not stopped
    // here.
    _isTouchEnable = false;
    const float g = _bottomGenTime;
    Sequence sequence(this);
    switch (type) {
        case EBottomType::Fade:
            BottomFade(g, 0);
            sequence = sequence.Wait(g);
            break;
        case EBottomType::None:
            BottomFade(0, 0);
            break;
        case EBottomType::UpDown: {
            const float height = BottomHeight();
            if (const Ref<SpriteView> bar = AnySprite(bottomObj)) {
                Animate(bar->object).LocalPosition(bar->object->LocalPosition() - Vec2(0, height)).Over(g);
            }
            for (const ItemInfo& item : startItems) {
                if (const Ref<SpriteView> sprite = AnySprite(item.obj)) {
                    Animate(sprite->object).LocalPosition(item.originPosition - Vec2(0, height)).Over(g);
                }
            }
            sequence = sequence.Wait(g);
            break;
        }
    }
    // Runs after the wait added above, so `onRemoved` comes when the bar's animation time is over;
    // `None` adds no wait. Without a bar the method has already returned and `onRemoved` is not
    // called.
    sequence.Call([onRemoved = std::move(onRemoved)] {
        if (onRemoved) onRemoved();
    });
}

void TovanSticker::SetTouchEnable(bool isEnable) {
    _isTouchEnable = isEnable;
    isEnable ? StartWaveAnimation() : StopWaveAnimation();
}

void TovanSticker::StartWaveAnimation() {
    if (!activeScaleAnimation || _isWavePlaying) return;
    _isWavePlaying = true;
    waveAnimation = StartRoutine(WaveAnimation());
}

void TovanSticker::StopWaveAnimation() {
    if (!activeScaleAnimation) return;
    Tweens::Kill(ETweenId::WaveAnimation);
    waveAnimation.Stop();
    _isWavePlaying = false;
    // A killed tween can leave an item partway through its scaling, so each one is set back to
    // full size.
    for (const ItemInfo& item : startItems) item.obj->SetLocalScale(1);
}

Routine TovanSticker::WaveAnimation() {
    // Both functions read `startItems` when they are called, so an item placed in the meantime
    // yields an empty reference.
    return Wave([this] { return startItems.size(); },
                [this](size_t i) { return startItems[i].isEnabled ? startItems[i].obj : Ref<SceneObject>{}; },
                ETweenId::WaveAnimation);
}

Vec2 TovanSticker::TouchPoint() const {
    return Util::instance()->GetTouchLocalPosition(object);
}

void TovanSticker::Update() {
    // While the game is paused or touch is off, presses, moves and releases all go unhandled, and
    // `onPress` and `onRelease` stay silent.
    if (Util::instance()->isPause() || !_isTouchEnable) return;
    if (Input::PointerWentDown()) {
        TouchBegan();
    } else if (Input::PointerWentUp()) {
        TouchEnded();
    } else if (Input::IsPointerHeld() && _isTouching) {
        TouchMoved();
    }
}

void TovanSticker::TouchBegan() {
    onPress();
    _isTouching = true;
    const Vec2 t = TouchPoint();
    std::vector<PickCandidate> candidates;
    for (const ItemInfo& item : startItems) {
        candidates.push_back({item.isEnabled, RectOf(item, 1), item.obj->LocalPosition()});
    }
    const int picked = Pick(candidates, t, MIN_TOUCH_DISTANCE);
    if (picked < 0) {
        onClickedNoItem();
        return;
    }
    ItemInfo& s = startItems[picked];
    // `picked` is a place in the list, which a shuffle changes; the pair is known by `itemIndex`.
    // `moveItems` is never shuffled, so there the index is also the place, and `at` throws if the
    // copy is absent.
    const int index = s.itemIndex;
    if (activeClickEffect) {
        TovanEffect::instance()->ShowEffectOnMousePos();
        SoundController::PlayCommonSound(CommonSound::eff_stickertouch);
    }
    // Left running, this pair's fly-back would end by hiding the copy and showing the start item
    // in the middle of the new drag.
    Tweens::Kill(MoveBackId(index));
    StopWaveAnimation();
    _selectedItemIdx = index;
    ItemInfo& m = moveItems.at(index);
    // Arms the range check: `TouchMoved` reacts only to "Out" and "In", not to the name given at
    // setup.
    m.obj->SetName("Out");
    s.obj->SetActive(false);
    m.obj->SetActive(true);
    m.obj->SetLocalScale(1);
    // Keeps the grabbed spot under the pointer. An item at (300, 100) touched at (320, 110) gives
    // (-20, -10), so a pointer at (500, 400) puts the copy at (480, 390).
    _touchPosOffset = s.obj->LocalPosition() - t;
    onItemClicked(s);
    // Brings the copy from where it was left to the start item's place at once, without waiting
    // for the next frame.
    TouchMoved();
}

void TovanSticker::TouchMoved() {
    if (_selectedItemIdx < 0) return;
    ItemInfo& m = moveItems.at(_selectedItemIdx);
    m.obj->SetLocalPosition(TouchPoint() + _touchPosOffset);
    const ItemInfo* e = GetEndItemByIndex(_selectedItemIdx);
    if (!e) return;
    const bool isOver = CheckTargetInRange(m, *e);
    // The name changes along with the state, so the enter and exit events fire once per crossing
    // and not on each frame.
    if (isOver && m.obj->Name() == "Out") {
        m.obj->SetName("In");
        if (hintType == HintType::HintAnimation) StartPulse(m.obj, ETweenId::HintAnimation);
        onItemEnterRange(m);
    } else if (!isOver && m.obj->Name() == "In") {
        m.obj->SetName("Out");
        StopPulse(m.obj, ETweenId::HintAnimation);
        onItemExitRange(m);
    }
}

// Both tests must pass. Items 100 wide count as 70, so side by side they overlap at 60 apart but
// not at 80. Items 400 wide count as 280 and would overlap at 260 apart, yet the default
// `maxDistance` of 250 refuses them.
bool TovanSticker::CheckTargetInRange(const ItemInfo& mInfo, const ItemInfo& eInfo) const {
    if (glm::distance(mInfo.GetCenter(), eInfo.GetCenter()) > maxDistance) return false;
    return Overlaps(RectOf(mInfo, RANGE_SHARE), RectOf(eInfo, RANGE_SHARE));
}

void TovanSticker::TouchEnded() {
    onRelease();
    // A press that picked nothing ends here; it never stopped the wave, so there is none to
    // restart.
    if (!_isTouching || _selectedItemIdx < 0) {
        _isTouching = false;
        return;
    }
    StartWaveAnimation();
    _isTouching = false;
    const int i = _selectedItemIdx;
    ItemInfo* s = GetStartItemByIndex(i);
    ItemInfo& m = moveItems.at(i);
    onItemReleaseClicked(m);
    StopPulse(m.obj, ETweenId::HintAnimation);
    // Judged by the last `TouchMoved`; the pointer's position in the release frame is not applied.
    if (m.obj->Name() == "In") {
        ItemInfo* e = GetEndItemByIndex(i);
        // Takes the sticker out of picking and out of the wave.
        if (s) s->isEnabled = false;
        SetOrder(m.obj, endOrderInLayer);
        if (activeSuccessAnimation && e) SuccessAnimation(m, *e);
        ++_curSuccessCnt;
        // A filled place no longer counts as a wrong one for later drops.
        if (e) e->isEnabled = false;
        onItemSuccess(m);
        if (_curSuccessCnt == _maxSuccessCnt() || _forceSuccess) {
            // Touch and selection are cleared before the event, so a listener that turns touch on
            // again is not overruled afterwards.
            _isTouchEnable = false;
            _selectedItemIdx = -1;
            onAllItemSuccess();
            return;
        }
    } else {
        if (activeXSignOnFail) {
            // Looks for a free place under the copy. A drop on empty ground finds none and gets
            // neither sound nor cross.
            const auto wrong = std::ranges::find_if(
                endItems, [&](const ItemInfo& end) { return end.obj && end.isEnabled && CheckTargetInRange(m, end); });
            if (wrong != endItems.end()) {
                Tweens::Kill(ETweenId::xSign);
                SoundController::PlayCommonSound(CommonSound::eff_fail);
                if (const Ref<SpriteView> sign = xSign ? xSign->GetComponentInChildren<SpriteView>(true) : nullptr) {
                    sign->order = endOrderInLayer + 1;
                    xSign->SetPosition(wrong->GetCenter());
                    xSign->SetLocalZ(0);
                    FlashCross(sign, ETweenId::xSign);
                }
            }
        }
        if (dontBackToStartPosition) {
            m.obj->SetActive(false);
            if (s) {
                s->obj->SetActive(true);
                // The sticker can be picked up again where it fell. Its `originPosition` stays as
                // it was, so an `UpDown` animation of the bar still uses the old slot.
                s->obj->SetLocalPosition(m.obj->LocalPosition());
            }
        } else {
            BackToOriginPosition(m);
        }
        onItemFail(m);
    }
    _selectedItemIdx = -1;
}

void TovanSticker::SuccessAnimation(ItemInfo& mInfo, ItemInfo& eInfo) {
    // Must come before the place is hidden, because `GetCenter` gives (0, 0) for a hidden item.
    TovanEffect::instance()->ShowBling(eInfo.GetCenter(), true, 100, 1, 0, 1);
    eInfo.obj->SetActive(false);
    const Ref<SceneObject> m = mInfo.obj;
    m->SetLocalScale(LANDING_SCALE);
    m->SetLocalPosition(eInfo.obj->LocalPosition());
    Animate(m).Scale(1).Over(LANDING_SECONDS, Ease::OutBounce);
    if (const Ref<SpriteView> sprite = ShownSprite(m)) {
        sprite->SetAlpha(0);
        Animate(sprite).Alpha(1).Over(LANDING_SECONDS);
    } else if (const Ref<SkeletonView> skeleton = ShownSkeleton(m)) {
        skeleton->SetAlpha(0);
        Animate(skeleton).Alpha(1).Over(LANDING_SECONDS);
    }
}

void TovanSticker::BackToOriginPosition(ItemInfo& mItem) {
    ItemInfo* s = GetStartItemByIndex(mItem.itemIndex);
    if (!s) return;
    const Ref<SceneObject> m = mItem.obj;
    const Ref<SceneObject> start = s->obj;
    // The start item stays hidden until the copy arrives, then the two swap. The callback holds
    // the objects themselves, not pointers into the lists, and resets the scale that the flight
    // may have changed for the next drag.
    FlyBack(this, m, start->LocalPosition(), FlyBackScale(s->GetScale().x, mItem.GetScale().x),
            MoveBackId(mItem.itemIndex), {this, [m, start] {
                                              m->SetActive(false);
                                              start->SetActive(true);
                                              m->SetLocalScale(1);
                                          }});
}

// Searches by index because a shuffle reorders the list. The pointer leads into the vector, so it
// must not be kept across a change to `startItems`.
TovanSticker::ItemInfo* TovanSticker::GetStartItemByIndex(int index) {
    const auto found = std::ranges::find(startItems, index, &ItemInfo::itemIndex);
    return found == startItems.end() ? nullptr : &*found;
}

TovanSticker::ItemInfo* TovanSticker::GetEndItemByIndex(int index) {
    const auto found = std::ranges::find(endItems, index, &ItemInfo::itemIndex);
    return found == endItems.end() ? nullptr : &*found;
}

}  // namespace Tovan
