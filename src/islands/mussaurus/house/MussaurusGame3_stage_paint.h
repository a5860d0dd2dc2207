#pragma once

#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"
#include "foundation/input/UserInput.h"
#include "foundation/sound/SoundScData.h"
#include "islands/mussaurus/house/IMussaurusGame3Stage.h"
#include "islands/mussaurus/house/MussaurusGame3Data.h"
#include "kits/rubbing/SketchBook_K.h"

namespace Tovan::Dino::Mussaurus {

class MussaurusGame3_brush;

/// The second stage of the house: the child picks a paint bottle, and then rubs the cover off the egg with a brush of
/// that colour, which shows the egg painted.
class MussaurusGame3_stage_paint : public Component, public IMussaurusGame3Stage {
public:
    Ref<SketchBook_K> _sketchBook;
    Asset<MussaurusGame3Data> _gameData;
    Ref<Transform> _paintBottleBar;
    /// The bar's hidden place in the world, and its shown place in its parent.
    Vec3 _paintBottleMoveStartPos{0};
    Vec3 _paintBottleMoveEndPos{0};
    Ease _paintBottleMoveEaseType = Ease::Linear;
    float _paintBottleMoveSpeed = 1000;
    /// The egg under the cover.
    Ref<SpriteView> _backEgg;
    /// One for each bottle, whose object's name ends in its index.
    std::vector<Ref<UserInput>> _paintBottleInputs;
    /// The painted egg for each bottle.
    std::vector<Asset<Sprite>> _colorEggs;
    Ref<MussaurusGame3_brush> _brush;
    /// The drag hint: an arrow with a tween that calls `OnArrowStepEnd` at each pass.
    Ref<SceneObject> _dragArrow;
    /// Units from the design area's edges that the brush keeps.
    float brushMoveOffset = 0;
    /// Its colliders, at any depth, are the egg that can be painted.
    Ref<Transform> eggColliderRoot;
    Ref<Transform> brushInitSpot;
    Asset<SoundScData> soundScData;
    /// The brush is ready.
    Event<> OnSelectBrush;
    /// A bottle was picked.
    Event<> OnSelectBottle;

    void StartStage() override { ShowBrushBar(); }
    void EndStage(Action endCallback) override;
    void StartStickerBarWave() override {}
    void StopStickerBarWave() override {}
    void StartDelayAction() override { ShowDragArrow(); }
    void StopDelayAction() override { UnShowDragArrow(); }

    void ShowBrushBar(Action callback = {});
    void UnShowBrushBar(Action callback = {});
    void ShowDragArrow();
    void UnShowDragArrow();
    void OnArrowStepEnd();
    void FadeOutBrush();
    bool CanInPaintArea(Vec2 point) const;
    /// Whether the rub surface is running.
    bool IsSketching() const { return _bStartSketch; }
    int SelectedBottle() const { return _selectedPaintBrush; }
    bool IsBarShown() const { return _bStageStart; }
    bool IsPainting() const { return static_cast<bool>(cPlayPaintBrush); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnReleasePaintBottle(const UserInputEventData& touch);
    void OnStartPaint();
    void OnPainting();
    void OnEndPaint();
    /// The pointer, kept inside the design area by `brushMoveOffset`.
    Vec2 PointerPosition() const;
    bool CanMove(Vec2 point) const { return CanInPaintArea(point); }
    bool CanPaint(Ref<Collider> brush) const;
    void StartPaintBrush();
    void StopPaintBrush();
    Routine PlayPaintBrush();
    float BarSeconds() const;

    int _selectedPaintBrush = -1;
    bool _bStartSketch = false;
    bool _bStageStart = false;
    bool _canShowDragArrow = true;
    Vec2 initBrushPos{0};
    RoutineHandle cPlayPaintBrush;
    bool bStartDraw = false;

    // Nothing raises these.
    Event<> onStageStart;
    Event<> onStageClear;

    COMPONENT(MussaurusGame3_stage_paint, _sketchBook, _gameData, _paintBottleBar, _paintBottleMoveStartPos,
              _paintBottleMoveEndPos, _paintBottleMoveEaseType, _paintBottleMoveSpeed, _backEgg, _paintBottleInputs,
              _colorEggs, _brush, _dragArrow, onStageStart, onStageClear, brushMoveOffset, eggColliderRoot,
              brushInitSpot, soundScData, OnArrowStepEnd)
};

}  // namespace Tovan::Dino::Mussaurus
