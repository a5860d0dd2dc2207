/*
 * Lets a finger lift the piece, carry it and drop it. OnPress raises isDragStart and notes the
 * finger, drags overwrite that position, and Update places the movable part from it each frame.
 * OnRelease acts only after a press, hands the drop test to a callback and ends in success, which
 * destroys the piece, or in failure.
 */
#include "islands/velociraptor/jigsaw/VelociraptorGame1_piece.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SortingGroup.h"
#include "foundation/effects/TovanEffect.h"

using namespace Tovan;

namespace {

/// In front of the board and of every other piece while it is held.
constexpr int LIFTED_ORDER = 400;

}  // namespace

void VelociraptorGame1_piece::Start() {
    object->Child(0)->SetLocalRotation(Random::Range(-MAX_TILT, MAX_TILT));
}

void VelociraptorGame1_piece::OnPress(const PointerEventData& eventData) {
    Log::Info("press");
    const Ref<VelociraptorGame1_piece> self(this);
    OnPressMovablePiece(self);
    OnPieceDragStart();
    isDragStart = true;
    _fingerAt = eventData.worldPosition;
    // Keeps the old order for OnRelease to put back.
    if (const auto group = GetComponent<SortingGroup>()) _restOrder = std::exchange(group->order, LIFTED_ORDER);
    TovanEffect::instance()->ShowEffect(eventData.worldPosition);
}

void VelociraptorGame1_piece::Update() {
    if (isDragStart) _movablePieceTr->SetPosition(GetSafeMovePostion(_fingerAt, SAFE_OFFSET));
}

void VelociraptorGame1_piece::OnRelease(const PointerEventData& eventData) {
    if (!isDragStart) return;
    Log::Info("release");
    const Ref<VelociraptorGame1_piece> self(this);
    OnPieceDragEnd();
    isDragStart = false;
    if (const auto group = GetComponent<SortingGroup>()) group->order = _restOrder;

    // The finger may have moved since the last frame.
    _movablePieceTr->SetPosition(GetSafeMovePostion(eventData.worldPosition, SAFE_OFFSET));
    // A callback that leaves this alone means a fail.
    bool isMatched = false;
    OnReleaseMovablePiece(self, _movablePieceTr->GetComponent<Collider>(), isMatched);
    // Only after the test, which needs the collider where the finger let go.
    _movablePieceTr->SetLocalPosition({0, 0});
    if (isMatched) {
        Log::Info("success");
        TovanEffect::instance()->ShowBling(eventData.worldPosition, true, 100, 1, 0, 1);
        OnSuccess(self);
        object->Destroy();
    } else {
        OnFail(self);
        Log::Info("fail");
    }
}

Vec2 VelociraptorGame1_piece::GetSafeMovePostion(Vec2 pos, float offset) {
    // With an offset of 50, an x of 20 becomes 50. The offset must not pass half of either side,
    // as std::clamp needs ordered bounds.
    return {std::clamp(pos.x, offset, Screen::DESIGN_WIDTH - offset),
            std::clamp(pos.y, offset, Screen::DESIGN_HEIGHT - offset)};
}
