#pragma once

#include "engine/physics/Collider.h"
#include "engine/ui/PointerHandler.h"
#include "foundation/input/PointerInfo.h"

/// A piece of the jigsaw in the strip. Its first child is its tilted picture there; its movable part follows the
/// finger that holds it, carries the collider that is tested against the slots and bears the name of its slot.
class VelociraptorGame1_piece : public Component, public PointerHandler, public DragHandler {
public:
    /// A piece stays this far inside every edge of the screen while it is dragged.
    static constexpr float SAFE_OFFSET = 50;
    /// Degrees either way, of the picture in the strip.
    static constexpr float MAX_TILT = 45;

    Ref<SceneObject> _movablePieceTr;

    Action OnPieceDragStart;
    Action OnPieceDragEnd;
    Callback<Ref<VelociraptorGame1_piece>> OnSuccess;
    Callback<Ref<VelociraptorGame1_piece>> OnFail;
    Callback<Ref<VelociraptorGame1_piece>> OnPressMovablePiece;
    /// The drop test, with the movable part's collider where it was let go; it sets the flag when the piece fits.
    Callback<Ref<VelociraptorGame1_piece>, Ref<Collider>, bool&> OnReleaseMovablePiece;

    void OnPress(const PointerEventData& eventData);
    void OnRelease(const PointerEventData& eventData);
    static Vec2 GetSafeMovePostion(Vec2 pos, float offset);

    bool IsDragged() const { return isDragStart; }

    void OnPointerDown(const PointerEventData& eventData) override { OnPress(eventData); }
    void OnDrag(const PointerEventData& eventData) override { _fingerAt = eventData.worldPosition; }
    void OnPointerUp(const PointerEventData& eventData) override { OnRelease(eventData); }

private:
    void Start() override;
    void Update() override;

    bool isDragStart = false;
    /// Where the finger that holds it is: each piece follows its own finger.
    Vec2 _fingerAt{0};
    /// Lifted above the other pieces while it is held.
    int _restOrder = 0;

    // Nothing reads this.
    PointerRef _curMousePointer;

    COMPONENT(VelociraptorGame1_piece, _movablePieceTr)
};
