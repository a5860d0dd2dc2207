/*
 * Runs the feeding game from the first plates to the ending. Update lays new plates as the belt
 * moves, and each Food reports its press and release back here. A release over the mouth goes
 * through CheckFood to the carnotaur, whose result EatFood turns into gauge, count and belt speed.
 * When the count reaches the goal, Ending stops play, fades the belt and celebrates. bGameStart
 * gates new plates, eating and hints, so nothing is eaten before BeginPlay sets it or after Ending
 * clears it.
 */
#include "islands/carnotaurus/feeding/CarnoGame1Manager.h"

#include <algorithm>

#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/UserInputController.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/timing/StockWatchMbr.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Carnotaurus::Game1 {

void CarnoGame1Manager::Awake() {
    prevConveyorPos = conveyorMover->object->LocalPosition().x;
    backgroundUserInput->onPressed.Listen(this, &CarnoGame1Manager::OnClickBackground);
    beefSoundStockWatch = QelUtils::GenerateStockWatchObj("StackWatch", object);
}

void CarnoGame1Manager::Start() {
    beefSoundStockWatch->StartStockWatch();
    // Fills the belt before it moves: the plates sit at local x 150, 450, 750 and so on up to
    // 1650.
    for (int i = 0; i < PLATES_AT_START; ++i) {
        GenerateItem(ConveyorBeltObj, foodGenTr->Position(), FIRST_PLATE + Vec2(PLATE_SPACING * i, 0));
    }
    Open({.music = "bg",
          .controls = {guage->object},
          .controlsAt = 1,
          .steps = {{1, {this, &CarnoGame1Manager::BeginPlay}}, {2, {this, [this] { ShowDragHint(true); }}}},
          .lines = {{.key = "narr_enter", .at = 2}},
          .idle = {{.at = 1, .seconds = FWAIT_CHECK_REMAIN_TIME}}});
}

void CarnoGame1Manager::BeginPlay() {
    bGameStart = true;
    conveyorMover->StartMove(0);
    itemClickLockImage->Unlock();
}

void CarnoGame1Manager::Update() {
    if (!bGameStart) return;
    const float x = conveyorMover->object->LocalPosition().x;
    // Plates are spaced by distance and not by time, so a faster belt keeps the same gaps. From a
    // reference of 0, x = -296 adds nothing, while -303 adds a plate and becomes the new
    // reference.
    if (std::abs(x - prevConveyorPos) <= PLATE_SPACING) return;
    prevConveyorPos = x;
    GenerateItem(ConveyorBeltObj, foodGenTr->Position());
}

void CarnoGame1Manager::OnClickBackground(const UserInputEventData& touch) {
    ShowTapMark(touch);
}

Ref<Food> CarnoGame1Manager::GenerateItem(Ref<Transform> parent, Vec2 genPos, std::optional<Vec2> localPos) {
    const Ref<Food> food = Instantiate(foodPrf, parent, genPos);
    food->OnFoodPress = {this, &CarnoGame1Manager::OnFoodPress};
    food->OnFoodRelease = {this, &CarnoGame1Manager::OnFoodRelease};
    generatedFoodList.push_back(food);
    food->InitSetItem(parent);
    if (localPos) food->object->SetLocalPosition(*localPos);
    // Food calls this before it destroys itself, so the list that ShowDragHint and Ending walk
    // through holds no plate that has left.
    food->OnDestroy = {this, [this, food] { Forget(food); }};
    UserInputController::Instance()->SortingByOrderLayer();  // a food is pressed before the background under it
    return food;
}

void CarnoGame1Manager::Forget(Ref<Food> food) {
    std::erase(generatedFoodList, food);
}

void CarnoGame1Manager::OnFoodPress(Ref<Food>) {
    idleHint.StopSpeaking();
    ShowDragHint(false);
}

void CarnoGame1Manager::ShowDragHint(bool isShown) {
    // The hint stays hidden while a food is held, even if the idle timer asks for it.
    const bool isDragging = std::ranges::any_of(generatedFoodList, &Food::IsDragged);
    if (dragHint) dragHint->SetActive(isShown && bGameStart && !isDragging);
}

void CarnoGame1Manager::OnFoodRelease(Ref<Food> food) {
    if (!bGameStart) return food->ResetInPlate();  // the goal was reached while it was held
    // CheckFood eats the food as well as testing it. A vegetable over the mouth has been eaten and
    // counted, yet it goes on to the "wrong" sound and back to its plate, just like a food dropped
    // elsewhere.
    if (CheckFood(foodCheckCollider, food) && food->curItemState != ECranoGame1_itemState::SOSO) return;
    Extensions::PlaySoundEffect(soundScData, "wrong");
    food->ResetInPlate();
}

bool CarnoGame1Manager::CheckFood(Ref<Collider> collider, Ref<Food> food) {
    const Ref<Collider> item = food->itemObj->GetComponent<CircleCollider>();
    // isDie keeps a food from being eaten twice, as a bomb's object outlives its meal by the
    // length of the blast.
    if (food->isDie || !collider->Bounds().Intersects(item->Bounds())) return false;
    EatFood(food, carno->Eat(food));
    return true;
}

void CarnoGame1Manager::EatFood(Ref<Food> food, ECranoGame1_eatResult result) {
    // One meat's share of the gauge. With a goal of 20 the step is 0.05, so meat adds 0.05 and a
    // bomb takes 0.1.
    const float step = 1 / gameData->maxNumOfFood;
    ResetTimer();
    switch (result) {
        case ECranoGame1_eatResult::GOOD:
            if (acqBeefSound == 0) Extensions::PlaySoundEffect(soundScData, "food_beef", 0, true);
            // Flips between 0 and 1, so the first, third and fifth meat are praised.
            acqBeefSound = 1 - acqBeefSound;
            guage->AddProgress(step);
            ++iCurAcquiredFood;
            TovanEffect::instance()->ShowBling(food->itemObj->Position());
            break;
        case ECranoGame1_eatResult::SOSO:
            Extensions::PlaySoundEffect(soundScData, "food_green");
            // A vegetable costs as much as bad food: one step of the gauge and one off the count.
            [[fallthrough]];
        case ECranoGame1_eatResult::BAD:
            guage->AddProgress(-step);
            CountDown(1);
            break;
        case ECranoGame1_eatResult::BOMB:
            Extensions::PlaySoundEffect(soundScData, "food_bomb");
            guage->AddProgress(-2 * step);
            CountDown(2);
            break;
        default:
            return;
    }
    ChangeConveryScroll(iCurAcquiredFood);
    // Equality is enough because the count rises by one at a time and cannot jump over a
    // whole-number goal.
    if (iCurAcquiredFood == static_cast<int>(gameData->maxNumOfFood)) {
        itemClickLockImage->Lock();
        EndGame();
    }
}

void CarnoGame1Manager::CountDown(int by) {
    // The count stops at zero: a bomb at a count of 1 leaves 0, not -1.
    iCurAcquiredFood = std::max(0, iCurAcquiredFood - by);
}

void CarnoGame1Manager::ChangeConveryScroll(int count) {
    // The flag keeps the speed-up from repeating when bad food takes the count from 6 to 5 and the
    // next meat brings it back to 6.
    if (count == SPEED_UP_1_COUNT && !bSpeedUp1) {
        bSpeedUp1 = true;
        trailSoundId = Extensions::PlaySoundEffect(soundScData, "trail");
        ChangeConveyorSpeed(SPEED_UP_1_SPEED, 0.9f);
    } else if (count == SPEED_UP_2_COUNT && !bSpeedUp2) {
        bSpeedUp2 = true;
        trailSoundId = Extensions::PlaySoundEffect(soundScData, "trail");
        ChangeConveyorSpeed(SPEED_UP_2_SPEED, 0.7f);
    }
}

void CarnoGame1Manager::ChangeConveyorSpeed(float speed, float interval) {
    conveyorMover->StopMove(0);
    conveyorMover->maxMovementSpeed = speed;
    conveyorMover->StartMove(0);
    fIntervalTime = interval;
}

void CarnoGame1Manager::ResetTimer() {
    idleHint.Restart();
}

void CarnoGame1Manager::ShowIdleHint() {
    if (!bGameStart) return;
    carno->PlayDelay();
    tubalo->SetState(ECranoGame1_tubaloState::VICTORY);
    idleHint.Speak();
    ShowDragHint(true);
}

void CarnoGame1Manager::EndGame() {
    StartEnding(Ending());
}

Routine CarnoGame1Manager::Ending() {
    // Cleared first, so that during the fade no new plate appears and an idle hint does nothing.
    bGameStart = false;
    ShowDragHint(false);
    // -1 means that neither speed-up has played its sound.
    if (trailSoundId != -1) SoundManager::instance()->StopEffect(trailSoundId);
    FadeOutUi(guage->object);
    for (const Ref<Food>& food : generatedFoodList) {
        // This must come before the fade: a dragged food hangs outside its plate, and only once it
        // is back does fading the plate's children reach it.
        food->CancelDrag();  // a second finger may still hold one
        QelUtils::FadeChildren(food->object, 0, FADE_SECONDS);
    }
    conveyorMover->StopMove(FADE_SECONDS);
    co_await Seconds(FADE_SECONDS);
    Extensions::PlaySoundEffect(soundScData, "ed_laugh");
    carno->PlayEnding();
    tubalo->SetState(ECranoGame1_tubaloState::ENDING);
    TovanEffect::instance()->ShowTwinkle(true);
    co_await Seconds(4);
    // EatFood locked the foods when the goal was reached, and the lock holds through the whole
    // celebration.
    itemClickLockImage->Unlock();
    Clear();
}

void CarnoGame1Manager::ScrollConveyorBelt(float& curPos, float& prevPos, float intervalWidth, float) {
    curPos = ConveyorBeltObj->LocalPosition().x;
    if (curPos >= prevPos - intervalWidth || ConveyorScrollObjs.empty()) return;
    prevPos = curPos;
    ConveyorScrollObjs[iCurScrollIdx]->MoveLocalBy({COVEYOR_IMAGE_WIDTH * ConveyorScrollObjs.size(), 0});
    iCurScrollIdx = (iCurScrollIdx + 1) % static_cast<int>(ConveyorScrollObjs.size());
}

}  // namespace Tovan::Dino::Carnotaurus::Game1
