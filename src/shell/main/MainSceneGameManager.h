#pragma once

#include <array>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/core/Constants.h"

class ColldierTouchDetector;
class Image;
class RigidBody;
class SkeletonView;
class TargetJoint;
class TrackEntry;

/// The main scene's carousel: ten dinosaurs in a row on rigid bodies, which the child drags, flings, taps or picks by
/// their icons until one stands enlarged in the centre; the start button then opens that dinosaur's island.
/// See `shell/main/MainScene.scene.yaml`.
///
/// Row positions are local to the row's parent, in design units; the centre slot is x 0. The row is free while it
/// coasts or follows the finger, and held once a snap has handed each dinosaur to the joint of its slot.
class MainSceneGameManager : public Component {
public:
    enum class EcharacterName { ottu, siffa };

    static constexpr float ROULETTE_POWER = 425;
    static constexpr float FIRST_POSITION = -1700;
    static constexpr float CHARACTER_PADDING = 425;
    /// The centre band is half of it on each side.
    static constexpr float CENTER_AREA = 425;
    static constexpr float MAX_FORCE_VALUE = 10000;
    /// How far beyond the outer slots a dinosaur wraps round to the other end.
    static constexpr float CHARACTER_CHANGE_DISTANCE = 160;
    /// Seconds of coasting for each unit of a fling.
    static constexpr float JOINT_WAIT_VALUE = 0.00205f;
    /// The speed under which the row counts as still.
    static constexpr float COMPLETE_ACTION_VALUE = 0.5f;
    /// The place in the row, from the left, of the dinosaur in the centre.
    static constexpr int CENTER_ELEMENT_VALUE = 4;
    static constexpr int CLOUD_SIZE = 5;
    static constexpr int CHARACTER_ANIMATION_COUNT = 3;
    /// Horizontal travel under which a touch is a tap, or a resting finger.
    static constexpr float DLAG_OR_SLIDING_VALUE = 7.5f;
    static constexpr int LEFT_INDEX = 0;
    static constexpr int RIGHT_INDEX = 1;
    // Nothing uses these two.
    static constexpr float CHARACTER_RIGIDBODY_IN_DRAG_VALUE = 8;
    static constexpr float CHARACTER_TOUCHED_RADIUS = 250;

    // These last across scenes; the islands advance the first three (see `GameManager`).

    /// The selected island, and later the one being played.
    static Constants::DinosaurType EcurrentDinosaurName;
    /// The name of the leftmost dinosaur after the last snap, which is also the number of the one in the centre.
    static int beforeIdx;
    /// Where each dinosaur stood when an island was launched, in child order; empty when there is nothing to restore.
    static std::vector<Vec2> _savedPosition;
    /// The dinosaurs' names from left to right at the last snap; entry 4 is in the centre. Absent until a row exists.
    static std::optional<std::array<int, 10>> _characterInOrderList;
    /// Who narrates the openings.
    static EcharacterName characterName;

    // What content binds.

    /// Launches the selected island: a happy move, the start narration, a fade and the island's scene.
    void GameStart();
    /// Spins the row by one place; `isNext` brings the right neighbour into the centre.
    void PrevOrNextBtnCall(bool isNext) { PrevOrNextBtn(isNext); }
    /// Spins the row to the dinosaur of that number.
    void SelectedMiniCharacter(int index);
    void SetEnableDinoScroller();
    void UnSetEnableDinoScroller();

    /// The row's touch area, made when the scene starts. The shell switches it off while its title splash shows.
    Ref<ColldierTouchDetector> _colliderTouched;

private:
    void Awake() override;
    void Start() override { Setting(); }
    void Update() override;

    void Setting();
    void PlaceRow();
    /// Puts each dinosaur where `row` has it, in child order, with the highlight on the selected one.
    void RestoreRow(const std::vector<Vec2>& row);
    /// The row as it stands, turned right by `places`: each dinosaur takes the place of the one before it, as after
    /// that many islands.
    std::vector<Vec2> TurnedRow(int places) const;
    /// Each dinosaur's position, in child order.
    std::vector<Vec2> RowPositions() const;
    /// The row as it stands, left to right; a return from the islands begins with it. Gives the children in that
    /// order.
    std::vector<int> RebuildOrderList();
    void SetLobbyCharactersLayer(int top);
    void WrapAround();
    void CheckCentre();
    void EnterCentre(int child);
    bool IsShrinking(int child) const;

    void TouchedArea();
    void DragOrSlideCondition();
    void DragAction();
    void SlideAction();
    void StopSampler();
    void SetRaycastTargets(bool isEnabled);
    Routine SampleFinger();

    void Roulette(float pow);
    void PrevOrNextBtn(bool isNext);
    Routine JointAction(float time);
    Routine CharacterStoppedCheck();
    /// Gives the happy move's track entry; empty when the centre dinosaur plays it already.
    Ref<TrackEntry> ChangeAnimation();

    void CreateCloud();
    Routine CloudCheck();

    Routine GameStartCoroutine();
    static void LoadCompleteScene();

    void SetStartButtonShown(bool isShown);
    bool IsStartButtonShown() const;
    void SetLinearDrag(float drag);
    void MoveHighlightTo(int icon);
    void PlayEffect(const Asset<AudioClip>& clip, int& id);
    /// The selected dinosaur's call for its animation of that number.
    const Asset<AudioClip>& CallOf(int animation) const;
    Ref<SceneObject> CentreChild() const;
    Ref<SkeletonView> SkeletonOf(int child) const;
    Ref<RigidBody> BodyOf(int child) const;
    Ref<TargetJoint> JointOf(int child) const;
    int ChildCount() const;
    float PanelScale() const;

    // The scene's parts.
    Ref<SceneObject> characterObjPanel;
    Ref<SceneObject> selectedCharacterPanelTransform;
    Ref<SceneObject> selectedCharacterLineObj;
    Ref<SceneObject> prevOrNextBtnPanelTransform;
    Ref<SceneObject> gameMainPanelTransform;
    Ref<SceneObject> backObjPanel;
    Ref<SceneObject> gameStartBtn;
    Ref<SceneObject> UIFrontPanelTransform;
    Ref<SceneObject> VideoPanelTransform;
    std::vector<Ref<Image>> rayCastTargetList;

    /// The click as a dinosaur enters the centre.
    Asset<AudioClip> rouletteSnd;
    /// A tune for each dinosaur, by its number.
    std::vector<Asset<AudioClip>> characterBackSndList;
    /// Three calls for each dinosaur: entry 3·d + k goes with its animation k + 2.
    std::vector<Asset<AudioClip>> characterSndList;
    std::vector<Asset<AudioClip>> gameStartBtnNarrList;
    std::vector<Asset<AudioClip>> gameStartBtnNarrListEng;

    Ref<SceneObject> _characterParentTransform;
    /// The dinosaur in the centre, and the one whose tune plays.
    int _selectedCharacterNum = 0;
    int _beforeCharacter = 0;
    bool _isStarted = false;
    bool _isJointed = false;
    /// Local to this component's object; zero until the first press of the scene.
    Vec2 _touchBeginPos{0};
    Vec2 _touchEndPos{0};
    /// The finger's x a moment ago, to tell a fling from a finger that came to rest.
    float _slideTimeCheckValue = 0;
    /// Which way the finger last moved: -1, 0 or 1.
    float _dragDirection = 0;
    /// World positions of the ten places in the row.
    std::vector<Vec2> _targetJointPosList;
    std::vector<Vec2> _touchedPosList;
    std::array<Vec2, CLOUD_SIZE> _cloudPosList{};
    /// The tap targets beside the centre, in design units.
    std::array<Vec2, 2> _PrevOrNextList{};
    std::array<Ref<SceneObject>, CLOUD_SIZE> _cloudList{};
    /// Each dinosaur's running change of size, and the size that it heads for.
    std::vector<Tween> _scaleTweens;
    std::vector<float> _scaleGoals;
    /// The dinosaur's tune, held back while the title splash shows.
    Tween _delayedMusic;
    /// A press on the row awaits its release.
    bool _isGestureOpen = false;
    RoutineHandle _characterCheckCoroutine;
    RoutineHandle _sampler;
    /// The latest snap, while it waits for a pushed row to coast.
    RoutineHandle _pendingSnap;
    int _rouletteSndId = -1;
    int _characterSndId = -1;
    int selectedChracterOffset = CENTER_ELEMENT_VALUE;
    int pointerId = 0;

    COMPONENT(MainSceneGameManager, characterObjPanel, selectedCharacterPanelTransform, selectedCharacterLineObj,
              prevOrNextBtnPanelTransform, gameMainPanelTransform, backObjPanel, gameStartBtn, UIFrontPanelTransform,
              VideoPanelTransform, rayCastTargetList, rouletteSnd, characterBackSndList, characterSndList,
              gameStartBtnNarrList, gameStartBtnNarrListEng, GameStart, PrevOrNextBtnCall, SelectedMiniCharacter,
              SetEnableDinoScroller, UnSetEnableDinoScroller)
};
