/*
 * Runs the painting of the egg: a bar of bottles slides in, one bottle is picked, and the brush
 * then follows the finger over the egg. The pick changes the egg's sprite, records it for the
 * later stages and, after a short pulse, sends the bar away and starts the sketch book. The sketch
 * book's events only begin and end a drag; Update moves the brush and decides whether it is
 * painting. _bStageStart holds everything back until the bar has arrived, and _selectedPaintBrush
 * stays at -1 until the pick.
 */
#include "islands/mussaurus/house/MussaurusGame3_stage_paint.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Animate.h"
#include "engine/tween/TweenAnimation.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/util/Util.h"
#include "islands/mussaurus/house/MussaurusGame3_brush.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Mussaurus {

namespace {

constexpr Vec2 DESIGN_SIZE{1280, 720};
constexpr float BOTTLE_PULSE_SCALE = 1.1f;
constexpr float BOTTLE_PULSE_SECONDS = 0.2f;
/// Seconds between the brush's strokes.
constexpr float PAINT_SOUND_TERM = 0.7f;
constexpr float BRUSH_FADE_SECONDS = 1;

}  // namespace

void MussaurusGame3_stage_paint::Awake() {
    for (const Ref<UserInput>& bottle : _paintBottleInputs) {
        bottle->onReleased.Listen(this, &MussaurusGame3_stage_paint::OnReleasePaintBottle);
    }
    _sketchBook->_onStartPaint.Listen(this, &MussaurusGame3_stage_paint::OnStartPaint);
    _sketchBook->_onPainting.Listen(this, &MussaurusGame3_stage_paint::OnPainting);
    _sketchBook->_onEndPaint.Listen(this, &MussaurusGame3_stage_paint::OnEndPaint);
    _dragArrow->GetComponentInChildren<TweenAnimation>(true)->onStep.Listen(
        this, &MussaurusGame3_stage_paint::OnArrowStepEnd);
}

void MussaurusGame3_stage_paint::Start() {
    // Taken once; the brush appears here after the pick and returns here after every stroke.
    initBrushPos = brushInitSpot->Position();
    _sketchBook->SketchInit();
    Extensions::PlaySoundEffect(soundScData, "narr_stage2");
}

void MussaurusGame3_stage_paint::EndStage(Action endCallback) {
    // The colour was already stored when the bottle was picked, so there is nothing to save here.
    _bStartSketch = false;
    endCallback();
}

float MussaurusGame3_stage_paint::BarSeconds() const {
    // Used for both directions, so the bar leaves in the time it took to come: 300 units at 600
    // per second take half a second. The speed must be above zero.
    return glm::distance(_paintBottleMoveEndPos, _paintBottleMoveStartPos) / _paintBottleMoveSpeed;
}

void MussaurusGame3_stage_paint::ShowBrushBar(Action callback) {
    Extensions::PlaySoundEffect(soundScData, "sketch_up");
    Animate(_paintBottleBar)
        .LocalPosition(Vec2(_paintBottleMoveEndPos))
        .Over(BarSeconds(), _paintBottleMoveEaseType)
        .OnComplete(this, [this, callback] {
            // Bottles can be picked only from here on; releases during the slide are ignored.
            _bStageStart = true;
            callback();
        });
}

void MussaurusGame3_stage_paint::UnShowBrushBar(Action callback) {
    Extensions::PlaySoundEffect(soundScData, "sketch_down");
    Animate(_paintBottleBar)
        .Position(Vec2(_paintBottleMoveStartPos))
        .Over(BarSeconds(), _paintBottleMoveEaseType)
        .OnComplete(std::move(callback));
}

void MussaurusGame3_stage_paint::OnReleasePaintBottle(const UserInputEventData& touch) {
    // Only the first pick counts.
    if (_selectedPaintBrush != -1 || !_bStageStart) return;
    const std::string& name = touch.userInput->object->Name();
    // The last character of the object's name is the index: a name ending in "3" gives 3, one
    // ending in "12" gives 2. An empty name, or an ending outside the list of eggs, is dropped by
    // the next check.
    const int index = name.empty() ? -1 : name.back() - '0';
    if (index < 0 || index >= static_cast<int>(_colorEggs.size())) return;

    OnSelectBottle();
    _backEgg->sprite = _colorEggs[index];
    _gameData->selectedEggColorSprite = _colorEggs[index];
    // Set before the pulse begins, so a second bottle released during the pulse is already
    // refused.
    _selectedPaintBrush = index;
    const Ref<SceneObject> bottle = touch.userInput->object;
    TovanEffect::instance()->ShowBling(bottle->Position(), true, 100, 1, 0, 1);
    // Two yoyo loops are one swell and one return, so the brush is handed over 0.4 seconds after
    // the release.
    Animate(bottle)
        .Scale(BOTTLE_PULSE_SCALE)
        .Over(BOTTLE_PULSE_SECONDS)
        .Loops(2, LoopType::Yoyo)
        .OnComplete(this, [this, index] {
            UnShowBrushBar();
            OnSelectBrush();
            _brush->object->SetPosition(initBrushPos);
            _brush->SetColor(index);
            _sketchBook->SketchStart();
            _bStartSketch = true;
        });
}

Vec2 MussaurusGame3_stage_paint::PointerPosition() const {
    // Keeps the brush a margin away from the screen's edges: with an offset of 50 by 40, x stays
    // within 50 to 1230 and y within 40 to 680. The offset must not exceed half the design size,
    // or the clamp's limits would cross.
    return glm::clamp(Util::instance()->GetTouchPosition(), Vec2(brushMoveOffset), DESIGN_SIZE - brushMoveOffset);
}

bool MussaurusGame3_stage_paint::CanInPaintArea(Vec2 point) const {
    // Tests a single point against each collider's own shape.
    return std::ranges::any_of(eggColliderRoot->AsObject()->GetComponentsInChildren<Collider>(),
                               [point](const Ref<Collider>& area) { return area->OverlapPoint(point); });
}

bool MussaurusGame3_stage_paint::CanPaint(Ref<Collider> brush) const {
    const Rect bounds = brush->Bounds();
    // Compares bounding rectangles, which is coarser than CanInPaintArea: the brush can count as
    // painting near a rounded edge that it does not quite touch.
    return std::ranges::any_of(eggColliderRoot->AsObject()->GetComponentsInChildren<Collider>(),
                               [&](const Ref<Collider>& area) { return area->Bounds().Intersects(bounds); });
}

void MussaurusGame3_stage_paint::OnStartPaint() {
    if (_selectedPaintBrush == -1 || !_bStageStart || !CanMove(PointerPosition())) return;
    bStartDraw = true;
    Log::Info("start");
}

void MussaurusGame3_stage_paint::OnPainting() {
    if (!bStartDraw) OnStartPaint();  // a finger that slides onto the egg picks the brush up
}

void MussaurusGame3_stage_paint::OnEndPaint() {
    // Ignores the end of a touch that never became a drag.
    if (_selectedPaintBrush == -1 || !bStartDraw) return;
    _brush->object->SetPosition(initBrushPos);
    _brush->SetIdleAni();
    bStartDraw = false;
    Log::Info("end");
    // Ends the stroke's sound at once instead of waiting for the next Update.
    StopPaintBrush();
}

void MussaurusGame3_stage_paint::Update() {
    if (!_bStageStart) return;
    // Moved before the overlap test, so the test uses this frame's position.
    if (bStartDraw) _brush->object->SetPosition(PointerPosition());
    CanPaint(_brush->GetComponent<Collider>()) ? StartPaintBrush() : StopPaintBrush();
}

void MussaurusGame3_stage_paint::StartPaintBrush() {
    // Called on every frame that the brush overlaps the egg; the handle keeps it to one running
    // routine, so the sound does not pile up.
    if (!cPlayPaintBrush) cPlayPaintBrush = StartRoutine(PlayPaintBrush());
}

void MussaurusGame3_stage_paint::StopPaintBrush() {
    // Also called on every frame off the egg; without this return the idle animation would be set
    // again each time.
    if (!cPlayPaintBrush) return;
    cPlayPaintBrush.Stop();
    cPlayPaintBrush = {};
    _brush->SetIdleAni();
}

Routine MussaurusGame3_stage_paint::PlayPaintBrush() {
    _brush->SetPaintAni();
    while (true) {
        // Checked at each stroke, so isEnd silences the sound while the loop keeps running.
        // Otherwise strokes sound at 0, 0.7 and 1.4 seconds and so on, until StopPaintBrush stops
        // the routine.
        if (!Util::instance()->isEnd) Extensions::PlaySoundEffect(soundScData, "paint");
        co_await Seconds(PAINT_SOUND_TERM);
    }
}

void MussaurusGame3_stage_paint::ShowDragArrow() {
    if (!_canShowDragArrow) return;
    _dragArrow->SetActive(true);
    // Uses up the permission, so further calls do nothing until the flag is set again.
    _canShowDragArrow = false;
    _dragArrow->GetComponentInChildren<TweenAnimation>(true)->Restart();
}

void MussaurusGame3_stage_paint::UnShowDragArrow() {
    _dragArrow->SetActive(false);
    _dragArrow->GetComponentInChildren<TweenAnimation>(true)->Kill();
}

void MussaurusGame3_stage_paint::OnArrowStepEnd() {
    Extensions::PlaySoundEffect(soundScData, "arrow");
}

void MussaurusGame3_stage_paint::FadeOutBrush() {
    QelUtils::FadeChildren(_brush->object, 0, BRUSH_FADE_SECONDS);
}

}  // namespace Tovan::Dino::Mussaurus
