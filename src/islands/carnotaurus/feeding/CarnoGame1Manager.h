#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "foundation/scrolling/BackGroundMoverLocal.h"
#include "foundation/widgets/SmoothSlider.h"
#include "islands/carnotaurus/feeding/Carno.h"
#include "islands/carnotaurus/feeding/CarnoGame1ScData.h"
#include "islands/carnotaurus/feeding/Food.h"
#include "islands/carnotaurus/feeding/Tubalo.h"
#include "shell/stages/Minigame.h"
#include "shell/stages/TouchLock.h"

namespace Tovan::Dino::Carnotaurus::Game1 {

/// The feeding game: plates ride past on a belt and the child drags food to the carnotaur's mouth. Meat fills the
/// gauge; vegetables are spat back, bad food and bombs take some away. The belt speeds up twice on the way.
class CarnoGame1Manager : public Minigame {
public:
    static constexpr float COVEYOR_IMAGE_WIDTH = 1280;
    static constexpr float FCONVEYOR_SPEED = 375;
    static constexpr float FCONVEYOR_SPEED_DECREASE_RATIO = 0.05f;
    static constexpr float FITEM_GEN_INTERVAL = 1.2f;
    static constexpr float FITEM_GEN_INTERVAL_DECREASE_RATIO = 0.03f;
    static constexpr float FSPEED_UP_GUAGE_RATIO = 0.3f;
    static constexpr float FWAIT_CHECK_REMAIN_TIME = 10;

    Asset<CarnoGame1ScData> gameData;
    Template<Food> foodPrf;
    /// Where new plates appear, in the world: just off the screen on the right.
    Ref<SceneObject> foodGenTr;
    /// Carries the plates; the mover moves it.
    Ref<SceneObject> ConveyorBeltObj;
    std::vector<Ref<SceneObject>> ConveyorScrollObjs;
    Ref<BackGroundMoverLocal> conveyorMover;
    Ref<Carno> carno;
    Ref<Tubalo> tubalo;
    /// The mouth: a food dropped over it is eaten.
    Ref<Collider> foodCheckCollider;
    Ref<UserInput> backgroundUserInput;
    Ref<SmoothSlider> guage;
    Ref<TouchLock> itemClickLockImage;
    /// A hand that shows the way from the belt to the mouth, at first and whenever the child has rested; optional.
    Ref<SceneObject> dragHint;

    void OnClickBackground(const UserInputEventData& touch);
    /// A plate under `parent` at the world point `genPos`, or else at `localPos` when one is given.
    Ref<Food> GenerateItem(Ref<Transform> parent, Vec2 genPos, std::optional<Vec2> localPos = {});
    /// Feeds the food to the carnotaur if it lies over the mouth.
    bool CheckFood(Ref<Collider> collider, Ref<Food> food);
    void EatFood(Ref<Food> food, ECranoGame1_eatResult result);
    /// Speeds the belt up at the sixth and the twelfth meat, once each.
    void ChangeConveryScroll(int count);
    void ChangeConveyorSpeed(float speed, float interval);
    /// Starts counting the child's rest anew.
    void ResetTimer();
    void EndGame();
    /// Moves the belt's pieces on as it scrolls; the mover does this itself, so nothing calls it.
    void ScrollConveyorBelt(float& curPos, float& prevPos, float intervalWidth, float speed);

    bool bGameStart = false;
    /// Meat eaten, less what bad food took away.
    int iCurAcquiredFood = 0;
    std::vector<Ref<Food>> generatedFoodList;

private:
    /// The belt starts full: a plate every this many units.
    static constexpr float PLATE_SPACING = 300;
    static constexpr int PLATES_AT_START = 6;
    static constexpr Vec2 FIRST_PLATE{150, 82};
    static constexpr float SPEED_UP_1_COUNT = 6;
    static constexpr float SPEED_UP_2_COUNT = 12;
    static constexpr float SPEED_UP_1_SPEED = 400;
    static constexpr float SPEED_UP_2_SPEED = 500;
    static constexpr float FADE_SECONDS = 1.5f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void BeginPlay();
    void ShowIdleHint() override;
    void ShowDragHint(bool isShown);
    void OnFoodPress(Ref<Food> food);
    void OnFoodRelease(Ref<Food> food);
    void Forget(Ref<Food> food);
    void CountDown(int by);
    Routine Ending();

    float prevConveyorPos = 0;
    int trailSoundId = -1;
    /// Every second meat is praised.
    int acqBeefSound = 0;
    bool bSpeedUp1 = false;
    bool bSpeedUp2 = false;
    int iCurScrollIdx = 0;
    float curConveyorPos = 0;

    // Nothing reads these.
    Ref<SceneObject> uiCanvas;
    Ref<TovanQel::StockWatchMbr> beefSoundStockWatch;
    float fConveyorScrollSpeed = FCONVEYOR_SPEED;
    float fIntervalTime = FITEM_GEN_INTERVAL;

    COMPONENT(CarnoGame1Manager, gameData, foodPrf, foodGenTr, ConveyorBeltObj, ConveyorScrollObjs, conveyorMover,
              carno, tubalo, foodCheckCollider, backgroundUserInput, uiCanvas, guage, itemClickLockImage, dragHint,
              EndGame)
};

}  // namespace Tovan::Dino::Carnotaurus::Game1
