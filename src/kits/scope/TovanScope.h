#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class SkeletonView;
class SpriteView;
class SpriteMask;
class Image;

/// A search: a picture lies under a dark layer, and the child drags a round window over it to find a target. In the
/// first kind the window is a sprite mask with a ring and a gauge that fills while the window rests on the target; in
/// the second it is a hole punched into the dark layer's pixels, and coming near the target finds it at once. The
/// window's parent sits at the world origin unscaled; in the second kind a local position is also a pixel of the
/// dark layer, whose picture is read, so mark it `data-readable`.
class TovanScope : public Component {
public:
    enum class ScopeType { None = 0, Type01 = 1, Type02 = 2 };
    /// How a press takes the window.
    enum class TouchType {
        /// Within 100 units of its centre; it keeps its offset from the finger and stays on the screen.
        InsideSmooth = 0,
        /// Anywhere, as `InsideSmooth`.
        OutsideSmooth = 1,
        /// Within 100 units; the centre jumps to the finger and follows it exactly.
        Center = 2,
    };

    struct Type01 {
        Asset<Sprite> spriteBlackCircle;
        Asset<Sprite> maskOutLine;
        Asset<Sprite> maskGage;
        /// Seconds that the gauge takes to fill.
        float gageSpeedPerSec = 2;
        /// Within so many units the target shows, more the nearer.
        float hintDistance = 180;

        RECORD(Type01, spriteBlackCircle, maskOutLine, maskGage, gageSpeedPerSec, hintDistance)
    };
    struct Type02 {
        /// Its alpha shapes the hole; mark it `data-readable`.
        Asset<Sprite> spriteBlackCircle;

        RECORD(Type02, spriteBlackCircle)
    };
    struct Common {
        TouchType ETouchType = TouchType::InsideSmooth;
        Asset<Sprite> arrowUpSprite;
        /// A smooth drag keeps the window inside (0, 0) to this.
        Vec2 screenSize{1280, 720};
        /// The dark layer's order, and the top of the mask's reach.
        int frontSortingOrder = -1;
        /// The bright picture's order, and the bottom of the mask's reach.
        int backSortingOrder = -10;
        float arrowPosDistance = 180;
        float arrowMoveDistance = 20;
        /// Within so many units the target is found (second kind) or the gauge fills (first kind).
        float findDistance = 80;
        Event<> targetFind;
        Event<> inBound;
        Event<> outBound;

        RECORD(Common, ETouchType, arrowUpSprite, screenSize, frontSortingOrder, backSortingOrder, arrowPosDistance,
               arrowMoveDistance, findDistance, targetFind, inBound, outBound)
    };

    ScopeType EScopeType = ScopeType::None;
    Type01 type01;
    Type02 type02;
    Common common;

    void SetBackGround(Ref<SceneObject> brightBackGround, Ref<SceneObject> darkBackGround);
    /// Starts a search with the window at `centerPos`, for `targetObj`.
    void SetMask(Vec2 centerPos, Ref<SceneObject> targetObj);
    void SetTargetPos(Vec2 targetPos) { _targetPos = targetPos; }
    /// Takes away the hole, or empties the gauge and hides the window's parts; input stays on.
    void ClearDraw();
    void TouchBegan();
    void TouchMoved();
    void TouchEnded();
    void EndedMask();

    bool IsSearching() const { return _isDrawEnable; }
    Vec2 TargetPosition() const { return _targetPos; }
    bool IsHeld() const { return _isBeganMask; }
    float Gauge() const;

private:
    void Awake() override;
    void LateUpdate() override;

    void ShowArrows();
    void HideArrows();
    Vec2 FingerPosition() const;
    /// The search at the finger's place (Algorithms 3).
    void Search(Vec2 finger);
    void Search01(float distance);
    void Found();
    void KeepOnScreen();
    int TargetOrderBetween() const;
    void SetTargetOrder(int order);
    void SetTargetAlpha(float alpha);
    /// The hole at a pixel of the dark layer; there is only ever one.
    void DrawHole(Vec2 at);

    Vec2 _targetPos{0};
    Ref<SceneObject> _maskOutLineObj;
    Ref<SceneObject> _maskGageObj;
    Ref<SceneObject> _spriteMaskObj;
    Ref<SkeletonView> _targetSkeletonAnimation;
    Ref<SpriteView> _targetSpriteRenderer;
    Ref<SceneObject> _darkBackGround;
    Ref<SceneObject> _spriteRendererObj;
    /// Of the circle that shapes the hole, in pixels.
    Vec2 _maskSize{0};
    Bitmap _originDarkPixels;
    Asset<Texture> _darkTexture;
    std::vector<Ref<SceneObject>> _arrowList;
    Vec2 _offsetVector{0};
    bool _isBeganMask = false;
    bool _isArrowRuning = false;
    bool _isDrawEnable = false;
    bool _isInBound = false;
    bool _gageIsRunning = false;
    bool _isMaskEnable = false;
    bool _isTargetSpine = false;
    bool _isTargetSprite = false;
    bool _isBeginTouch = false;
    /// The pointer's place on the screen in the last frame, in pixels.
    Vec2 _prevCheckPos{0};
    Tween _gageTween;
    std::vector<Tween> _arrowTweens;

    COMPONENT(TovanScope, EScopeType, type01, type02, common, ClearDraw, EndedMask)
};
