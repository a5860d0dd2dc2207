#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "foundation/input/UserInput.h"
#include "islands/therizinosaurus/carving/TherizinosaurusGame2Data.h"
#include "shell/stages/Minigame.h"

namespace TovanQel {
class StockWatchMbr;
}
class TherizinosaurusGame2_cutting;
class TherizinosaurusGame2_drawLine;
class TherizinosaurusGame2_therizino;

enum class eTherizinoGame2_stage { None = -1, Stage1 = 0, Stage2 = 1, Length = 2 };
enum class eTherizinoGame2_stage1_sculpture { None = -1, Log = 0, Tree = 1, Length = 2 };
enum class eTherizinoGame2_stage1_line { None = -1, Dia = 0, Heart = 1, Star = 2, Length = 3 };
enum class eTherizinoGame2_stage2_sculpture { None = -1, Ice = 0, Stone = 1, Length = 2 };
enum class eTherizinoGame2_stage2_sculpture_result { None = -1, Drisk = 0, Ottu = 1, Siffa = 2, Length = 3 };

/// The second game of the island. First the child traces a dotted shape around a log or a tree, which the
/// dinosaur then carves into that shape; then the child taps a block of ice or stone apart, and the dinosaur
/// carves it into a statue of a friend.
class TherizinosaurusGame2 : public Minigame {
public:
    Asset<TherizinosaurusGame2Data> _gameData;
    /// Child i shows in stage i.
    Ref<SceneObject> _stageObjRoot;
    /// The log and the tree.
    Ref<SceneObject> _stage1SculptureTargetRoot;
    /// The diamond, the heart and the star, each with its outline.
    Ref<SceneObject> _stage1LineRoot;
    /// For the log and the tree, the three shapes carved.
    Ref<SceneObject> _stage1SculptureResultRoot;
    /// The ice and the stone, each a block.
    Ref<SceneObject> _stage2SculptureTargetRoot;
    /// For the ice and the stone, the statues that one of them may become.
    Ref<SceneObject> _stage2CharacterRoot;
    Ref<UserInput> _bgUserInput;
    Ref<TherizinosaurusGame2_therizino> _therizino;
    /// The swirl of magic that turns the material into what is carved.
    Ref<SkeletonView> _magicSkelAni;

    void SetStageState(eTherizinoGame2_stage stage);
    void ActiveStage(eTherizinoGame2_stage stage);
    void InitGameStage1() { SetStageState(eTherizinoGame2_stage::Stage1); }
    void InitGameStage2() { SetStageState(eTherizinoGame2_stage::Stage2); }
    void StartGame();

    void OnStartDrawLine(Ref<TherizinosaurusGame2_drawLine> line);
    void OnEndDrawLine(Ref<TherizinosaurusGame2_drawLine> line);
    void OnFinishDrawLine(Ref<TherizinosaurusGame2_drawLine> line, Vec2 position);
    void OnStartCutSculpture(Ref<TherizinosaurusGame2_cutting> block);
    void OnEndCutSculpture(Ref<TherizinosaurusGame2_cutting> block);
    void OnFinishCutSculpture(Ref<TherizinosaurusGame2_cutting> block, Vec2 position);
    /// Each step of the guide hand, once the instructions have been spoken.
    void OnGuideHandStepEnd();

    void StartSculptureScalingEffect(Ref<Transform> target);
    void StopSculptureScalingEffect(Ref<Transform> target);
    /// Shows the magic; `delayAction` runs 0.8 s in and `aniEndAction` at its end.
    void ShowMagicEffect(Action delayAction, Action aniEndAction);
    void EndGame() { Clear(); }

    eTherizinoGame2_stage Stage() const { return _eStage; }
    bool IsStarted() const { return _gameStart; }
    eTherizinoGame2_stage1_sculpture Material() const { return _eStage1SculptureTargetType; }
    eTherizinoGame2_stage1_line Line() const { return _eLineType; }
    eTherizinoGame2_stage2_sculpture Block() const { return _eStage2SculptureTargetType; }
    Ref<TherizinosaurusGame2_drawLine> CurrentLine() const { return _curDrawLine; }
    Ref<TherizinosaurusGame2_cutting> CurrentBlock() const { return cuttingObj; }
    bool IsPulsing() const { return cSulptureScaling.IsRunning(); }
    bool IsAsking() const { return cPlayNoTouchSound.IsRunning(); }

private:
    void Start() override;
    void Update() override;
    /// The dinosaur beckons, the voice asks, and in stage 2 the block pulses.
    void ShowIdleHint() override;

    Routine CInitStage1();
    void InitStage2();
    Routine CCutSculpture();
    Routine CCutCharacter();
    Routine CPlayObjectScaling(Ref<Transform> target);
    Routine CelebrateStage1();
    void StopAsking();
    void OnPressBackground(const UserInputEventData& touch);

    static constexpr float CARVE_BEFORE_MAGIC = 0.6f;
    static constexpr float CARVE_AFTER_MAGIC = 0.4f;
    static constexpr float MAGIC_SWAP = 0.8f;
    static constexpr float CARVE_FADE_ALPHA = 0.7f;
    static constexpr float CARVE_FADE_SECONDS = 10;
    static constexpr float PULSE_SCALE = 1.03f;
    static constexpr float PULSE_STEP = 0.5f;

    bool _gameStart = false;
    Ref<TovanQel::StockWatchMbr> _stockWatch;
    eTherizinoGame2_stage _eStage = eTherizinoGame2_stage::None;
    eTherizinoGame2_stage1_sculpture _eStage1SculptureTargetType = eTherizinoGame2_stage1_sculpture::None;
    eTherizinoGame2_stage1_line _eLineType = eTherizinoGame2_stage1_line::None;
    Ref<TherizinosaurusGame2_drawLine> _curDrawLine;
    eTherizinoGame2_stage2_sculpture _eStage2SculptureTargetType = eTherizinoGame2_stage2_sculpture::None;
    Ref<SceneObject> _curCharacterRoot;
    RoutineHandle cPlayNoTouchSound;
    /// The stage-1 instructions have been spoken.
    bool isEndNarrSound = false;
    Ref<TherizinosaurusGame2_cutting> cuttingObj;
    RoutineHandle cSulptureScaling;

    // Nothing reads these.
    std::vector<Ref<Collider>> _drawHandleColliders;
    eTherizinoGame2_stage2_sculpture_result _eSculptureCharacterType = eTherizinoGame2_stage2_sculpture_result::None;

    COMPONENT(TherizinosaurusGame2, _gameData, _stageObjRoot, _stage1SculptureTargetRoot, _stage1LineRoot,
              _stage1SculptureResultRoot, _stage2SculptureTargetRoot, _stage2CharacterRoot, _bgUserInput, _therizino,
              _magicSkelAni, _drawHandleColliders, InitGameStage1, InitGameStage2, StartGame, OnGuideHandStepEnd,
              EndGame)
};
