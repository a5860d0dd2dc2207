/*
 * Runs a search in which a dragged window uncovers a target under a dark layer. Awake builds the
 * window's parts for the chosen kind; SetMask starts the search and turns input on, and in the
 * second kind it needs SetBackGround to have run before it. LateUpdate then passes presses, moves
 * and releases to the touch steps. Moves reach Search, which shifts the window, measures its
 * distance to the target and either redraws the hole or hands over to the gauge. The flag
 * _isDrawEnable marks a running search, and finding the target clears it.
 */
#include "kits/scope/TovanScope.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/graphics/SpriteView.h"
#include "engine/input/Input.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Image.h"
#include "foundation/core/Extensions.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/util/TextureTools.h"
#include "foundation/util/Util.h"

using namespace Tovan;

namespace {

/// Off screen, until a search begins.
constexpr Vec2 PARKED{-1000, 0};
/// A press takes the window within so many units of its centre.
constexpr float TAKE_DISTANCE = 100;
/// The least move of a held pointer that counts, in screen pixels.
constexpr float LEAST_MOVE = 0.1f;
constexpr float ARROW_BOB_SECONDS = 0.5f;
constexpr float MASK_ALPHA_CUTOFF = 0.2f;
/// Where the gauge's fill starts.
constexpr FillOrigin GAUGE_ORIGIN = FillOrigin::Bottom;
/// A fill above this finds the target.
constexpr float FULL_GAUGE = 0.99f;

// One upward picture serves all four arrows: degrees turns it anticlockwise, so 90 points it left,
// matching the direction (-1, 0).
struct Arrow {
    const char* name;
    float degrees;
    Vec2 direction;
};
constexpr Arrow ARROWS[] = {
    {"ArrowUp", 0, {0, 1}}, {"ArrowLeft", 90, {-1, 0}}, {"ArrowRight", 270, {1, 0}}, {"ArrowDown", 180, {0, -1}}};

Ref<SceneObject> Child(const Ref<SceneObject>& parent, const char* name) {
    const Ref<SceneObject> child = SceneObject::Create(name, parent);
    child->SetLocalPosition({0, 0});
    child->SetLocalScale(1);
    return child;
}

}  // namespace

void TovanScope::Awake() {
    if (EScopeType == ScopeType::Type01) {
        _spriteMaskObj = Child(object, "SpriteMask");
        const Ref<SpriteMask> mask = _spriteMaskObj->AddComponent<SpriteMask>();
        mask->sprite = type01.spriteBlackCircle;
        mask->alphaCutoff = MASK_ALPHA_CUTOFF;
        mask->isCustomRangeActive = true;
        mask->backSortingOrder = common.backSortingOrder;
        mask->frontSortingOrder = common.frontSortingOrder;

        _maskGageObj = Child(object, "MaskGage");
        Extensions::AddImage(_maskGageObj, type01.maskGage, Color::CLEAR, ImageType::Filled);
        const Ref<Image> gauge = _maskGageObj->GetComponent<Image>();
        gauge->fillMethod = FillMethod::Radial360;
        gauge->fillOrigin = GAUGE_ORIGIN;
        gauge->SetFillAmount(0);

        _maskOutLineObj = Child(object, "MaskOutline");
        Extensions::AddSpriteRenderer(_maskOutLineObj, type01.maskOutLine, common.frontSortingOrder + 1);
    } else if (EScopeType == ScopeType::Type02) {
        _spriteRendererObj = Child(object, "SpriteRenderer");
        const Ref<SpriteView> circle = _spriteRendererObj->AddComponent<SpriteView>();
        circle->sprite = type02.spriteBlackCircle;
        circle->SetEnabled(false);
        if (type02.spriteBlackCircle) _maskSize = type02.spriteBlackCircle->GetTexture()->Size();
    } else {
        Log::Error("ScopeType을 설정하지 않았습니다.");
    }
    object->SetPosition(PARKED);
}

void TovanScope::SetBackGround(Ref<SceneObject> brightBackGround, Ref<SceneObject> darkBackGround) {
    if (EScopeType == ScopeType::None) return;
    if (const Ref<SpriteView> bright = brightBackGround->GetComponent<SpriteView>()) {
        bright->order = common.backSortingOrder;
    }
    _darkBackGround = darkBackGround;
    if (const Ref<SpriteView> dark = darkBackGround->GetComponent<SpriteView>()) {
        dark->order = common.frontSortingOrder;
        // The dark layer is left undrawn inside the mask, and that is what lets the bright picture
        // show through the window.
        dark->maskInteraction = MaskInteraction::VisibleOutsideMask;
    }
}

void TovanScope::SetMask(Vec2 centerPos, Ref<SceneObject> targetObj) {
    ShowArrows();
    object->SetLocalPosition(centerPos);
    _isInBound = false;
    switch (EScopeType) {
        case ScopeType::Type02: {
            const Ref<SpriteView> dark = _darkBackGround->GetComponent<SpriteView>();
            // The clone is taken from whatever the sprite shows now. To search again on the same
            // layer, call ClearDraw first, or the old hole becomes part of _originDarkPixels.
            _darkTexture = TextureTools::GetClone(dark->sprite->GetTexture());
            _originDarkPixels = _darkTexture->Pixels();
            dark->sprite = TextureTools::ToSprite(_darkTexture);
            DrawHole(centerPos);
            break;
        }
        case ScopeType::Type01:
            _maskGageObj->SetActive(true);
            _spriteMaskObj->SetActive(true);
            _maskOutLineObj->SetActive(true);
            break;
        case ScopeType::None:
            _isMaskEnable = true;
            return;
    }
    // Read once, so a target that moves during the search needs SetTargetPos.
    _targetPos = targetObj->Position();
    _isTargetSpine = _isTargetSprite = false;
    // A skeleton wins over a sprite when the object has both, and the flags must be settled before
    // SetTargetOrder, which goes by them.
    if ((_targetSkeletonAnimation = targetObj->GetComponent<SkeletonView>())) {
        _isTargetSpine = true;
    } else if ((_targetSpriteRenderer = targetObj->GetComponent<SpriteView>())) {
        _isTargetSprite = true;
    }
    SetTargetOrder(TargetOrderBetween());
    _isDrawEnable = true;
    _isMaskEnable = true;
}

int TovanScope::TargetOrderBetween() const {
    // The default orders give (-1 + -10) / 2 = -5, over the bright picture and under the dark
    // layer. Integer division needs the two orders at least 2 apart: -1 and -2 would give -1, the
    // dark layer's own order.
    return (common.frontSortingOrder + common.backSortingOrder) / 2;
}

void TovanScope::SetTargetOrder(int order) {
    if (_isTargetSpine) Extensions::SetOrderInLayer(_targetSkeletonAnimation, order);
    if (_isTargetSprite) _targetSpriteRenderer->order = order;
}

void TovanScope::SetTargetAlpha(float alpha) {
    if (_isTargetSpine) _targetSkeletonAnimation->SetAlpha(alpha);
    if (_isTargetSprite) _targetSpriteRenderer->SetAlpha(alpha);
}

void TovanScope::ShowArrows() {
    if (_arrowList.empty()) {
        for (const Arrow& arrow : ARROWS) {
            const Ref<SceneObject> made = Child(object, arrow.name);
            Extensions::AddSpriteRenderer(made, common.arrowUpSprite, common.frontSortingOrder + 1);
            made->SetLocalRotation(arrow.degrees);
            _arrowList.push_back(made);
        }
    }
    // The old tweens must go before the arrows are put back in place, or they would keep moving
    // them alongside the new ones.
    for (const Tween& tween : _arrowTweens) tween.Kill();
    _arrowTweens.clear();
    for (size_t i = 0; i < _arrowList.size(); ++i) {
        const Ref<SceneObject>& arrow = _arrowList[i];
        const Vec2 place = ARROWS[i].direction * common.arrowPosDistance;
        arrow->SetActive(true);
        arrow->SetLocalPosition(place);
        _arrowTweens.push_back(Animate(arrow)
                                   .LocalPosition(place + ARROWS[i].direction * common.arrowMoveDistance)
                                   .Over(ARROW_BOB_SECONDS)
                                   .Loops(Tween::FOREVER, LoopType::Yoyo));
    }
    _isArrowRuning = true;
}

void TovanScope::HideArrows() {
    for (const Tween& tween : _arrowTweens) tween.Pause();
    for (const Ref<SceneObject>& arrow : _arrowList) arrow->SetActive(false);
    _isArrowRuning = false;
}

// Leaves _isDrawEnable alone, so in the second kind a drag during a search that is still running
// cuts the hole again.
void TovanScope::ClearDraw() {
    if (EScopeType == ScopeType::Type02 && _darkTexture) {
        _darkTexture->Edit(_darkTexture->Area()) = _originDarkPixels;
        _darkTexture->Apply();
        Log::Info("clear");
    } else if (EScopeType == ScopeType::Type01) {
        // Killed before the fill is emptied, since a live tween would fill it again and end in
        // Found.
        _gageTween.Kill();
        _gageIsRunning = false;
        _maskGageObj->GetComponent<Image>()->SetFillAmount(0);
        _maskGageObj->SetActive(false);
        _maskOutLineObj->SetActive(false);
        _spriteMaskObj->SetActive(false);
    }
}

float TovanScope::Gauge() const {
    return _maskGageObj ? _maskGageObj->GetComponent<Image>()->FillAmount() : 0;
}

Vec2 TovanScope::FingerPosition() const {
    return Util::instance()->GetTouchPosition();
}

void TovanScope::LateUpdate() {
    if (!_isMaskEnable) return;
    const Vec2 screen = Input::PointerPosition();
    if (Input::PointerWentDown()) {
        TouchBegan();
    } else if (!Input::PointerWentUp()) {
        // The move is measured from the last frame, not from the last move that counted, so a
        // pointer drifting by less than 0.1 a frame does not count. While it rests, Search does
        // not run, and the tween alone carries the gauge on to Found.
        if (Input::IsPointerHeld() && glm::distance(screen, _prevCheckPos) >= LEAST_MOVE) TouchMoved();
    } else {
        TouchEnded();
    }
    _prevCheckPos = screen;
}

void TovanScope::TouchBegan() {
    _isBeginTouch = true;
    const Vec2 finger = FingerPosition();
    const Vec2 window = object->LocalPosition();
    Log::Info("touch {} {}, window {} {}", finger.x, finger.y, window.x, window.y);
    if (_isArrowRuning) HideArrows();
    const bool isNear = glm::distance(finger, window) < TAKE_DISTANCE;
    switch (common.ETouchType) {
        case TouchType::InsideSmooth:
        case TouchType::OutsideSmooth:
            if (common.ETouchType == TouchType::OutsideSmooth || isNear) {
                _isBeganMask = true;
                // With the window at (640, 360) and a press at (600, 350) the offset is (40, 10);
                // a drag to (700, 400) then puts the window at (740, 410) instead of pulling its
                // centre to the finger.
                _offsetVector = window - finger;
                KeepOnScreen();
            }
            break;
        case TouchType::Center:
            if (isNear) {
                _isBeganMask = true;
                object->SetLocalPosition(finger);
            }
            break;
    }
    // A press without movement does not reach Search, so the hole is redrawn here to follow a jump
    // or a clamp.
    if (EScopeType == ScopeType::Type02) DrawHole(object->LocalPosition());
}

void TovanScope::TouchMoved() {
    // A pointer already down when SetMask turned input on has had no TouchBegan, so its moves are
    // passed over until a fresh press.
    if (_isBeginTouch) Search(FingerPosition());
}

void TovanScope::TouchEnded() {
    if (_isBeginTouch) EndedMask();
}

// The gauge's tween is not stopped here, so one that is filling goes on after the finger lifts and
// can still find the target.
void TovanScope::EndedMask() {
    _isBeginTouch = false;
    _isBeganMask = false;
}

void TovanScope::KeepOnScreen() {
    object->SetLocalPosition(glm::clamp(object->LocalPosition(), Vec2(0), common.screenSize));
}

void TovanScope::Search(Vec2 finger) {
    if (!_isDrawEnable) return;
    if (_isBeganMask) {
        if (common.ETouchType == TouchType::Center) {
            object->SetLocalPosition(finger);
        } else {
            object->SetLocalPosition(finger + _offsetVector);
            KeepOnScreen();
        }
    }
    const float distance = glm::distance(object->LocalPosition(), _targetPos);
    if (EScopeType == ScopeType::Type02) {
        if (distance < common.findDistance) {
            // Listeners run before the window snaps to the target, while IsSearching() still
            // returns true.
            common.targetFind();
            object->SetLocalPosition(_targetPos);
            DrawHole(_targetPos);
            _isDrawEnable = false;
            TovanEffect::instance()->ShowEffect(object->Position());
        } else {
            DrawHole(object->LocalPosition());
        }
    } else if (EScopeType == ScopeType::Type01) {
        Search01(distance);
    }
}

void TovanScope::Search01(float distance) {
    const float hint = type01.hintDistance, find = common.findDistance;
    if (distance >= hint) {
        if (std::exchange(_isInBound, false)) {
            common.outBound();
            SetTargetOrder(TargetOrderBetween());
        }
        return;
    }
    if (!std::exchange(_isInBound, true)) {
        common.inBound();
        SetTargetOrder(common.frontSortingOrder);
    }
    // Equal distances leave no fade between them: the target shows at once within them.
    const float alpha = hint > find ? 1 - std::abs((std::clamp(distance, find, hint) - find) / (hint - find))
                                    : (distance < find ? 1 : 0);
    // With a hint distance of 180 and a find distance of 80, a distance of 130 gives 1 - 50 / 100
    // = 0.5, 100 gives 0.8, and 80 or less gives 1.
    SetTargetAlpha(alpha);

    const Ref<Image> gauge = _maskGageObj->GetComponent<Image>();
    if (distance >= find && _gageIsRunning) {
        _gageTween.Pause();
        gauge->SetFillAmount(0);
        _gageIsRunning = false;
    } else if (distance < find && !_gageIsRunning) {
        // Drops the tween that was paused on leaving; the new one starts from an empty gauge and
        // takes the full time.
        _gageTween.Kill();
        gauge->SetFillAmount(0);
        _gageTween = Animate(gauge).Fill(1).Over(type01.gageSpeedPerSec).OnComplete(this, [this] { Found(); });
        _gageIsRunning = true;
    } else if (distance < find && gauge->FillAmount() > FULL_GAUGE) {
        Found();
    }
}

void TovanScope::Found() {
    // Both the tween's end and a move with a nearly full gauge lead here; the flag lets just the
    // first of them through.
    if (!_isDrawEnable) return;
    common.targetFind();
    _isDrawEnable = false;
    TovanEffect::instance()->ShowEffect(object->Position());
}

void TovanScope::DrawHole(Vec2 at) {
    if (!_darkTexture || !type02.spriteBlackCircle) return;
    Bitmap& dark = _darkTexture->Edit(_darkTexture->Area());
    // Starting from the kept pixels wipes out the previous hole before the new one is cut.
    dark = _originDarkPixels;
    const Bitmap& circle = type02.spriteBlackCircle->GetTexture()->Pixels();
    const glm::ivec2 corner(static_cast<int>(at.x - _maskSize.x / 2), static_cast<int>(at.y - _maskSize.y / 2));
    // Clipped to the dark layer's own pixels, whatever its size.
    const int left = std::max(corner.x, 0), bottom = std::max(corner.y, 0);
    const int right = std::min(corner.x + circle.Width(), dark.Width());
    const int top = std::min(corner.y + circle.Height(), dark.Height());
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            // A corner at x = -30 starts the loop at dark column 0, which reads circle column 30;
            // a circle wholly off the layer leaves nothing to loop over.
            const uint8_t a = circle.At(x - corner.x, y - corner.y).a;
            // A circle alpha of 255 leaves 0, a full hole, and 200 leaves 55, a soft edge; at 0
            // the dark pixel keeps its own alpha.
            if (a > 0) dark.At(x, y).a = static_cast<uint8_t>(UINT8_MAX - a);
        }
    }
    _darkTexture->Apply();
}
