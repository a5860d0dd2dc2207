#pragma once

#include "foundation/core/PersistentSingleton.h"
#include "foundation/input/PointerInfo.h"

struct Touch;

/// Polls the mouse and every finger once a frame, keeps a record of each and tells their gestures apart.
/// Game code gets its presses through `UserInput`.
class InputController : public PersistentSingleton<InputController> {
public:
    /// The weight of the newest step in the flick velocity.
    static constexpr float k_FlickAccumulationFactor = 0.8f;

    /// Pixels of movement in all: a finger drags from this many, a mouse button beyond that many.
    float dragThresholdTouch = 5;
    float dragThresholdMouse = 0;
    /// Real seconds: a tap is shorter than the one, a hold begins after the other.
    float tapTime = 0.2f;
    float holdTime = 0.8f;
    float mouseWheelSensitivity = 1;
    int trackMouseButtons = 2;
    /// A drag step of no more pixels than this ends a flick.
    float flickThreshold = 2;

    Event<PointerRef> pressed;
    /// Also for a cancelled touch.
    Event<PointerRef> released;
    /// Just before `released`.
    Event<PointerRef> tapped;
    Event<PointerRef> startedDrag;
    Event<PointerRef> dragged;
    Event<PointerRef> startedHold;
    Event<SharedPointerRecord<PointerInfo>> mouseMoved;
    Event<WheelInfo> spunWheel;
    /// In every frame in which one of the first two fingers drags.
    Event<PinchInfo> pinched;

    /// The cursor; empty without a mouse.
    const SharedPointerRecord<PointerInfo>& basicMouseInfo() const { return _cursor; }
    bool mouseButtonPressedThisFrame() const { return _mouseButtonPressedThisFrame; }
    bool mouseMovedOnThisFrame() const { return _mouseMovedOnThisFrame; }
    bool touchPressedThisFrame() const { return _touchPressedThisFrame; }
    int activeTouchCount() const { return static_cast<int>(m_Touches.size()); }

    void Awake() override;
    void Update() override;

private:
    using TouchRef = SharedPointerRecord<TouchInfo>;
    using ButtonRef = SharedPointerRecord<MouseButtonInfo>;

    void PollMouse();
    void PollButton(const ButtonRef& button);
    void PressButton(const ButtonRef& button);
    void PollTouches();
    void PollTouch(const Touch& touch);
    TouchRef RecordOf(const Touch& touch);

    void Drag(const PointerRef& pointer);
    void CheckHold(const PointerRef& pointer);
    void Release(const PointerRef& pointer);

    /// In order of first sight.
    std::vector<TouchRef> m_Touches;
    std::vector<ButtonRef> m_MouseInfo;
    SharedPointerRecord<PointerInfo> _cursor;
    bool _mouseButtonPressedThisFrame = false;
    bool _mouseMovedOnThisFrame = false;
    bool _touchPressedThisFrame = false;

    COMPONENT(InputController, dragThresholdTouch, dragThresholdMouse, tapTime, holdTime, mouseWheelSensitivity,
              trackMouseButtons, flickThreshold)
};
