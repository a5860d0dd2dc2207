/*
 * Runs a drag and drop from a sliding bar of parts to end spots or areas. A press picks a part and
 * a pointer, LateUpdate moves that part's image after the pointer, and the release looks for the
 * nearest fitting target, then either sticks or puts the part back. `_curMousePointer` marks a
 * running drag, while `_moveTarget` stays empty until a frame has placed the image. EndDrag clears
 * both, so what a release still needs is copied out first. Touch starts off and comes on when the
 * bar has slid in.
 */
#include "kits/sticker/TovanStickerExtension.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteView.h"
#include "engine/tween/Animate.h"
#include "foundation/core/QelUtils.h"
#include "foundation/sound/SoundManager.h"

using namespace TovanUtilsQel;

namespace {

/// The design area that a dragged image stays inside.
constexpr Vec2 DESIGN_SIZE{1280, 720};

constexpr float WAVE_SCALE = 1.2f;
/// Seconds between the parts of a wave.
constexpr float WAVE_TERM = 0.5f;
// Longer than WAVE_TERM, so neighbours overlap: half of a part's growing time has passed when the
// next one starts.
constexpr float WAVE_GROW_SECONDS = 1;
constexpr float WAVE_SHRINK_SECONDS = 0.5f;

constexpr float HOVER_SCALE = 1.2f;
// One way only: with the yoyo a full pulse takes 2 s.
constexpr float HOVER_SECONDS = 1;
/// The hover test passes when the image overlaps more colliders than this.
constexpr int HOVER_LEAST_OVERLAPS = 2;

constexpr const char* AREA_STICKER_NAME = "area-sticked";
/// The child of a drag image whose point must fall inside an area, when areas are tested so.
constexpr const char* DOT_NAME = "dot";

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

// An unset root gives an empty list, so a loop over the result finds nothing.
std::vector<Ref<Collider>> CollidersUnder(const Ref<Transform>& root) {
    return root ? root->AsObject()->GetComponentsInChildren<Collider>() : std::vector<Ref<Collider>>{};
}

void Play(const Asset<AudioClip>& clip) {
    SoundManager::instance()->PlayEffect(clip);
}

}  // namespace

std::string TovanStickerExtension::CheckFields() const {
    // SlideSeconds divides by the speed, so zero must not get through.
    if (_stickerBarMoveSpeed <= 0) return "_stickerBarMoveSpeed must be above 0";
    if (!_startRoot || !_moveRoot || !_endRoot || !_areaRoot) return "the bar, drag, end and area roots must be set";
    return {};
}

void TovanStickerExtension::Awake() {
    safetyArea = GetComponent<BoxCollider>();
    SetStickerCallback();
    // One flag for each direct child of the end root, all free at first. With three children the
    // names "0" to "2" have a flag, and CheckToSitck refuses a spot with a higher number.
    endSpotInfoList.assign(_endRoot->ChildCount(), false);
}

void TovanStickerExtension::SetStickerCallback() {
    // Presses are heard from the `_stickers` list, while the shuffle and the wave take the parts
    // found under the bar. A part must be in both to take part in everything.
    for (const Ref<TovanStickerPart>& part : _stickers) {
        part->userInput->onPressed.Listen(this, &TovanStickerExtension::OnStickerPress);
        part->userInput->onReleased.Listen(this, &TovanStickerExtension::OnStickerRelease);
    }
}

void TovanStickerExtension::SetTouchable(bool isTouchable) {
    _enableTouch = isTouchable;
    // LateUpdate does not look at the flag, so without this the image would go on following the
    // finger.
    if (!isTouchable) CancelDrag();
}

float TovanStickerExtension::SlideSeconds() const {
    // For the whole way, wherever the bar is now: 500 units at 1000 per second take 0.5 s. A bar
    // caught halfway takes as long for its shorter way.
    return glm::distance(_stickerBarStartPos, _stickerBarEndPos) / _stickerBarMoveSpeed;
}

std::vector<Ref<TovanStickerPart>> TovanStickerExtension::PartsInBar() const {
    return _startRoot->AsObject()->GetComponentsInChildren<TovanStickerPart>();
}

void TovanStickerExtension::StartSticker(bool /*canTouchable*/) {
    _startRoot->SetPosition(Vec2(_stickerBarStartPos));
    ShowStickerBar();
}

void TovanStickerExtension::ShowStickerBar() {
    if (stickerUpSound) Play(stickerUpSound);
    // Parts swap places two at a time, so the bar keeps the same set of places. A part that draws
    // itself stays put.
    if (_bShuffleSticker) {
        const std::vector<Ref<TovanStickerPart>> parts = PartsInBar();
        const int count = static_cast<int>(parts.size());
        for (int i = 0; i < count; ++i) {
            const Ref<TovanStickerPart> other = parts[Random::Range(0, count)];
            const Vec2 place = parts[i]->object->Position();
            parts[i]->object->SetPosition(other->object->Position());
            other->object->SetPosition(place);
        }
    }
    Tweens::KillTarget(_startRoot);  // a slide out that still runs
    Animate(_startRoot)
        .LocalPosition(Vec2(_stickerBarEndPos))
        .Over(SlideSeconds(), _stickerBarEaseType)
        .OnComplete(this, [this] { _enableTouch = true; });
}

void TovanStickerExtension::UnShowStickerBar(Action callback) {
    if (stickerDownSound) Play(stickerDownSound);
    // Before the slide, so that a dragged part is already back in the bar when it leaves.
    SetTouchable(false);
    Tweens::KillTarget(_startRoot);
    Animate(_startRoot)
        .Position(Vec2(_stickerBarStartPos))
        .Over(SlideSeconds(), _stickerBarEaseType)
        .OnComplete(std::move(callback));
}

void TovanStickerExtension::StartWaveEffect(float /*endScaleValue*/, float /*aniTerm*/) {
    if (_cWaveEffect) return;
    _cWaveEffect = StartRoutine(WaveEffect(WAVE_SCALE, WAVE_TERM));
}

Routine TovanStickerExtension::WaveEffect(float endScaleValue, float aniTerm) {
    std::vector<Ref<TovanStickerPart>> parts = PartsInBar();
    // The loop below waits only inside its pass over the parts. With no parts it would spin
    // forever without giving control back.
    if (parts.empty()) co_return;
    while (true) {
        // Sorted anew for each round, since a shuffle may have moved the parts. The list itself is
        // taken once; an entry that has become empty sorts as x = 0 and still takes its 0.5 s
        // turn.
        std::ranges::stable_sort(
            parts, {}, [](const Ref<TovanStickerPart>& part) { return part ? part->object->Position().x : 0.f; });
        // With four parts a round takes 2 s, so the first part's 1.5 s of swelling and settling is
        // over before its next turn.
        for (const Ref<TovanStickerPart>& part : parts) {
            if (part) {
                // The part serves as the id of both tweens, by which StopWaveEffect kills
                // whichever one is running.
                Animate(part->object).Scale(endScaleValue).Over(WAVE_GROW_SECONDS).Id(part).OnComplete(part, [part] {
                    Animate(part->object).Scale(1).Over(WAVE_SHRINK_SECONDS).Id(part);
                });
            }
            co_await Seconds(aniTerm);
        }
    }
}

void TovanStickerExtension::StopWaveEffect() {
    // The routine stops first so that it starts no further tween. Clearing the handle lets
    // StartWaveEffect run again, and the scale is reset because a part may be caught in mid-swell.
    _cWaveEffect.Stop();
    _cWaveEffect = {};
    for (const Ref<TovanStickerPart>& part : PartsInBar()) {
        Tweens::Kill(part);
        part->object->SetLocalScale(1);
    }
}

void TovanStickerExtension::OnStickerPress(const UserInputEventData& data) {
    if (!_enableTouch || _curMousePointer) return;  // one drag at a time
    const Ref<TovanStickerPart> part = data.userInput->GetComponent<TovanStickerPart>();
    // `isUse` stays set after a stick, so a part that is not for repeated use sticks only once.
    if (!part || part->isUse) return;

    // Set before the event, so that a listener can already read DraggedPart.
    _curSelectedSticker = part;
    _onPressSticker();
    _bPressStikcer = true;
    StopWaveEffect();
    _curMousePointer = data.pointer;
    const Vec2 pointer = PointerExtensionMethod::WrapPointer(data.pointer).worldPosition;
    _curOffset = Vec3(part->object->Position() - pointer, 0);
    // Such a part keeps its picture and is not marked as taken, so it can be pressed again after
    // the drop.
    if (part->canDuplicateUse) return;

    const Ref<SpriteView> picture = part->GetComponent<SpriteView>();
    if (_bShowEmptySticker && part->emptySprite && picture) {
        picture->sprite = part->emptySprite;
    } else {
        if (_bShowEmptySticker) Log::Warning("빈 스티커 이미지가 없습니다.");
        QelUtils::FadeChildren(part->object, 0, 0);
        Log::Info("???");
    }
    part->isUse = true;
}

void TovanStickerExtension::LateUpdate() {
    if (!_curMousePointer || !FollowPointer()) return;
    if (!_ActiveStickerInAreaEffect) return;
    IsOverTarget(_moveTarget) ? PlayStickerAnimation() : StopStickerAnimation();
}

bool TovanStickerExtension::FollowPointer() {
    // A finger that lifted where its release could not be heard ends the drag here.
    if (!_curSelectedSticker || !_curSelectedSticker->userInput->Holds(_curMousePointer)) {
        CancelDrag();
        return false;
    }
    // Looked up by name each frame. Without an image of that name the drag runs on with nothing to
    // move, and its release fails.
    _moveTarget = _moveRoot->AsObject()->Find(_curSelectedSticker->moveToSpriteID);
    if (!_moveTarget) return false;
    const Vec2 pointer = PointerExtensionMethod::WrapPointer(_curMousePointer).worldPosition;
    // A pointer at (1300, -5) puts the image at (1280, 0).
    _moveTarget->SetPosition(glm::clamp(pointer, Vec2(0), DESIGN_SIZE));
    _moveTarget->SetLocalZ(0);
    Log::Info("{} {}", _moveTarget->Position().x, _moveTarget->Position().y);
    return true;
}

// Tests boxes whatever `collisionCheckType` says, and counts end spots that are already taken, so
// a pulse does not promise a stick.
bool TovanStickerExtension::IsOverTarget(Ref<Transform> moveTarget) const {
    const Ref<Collider> image = moveTarget->AsObject()->GetComponent<Collider>();
    const Rect box = image->Bounds();
    const auto& part = *_curSelectedSticker;
    const std::vector<Ref<Collider>> areas = CollidersUnder(_areaRoot);
    const auto meets = [&](const Ref<Collider>& collider, const std::vector<std::string>& names) {
        return collider->Bounds().Intersects(box) && Lists(names, collider->object->Name());
    };
    const bool hasCandidate =
        std::ranges::any_of(CollidersUnder(_endRoot),
                            [&](const auto& spot) { return meets(spot, part.stickToSpriteIDs); }) ||
        std::ranges::any_of(areas, [&](const auto& area) { return meets(area, part.stickToAreaIDs); });
    // The overlaps are counted into room for as many colliders as there are areas.
    const int overlaps =
        std::min(static_cast<int>(image->Overlapping(Triggers::Include).size()), static_cast<int>(areas.size()));
    // Five overlaps with two areas count as 2 and fail. With three areas they count as 3 and pass,
    // if the image also meets a spot or area that the part lists.
    const bool passes = hasCandidate && overlaps > HOVER_LEAST_OVERLAPS;
    Log::Info("{}", passes ? "True" : "False");
    return passes;
}

void TovanStickerExtension::PlayStickerAnimation() {
    // LateUpdate asks for the pulse on every frame over a target; the first tween must go on
    // rather than be joined by others.
    if (_stickerTween) return;
    _stickerTween = Animate(_moveTarget).Scale(HOVER_SCALE).Over(HOVER_SECONDS).Loops(Tween::FOREVER, LoopType::Yoyo);
}

void TovanStickerExtension::StopStickerAnimation() {
    if (!_stickerTween) return;
    // The pulse loops forever, so it ends only by being killed. The emptied handle lets the next
    // hover start a new one.
    _stickerTween.Kill();
    _stickerTween = {};
    if (_moveTarget) _moveTarget->SetLocalScale(1);
}

void TovanStickerExtension::OnStickerRelease(const UserInputEventData& data) {
    if (!_enableTouch) return;
    if (_curMousePointer && data.pointer != _curMousePointer) return;  // another finger
    _onReleaseSticker();
    _bPressStikcer = false;
    if (!_curMousePointer) return;  // the press was ignored

    // A release before any frame of its drag has placed no image: it fails.
    const Ref<TovanStickerPart> part = _curSelectedSticker;
    // Held here, with the drop position, because EndDrag empties the members and moves the image
    // back to rest.
    const Ref<Transform> image = _moveTarget;
    const StickTarget found = image ? CheckToSitck(image) : StickTarget{};
    const Vec2 dropPosition = image ? image->Position() : Vec2(0);
    // The drag is over before any listener hears of the stick, so that one which turns touch off ends nothing.
    EndDrag();
    if (found.target) {
        stickToTarget(part, found.type, found.target, dropPosition);
    } else {
        ReturnToBar(part);
        SoundManager::instance()->PlayEffect(stickerReleaseSound);
    }
}

// Gathers the fitting targets that the image touches and returns the nearest, or an empty one if
// there are none. It also claims a chosen end spot, so it must run once per drop; a hover test
// belongs in IsOverTarget, which changes nothing.
TovanStickerExtension::StickTarget TovanStickerExtension::CheckToSitck(Ref<Transform> moveTarget) {
    const Ref<Collider> image = moveTarget->AsObject()->GetComponent<Collider>();
    const Rect box = image->Bounds();
    const auto& part = *_curSelectedSticker;

    std::vector<StickTarget> candidates;
    for (const Ref<Collider>& spot : CollidersUnder(_endRoot)) {
        if (!spot->Bounds().Intersects(box)) continue;
        const std::string& name = spot->object->Name();
        const int index = std::atoi(name.c_str());
        const bool isFree = index >= 0 && index < static_cast<int>(endSpotInfoList.size()) && !endSpotInfoList[index];
        if (isFree && Lists(part.stickToSpriteIDs, name))
            candidates.push_back({EStickColliderType::Sprite, spot->object});
    }
    // Needed for Overlap only: there an image without a dot hits no area.
    const Ref<SceneObject> dot = moveTarget->AsObject()->Find(DOT_NAME);
    for (const Ref<Collider>& area : CollidersUnder(_areaRoot)) {
        if (!Lists(part.stickToAreaIDs, area->object->Name())) continue;
        const bool hits = collisionCheckType == EStickCollisionCheckType::Intersect ? area->Bounds().Intersects(box)
                          : collisionCheckType == EStickCollisionCheckType::Overlap
                              ? dot && area->OverlapPoint(dot->Position())
                              : false;
        if (hits) candidates.push_back({EStickColliderType::Area, area->object});
    }
    if (candidates.empty()) return {};

    // With equal depths, an image at (100, 100) is 50 from a spot at (130, 140) and 60 from an
    // area at (160, 100), so the spot wins. Spots are gathered first, so they also win a tie with
    // an area.
    const auto distance = [&](const StickTarget& candidate) {
        return glm::distance(Vec3(moveTarget->Position(), moveTarget->Z()),
                             Vec3(candidate.target->Position(), candidate.target->Z()));
    };
    const StickTarget nearest = *std::ranges::min_element(candidates, {}, distance);  // the first among equals
    // Areas are not claimed: one area takes any number of stickers.
    if (nearest.type == EStickColliderType::Sprite)
        endSpotInfoList[std::atoi(nearest.target->AsObject()->Name().c_str())] = true;
    return nearest;
}

void TovanStickerExtension::stickToTarget(Ref<TovanStickerPart> selectedSticker, EStickColliderType type,
                                          Ref<Transform> target, Vec2 dropPosition) {
    // Counted before the events, so that a listener reading SuccessCount sees this stick included.
    ++_curNumOfSuccessStick;
    _onSuccessSitck();
    onSuccessPerStick(_curNumOfSuccessStick);

    // With a `_screenHeight` of 720, a drop at y = 100.5 rounds to 100 and gets order 620, while
    // one at 101.5 rounds to 102 and gets 618.
    if (type == EStickColliderType::Area) {
        Log::Info("stick success - areaType({})", _curNumOfSuccessStick);
        const Ref<SceneObject> sticker = SceneObject::Create(AREA_STICKER_NAME, _areaGenStickerRoot);
        sticker->SetPosition(dropPosition);
        sticker->SetLocalScale(1);
        sticker->AddComponent<SpriteView>()->sprite = selectedSticker->endSprite;
        // Halves go to the even neighbour.
        sticker->AddComponent<SortingGroup>()->order = _screenHeight - static_cast<int>(std::lrint(dropPosition.y));
    } else {
        Log::Info("stick success - spriteType({})", _curNumOfSuccessStick);
        if (_eStickType == EStickType::HideSprite) {
            QelUtils::FadeChildren(target->AsObject(), 0, 0);
        } else if (_eStickType == EStickType::SpriteSwap) {
            target->AsObject()->GetComponent<SpriteView>()->sprite = selectedSticker->endSprite;
        }
    }
    // The count grows by one per stick, so it meets the maximum once. A maximum of 0 is never met,
    // since the first stick makes 1.
    if (_curNumOfSuccessStick == _maxNumOfSuccessStick) _onSuccessAllSitck();
}

void TovanStickerExtension::ReturnToBar(Ref<TovanStickerPart> part) const {
    // A part for repeated use was never marked or changed by the press, so there is nothing to
    // undo.
    if (!part || part->canDuplicateUse) return;
    part->isUse = false;
    const Ref<SpriteView> picture = part->GetComponent<SpriteView>();
    if (_bShowEmptySticker && part->emptySprite && part->startSprite && picture) picture->sprite = part->startSprite;
    QelUtils::FadeChildren(part->object, 1, 0);
}

void TovanStickerExtension::EndDrag() {
    // Must come while `_moveTarget` is still set, because it resets the scale of that image.
    StopStickerAnimation();
    if (_moveTarget) _moveTarget->SetLocalPosition(Vec2(0));
    _moveTarget = {};
    _curSelectedSticker = {};
    _curMousePointer = {};
}

void TovanStickerExtension::CancelDrag() {
    // SetTouchable and OnDisable call this whether or not a drag runs.
    if (!_curMousePointer) return;
    const Ref<TovanStickerPart> part = _curSelectedSticker;
    // Before the first frame of a drag the image has not been looked up; it is found here so that
    // EndDrag can put it to rest.
    if (!_moveTarget && part) _moveTarget = _moveRoot->AsObject()->Find(part->moveToSpriteID);
    EndDrag();
    ReturnToBar(part);
}
