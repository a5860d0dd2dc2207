/*
 * Chains an island's stages together by their clear events. `Awake` wires the events and hides
 * what comes later, and `Start` sets the opening going. Each clear event slides the old stage out
 * and the next one in, and the new stage starts once it is in place. `_currentObj` changes as soon
 * as a slide begins, so a late or repeated clear from the stage that is leaving is ignored.
 */
#include "shell/stages/IslandManager.h"

#include <algorithm>

#include "engine/graphics/DeferredPictures.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Button.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/util/Util.h"
#include "shell/main/MainSceneGameManager.h"

using namespace Tovan;

namespace {

constexpr Vec2 SCREEN_STEP{Util::RESOLUTION_WIDTH, 0};
constexpr float SLIDE_SECONDS = 1;
constexpr float HOME_BUTTON_DELAY = 1;
/// The value of `currentStage` from which the shortcut clears the second minigame.
constexpr int SECOND_MINIGAME_STEP = 5;

/// The carousel has selected the island already, unless the scene was opened by its name.
void SelectOwnDinosaur() {
    const auto island = ParseEnum<Constants::DinosaurType>(Scenes::Current());
    // A scene whose name is no dinosaur keeps the selection as it was.
    if (!island) return;
    MainSceneGameManager::EcurrentDinosaurName = *island;
    MainSceneGameManager::beforeIdx = static_cast<int>(*island);
}

}  // namespace

void IslandManager::Awake() {
    _currentObj = opGame->object;
    opGame->onClear.Listen(this, &IslandManager::OPGameClear);
    inGame01->onClear.Listen(this, &IslandManager::INGAME01Clear);
    inGame02->onClear.Listen(this, &IslandManager::INGAME02Clear);
    if (inGame03) inGame03->onClear.Listen(this, &IslandManager::INGAME03Clear);
    edGame->onSceneClear.Listen(this, &IslandManager::EDGameClear);

    for (const Ref<Minigame>& game : {inGame01, inGame02, inGame03}) {
        if (game) game->object->SetActive(false);
    }
    edGame->object->SetActive(false);
    popUpPanel->SetNoVisible();
    homeButton->GetComponent<Button>()->SetEnabled(false);
}

void IslandManager::Start() {
    GameManager::Start();
    // Has to be settled before the ending card is built, since `CommonED::SceneInit` picks its
    // title by the selected dinosaur.
    SelectOwnDinosaur();
    opGame->SceneInit();
    opGame->SceneStart();
    PrepareAfter(opGame->object);
    Sequence(this).Wait(HOME_BUTTON_DELAY).Call([this] { homeButton->GetComponent<Button>()->SetEnabled(true); });
}

void IslandManager::Update() {
    if (Input::KeyWentDown(Key::Escape)) popUpPanel->ShowingPopUpChange();
}

std::string IslandManager::CheckFields() const {
    const bool isWhole = opGame && edGame && inGame01 && inGame02 && popUpPanel && popupTxt && homeButton && skipButton;
    return isWhole ? "" : "an island's manager needs every one of its fields but inGame03";
}

void IslandManager::OPGameClear() {
    // The developers' shortcut can clear the opening early; if the opening then raises its own
    // event, this check drops it.
    if (!IsCurrent(opGame)) return;
    SlideToMinigame(opGame->object, inGame01);
    ++currentStage;
}

void IslandManager::INGAME01Clear() {
    SlideOn(inGame01, inGame02);
}

void IslandManager::INGAME02Clear() {
    // On an island of two minigames `inGame03` is empty, and `SlideOn` takes that as the cue for
    // the ending card.
    SlideOn(inGame02, inGame03);
}

void IslandManager::INGAME03Clear() {
    SlideOn(inGame03, {});
}

void IslandManager::SlideOn(Ref<Minigame> cleared, Ref<Minigame> next) {
    if (!IsCurrent(cleared)) return;
    cleared->UnInitScene();
    if (next) {
        SlideToMinigame(cleared->object, next);
        currentStage = SECOND_MINIGAME_STEP;
    } else {
        SlideToEnding(cleared->object);
    }
}

void IslandManager::SlideToMinigame(Ref<SceneObject> cleared, Ref<Minigame> next) {
    BringIn(next->object);
    SlideEffect(cleared, next->object, {next, &Minigame::SceneStart});
}

void IslandManager::SlideToEnding(Ref<SceneObject> cleared) {
    BringIn(edGame->object);
    // Builds the card before the slide, so that its parts travel in with it; its timing begins
    // only with `SceneStart`, after the slide.
    edGame->SceneInit();
    skipButton->SetActive(true);
    SlideEffect(cleared, edGame->object, {edGame, &CommonED::SceneStart});
}

void IslandManager::BringIn(Ref<SceneObject> stage) {
    _currentObj = stage;
    stage->SetActive(true);
    // Offsets the stage by one screen width, which `SlideEffect` takes back, so it comes to rest
    // where the scene placed it: x goes from 0 to one width and back to 0.
    stage->MoveLocalBy(SCREEN_STEP);
}

void IslandManager::SlideEffect(Ref<SceneObject> originObj, Ref<SceneObject> newObj, Action action) {
    // `action` waits for the end of the slide, so a stage never starts while still moving. The
    // pictures of the stage after it are sent for last.
    Animate(newObj).LocalPosition(-SCREEN_STEP).Relative().Over(SLIDE_SECONDS).OnComplete(this, [=, this] {
        originObj->SetActive(false);
        action();
        PrepareAfter(newObj);
    });
    Animate(originObj)
        .LocalPosition(-SCREEN_STEP)
        .Relative()
        .Over(SLIDE_SECONDS)
        .OnComplete(originObj, &SceneObject::Destroy);
}

void IslandManager::PrepareAfter(Ref<SceneObject> stage) {
    // Those that have slid out are gone.
    const auto of = [](const auto& game) { return game ? game->object : Ref<SceneObject>(); };
    // Listed in playing order, with an empty entry for a stage that is gone or was never there.
    // After `inGame02` on an island of two minigames, the search passes the empty third entry and
    // finds the ending card.
    const std::vector order{of(opGame), of(inGame01), of(inGame02), of(inGame03), of(edGame)};
    auto next = std::ranges::find(order, stage);
    if (next == order.end()) return;
    next = std::find_if(next + 1, order.end(), [](const Ref<SceneObject>& later) { return bool(later); });
    if (next == order.end()) return;
    if (const auto deferred = (*next)->GetComponent<DeferredPictures>()) deferred->Prepare();
}

void IslandManager::ClearButton() {
    if (!buttonEnable) return;
    // Step 1 clears the opening, steps 2 to 4 send messages to the first minigame, and step 5
    // clears the second. If the first minigame clears by itself, `SlideOn` jumps straight to 5,
    // skipping the messages left over.
    switch (currentStage) {
        case 1:
            OPGameClear();
            return LockClearButton(2);
        case 2:
            return SendStep("OnAllGermCatched", 2);
        case 3:
            return SendStep("OnCreamComplete", 4.1f);
        case 4:
            return SendStep("OnBandComplete", 8);
        case SECOND_MINIGAME_STEP:
            // Needs no lock: after the first press `inGame02` is no longer current, so further
            // presses do nothing.
            return INGAME02Clear();
    }
}

void IslandManager::SendStep(std::string_view message, float lockSeconds) {
    // Returning before the increment keeps the step unchanged when the message can't be delivered.
    if (!IsCurrent(inGame01)) return;  // it has slid out, or is gone
    inGame01->object->SendMessage(message);
    ++currentStage;
    LockClearButton(lockSeconds);
}

void IslandManager::LockClearButton(float seconds) {
    buttonEnable = false;
    // Timers don't extend one another, but `ClearButton` refuses presses while locked and so never
    // starts a second one.
    Sequence(this).Wait(seconds).Call([this] { buttonEnable = true; });
}

Routine IslandManager::T1() {
    co_await Seconds(1);
    TovanEffect::instance()->ShowTwinkle(true);
}
