#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "foundation/input/UserInput.h"

/// A dotted outline that the child traces clockwise around its centre by dragging the handle. A ray from the
/// centre towards the finger lights the dots that it crosses, in order; the last one finishes the outline.
class TherizinosaurusGame2_drawLine : public Component {
public:
    Ref<Transform> _centerPivotTr;
    /// Jumps to each dot that is reached.
    Ref<UserInput> _handle;
    Ref<Collider> _lineCollider;
    /// The dots are the circle colliders below it, clockwise from the top, each with its picture.
    Ref<SceneObject> _dotColliderRoot;
    /// The guide hand, shown until the first drag; its tween has the id "hand".
    Ref<SceneObject> _guide;
    /// Degrees: the largest step of the finger's angle that is taken.
    float safetyDrawAngle = 30;
    /// The largest jump between dot numbers that is taken.
    int safetyDrawIndex = 2;
    /// These burst the first time they light.
    std::vector<Ref<SceneObject>> eventDotObjs;
    Ref<SceneObject> handleImageObj;
    Asset<AudioClip> sketchClip;

    Event<Ref<TherizinosaurusGame2_drawLine>> OnStartDraw;
    Event<Ref<TherizinosaurusGame2_drawLine>> OnEndDraw;
    /// With the place of the last dot.
    Event<Ref<TherizinosaurusGame2_drawLine>, Vec2> OnFinishDraw;

    void StartDrawLine(Color color);
    void ShowHandle(Vec2 position);
    void HideHandle();
    void StopDrawLine();
    void FadeOutDrawLine(float duration);

    void OnPressHandle(const UserInputEventData& touch);
    void OnReleaseHandle(const UserInputEventData& touch);

    /// Degrees clockwise from straight up, in (0, 360]: up itself is 360.
    static float CalculateAngle(Vec2 direction);
    bool SafeDrawAngle(float angle) const { return std::abs(angle - movingAngle) <= safetyDrawAngle; }
    bool SafeDrawIndex(int number) const { return std::abs(prevColIdx - number) <= safetyDrawIndex; }
    void PlaySketchSoundInInterval();
    void UpdateDot(int number);

    bool IsDrawing() const { return _drawStart; }
    int ReachedDot() const { return prevColIdx; }
    int DotCount() const { return static_cast<int>(_dotColliders.size()); }
    Vec2 DotPosition(int number) const { return _dotColliders.at(number)->object->Position(); }
    Vec2 Centre() const { return _centerPivotTr->Position(); }
    float MovingAngle() const { return movingAngle; }

private:
    void Start() override;
    void Update() override;
    void Trace(Vec2 finger);

    static constexpr float SKETCH_SOUND_PAUSE = 0.5f;

    std::vector<Ref<CircleCollider>> _dotColliders;
    PointerRef _curPointer;
    bool _drawStart = false;
    Color _lineColor;
    /// The angle at which the last dot was taken. It grows only when a dot is taken, so that the finger can always
    /// go on from where the handle shows.
    float movingAngle = 0;
    int prevColIdx = -1;
    bool isPlaySketchSound = false;
    float sketchSoundDeltaTime = 0;
    std::vector<bool> eventDotShowEffectList;

    // Nothing reads these.
    float _rayLength = 0;
    std::optional<float> _prevAngle;
    float _curAngle = 0;
    Vec2 curDir{0};

    COMPONENT(TherizinosaurusGame2_drawLine, _centerPivotTr, _handle, _lineCollider, _dotColliderRoot, _guide,
              _rayLength, safetyDrawAngle, safetyDrawIndex, eventDotObjs, handleImageObj, sketchClip, HideHandle,
              StopDrawLine)
};
