#pragma once

#include "engine/graphics/SpriteView.h"
#include "foundation/camera/ScalablePanel.h"
#include "foundation/scrolling/BackGroundMoverLocal.h"
#include "foundation/widgets/SmoothSlider.h"
#include "islands/gallimimus/chase/GallimimusGame2Data.h"
#include "shell/stages/Minigame.h"

namespace TovanQel {
class StockWatchMbr;
}  // namespace TovanQel

namespace Tovan::Dino::Gallimimus {

class GallimimusGame2_gallimi;
class GallimimusGame2_tracer;

/// The chase: a predator, a tyrannosaur or a carnotaur, lumbers after the gallimimus across an endless landscape.
/// Each tap on the gallimimus makes it run and the predator fall behind; when the taps stop it catches up, and only
/// roars. A gauge fills all the while, fastest while the gallimimus runs; full, a goal comes into sight.
class GallimimusGame2 : public Minigame {
public:
    /// The gap between the predator and the gallimimus, and the predator's x on the track at no gap.
    static constexpr float MAX_INTERVAL = 400;
    /// Taps 21 to 39, and the 19 after a random count from 80 to 99, let the predator sprint.
    static constexpr int FIRST_SPRINT_FROM = 21;
    static constexpr int FIRST_SPRINT_TO = 39;
    static constexpr int SECOND_SPRINT_MIN = 80;
    static constexpr int SECOND_SPRINT_MAX = 99;
    static constexpr int SECOND_SPRINT_LENGTH = 20;
    static constexpr float SPRINT_RATIO = 3;
    /// Seconds from the start.
    static constexpr float ENTER_AT = 2;
    static constexpr float INTRO_AT = ENTER_AT + 4;

    Asset<GallimimusGame2Data> _gameData;
    /// It moves the landscape, whose object the goal joins at the end.
    Ref<BackGroundMoverLocal> _bgMover;
    Ref<SmoothSlider> _guage;
    Ref<GallimimusGame2_gallimi> _gallimi;
    std::vector<Ref<GallimimusGame2_tracer>> _tracers;
    Ref<SceneObject> _exitObj;
    Ref<Transform> endSpot;
    Ref<Transform> exitSpot;
    Ref<Transform> gallimiExitSpot;
    Ref<Transform> gallimiExitFinishSpot;
    /// A hand that taps the gallimimus while it sits caught.
    Ref<SceneObject> tapHint;

    void UnInitScene() override;
    Ref<GallimimusGame2_tracer> GetRandomTracerDino(const std::vector<Ref<GallimimusGame2_tracer>>& tracers) const;
    void ChangeBgSpeed(float speed);
    void SetBoostTrace(float ratio);
    void OnTouchGallimi(Ref<GallimimusGame2_gallimi> gallimi, const UserInputEventData& inputData);

    bool IsPlaying() const { return _bGameStart; }
    float Interval() const { return _curTracerGallimiInterval; }
    float TraceSpeed() const { return traceSpeed; }
    bool IsTraceBoost() const { return isTraceBoost; }
    int TouchCount() const { return gallimiTouchCnt; }
    int RanTouchCriteria() const { return ranTouchCriteria; }
    Ref<GallimimusGame2_tracer> Tracer() const { return _tracer; }

private:
    static constexpr float END_BG_SPEED = 600;
    static constexpr float TRACER_EXIT_SPEED = 500;
    static constexpr float GALLIMI_EXIT_SPEED = 600;
    static constexpr float CLEAR_AFTER = 8;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ShowIdleHint() override;
    void Enter();
    void OnGallimiArrived();
    void OnTracerArrived();
    bool IsSprintTap(int count) const;
    void GrowGauge(float landscapeSpeed);
    Routine EndGame();

    Ref<TovanQel::StockWatchMbr> _stockWatch;
    Ref<GallimimusGame2_tracer> _tracer;
    bool _bGameStart = false;
    float _curTracerGallimiInterval = 0;
    float traceSpeed = 0;
    bool isTraceBoost = false;
    int gallimiTouchCnt = 0;
    int ranTouchCriteria = 0;

    // Nothing reads these.
    Ref<ScalablePanel> gamePanel;
    Ref<SpriteView> _oriMaskSpr;
    float _tracerGallimiMaxInternval = 0;
    int soundTyranoAttackID = -1;
    int soundCarnoAttackID = -1;

    COMPONENT(GallimimusGame2, _gameData, _bgMover, _guage, _gallimi, _tracers, _exitObj, gamePanel, endSpot, exitSpot,
              gallimiExitSpot, gallimiExitFinishSpot, tapHint)
};

}  // namespace Tovan::Dino::Gallimimus
