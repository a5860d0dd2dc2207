/*
 * Runs a tapping hunt from its timed opening to its closing fade. Start chooses three stones and
 * hands Open a schedule that spawns the lizards, lets play begin and later starts their walking
 * sound. A tap freezes a lizard and sends the hunter to it, with one callback that scores the
 * catch and another that removes the lizard. The catch count drives the gauge, the rising of
 * stones and the ending, while a routine beside it refills the lizard list from stones that have
 * risen. Taps on lizards and the idle hint are ignored unless bGameStart is set.
 */
#include "islands/compsognathus/hunt/MiniGameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/UserInputController.h"
#include "islands/compsognathus/CompsognathusConst.h"
#include "islands/compsognathus/hunt/Actors.h"
#include "islands/compsognathus/hunt/Lizard.h"

using namespace Tovan;
using namespace TovanUtilsQel;

namespace Tovan::Dino::Compsognathus::Game3 {

namespace {

// Seconds on the opening schedule. The lizards must come before play begins, since StartLizardMove
// reaches only those already in the list.
constexpr float LIZARDS_AT = 0.1f;
constexpr float PLAY_AT = 1.1f;
constexpr float NARRATION_AT = 2.1f;
constexpr float WALK_SOUND_AT = 8.1f;
/// Between two rustles of the lizards' feet.
constexpr float WALK_SOUND_LEAST = 5;
constexpr float WALK_SOUND_MOST = 7;
constexpr float GAUGE_RISE_SECONDS = 0.1f;
constexpr float FADE_SECONDS = 1;
constexpr float AFTER_FADE = 2;
// Splits left from right when the ending decides which way the hunter must face.
constexpr float CENTRE_LINE = 640;
constexpr float CHEER_TO_CLEAR = 4;
/// A try to bring a lizard never comes sooner than this.
constexpr float LEAST_RESPAWN_WAIT = 0.1f;
constexpr int SIDE_STONE_ORDER = 10;
constexpr int BOTTOM_STONE_ORDER = 2000;

}  // namespace

// Returns the first complaint, or an empty string when these fields are usable.
// SetRandomStoneCondtion deals one count to each of its three stones, so a shorter list would run
// out during the draw, and a group without children would leave it nothing to pick.
std::string MiniGameManager::CheckFields() const {
    if (moveAreaCols.empty()) return "the lizards need a move area";
    if (stoneShowConditions.size() != 3) return "three stone counts, one for each group";
    for (const Ref<Transform>& group : {leftStones, rightStones, bottomStones}) {
        if (!group || group->ChildCount() == 0) return "each stone group needs a stone";
    }
    return {};
}

void MiniGameManager::Start() {
    gauge->object->SetActive(false);
    compsog->OnTouch.Listen(this, &MiniGameManager::OnCompsogTouch);
    // The stones must be chosen before the schedule spawns lizards, because GenerateLizard passes
    // them to each Init.
    SetRandomStoneCondtion();
    Open({.controls = {gauge->object},
          .controlsAt = PLAY_AT,
          .steps = {{LIZARDS_AT, {this, [this] { GenerateInitLizards(CompsognathusConst::GAME3_LIZARD_MAX_NUM); }}},
                    {PLAY_AT, {this, &MiniGameManager::BeginPlay}},
                    {WALK_SOUND_AT, {this, [this] { cPlayLizardWalkLoop = StartRoutine(CPlayLizardWalkLoop()); }}}},
          .lines = {{.key = "narr", .at = NARRATION_AT}},
          .idle = {{.at = PLAY_AT, .seconds = gameScData->noTouchActionTime}}});
}

// The respawn routine begins with a wait, so the first newcomer can't appear the moment play
// starts.
void MiniGameManager::BeginPlay() {
    bGameStart = true;
    StartLizardMove();
    UserInputController::Instance()->SortingByOrderLayer();
    cRespawnNewLizard = StartRoutine(RespawnNewLizard());
}

// Plays at once, then again after each random wait of 5 to 7 seconds. The loop has no exit of its
// own; Catch stops it through its handle at the winning catch.
Routine MiniGameManager::CPlayLizardWalkLoop() {
    while (true) {
        Extensions::PlaySoundEffect(soundScData, "lizardWalk");
        co_await Seconds(Random::Range(WALK_SOUND_LEAST, WALK_SOUND_MOST));
    }
}

// Picks one stone from each group and deals the counts among them without repeating a draw. With
// 3, 10 and 20, drawing index 1 first gives the left stone 10 and leaves 3 and 20 for the other
// two.
void MiniGameManager::SetRandomStoneCondtion() {
    stones.clear();
    for (const Ref<Transform>& group : {leftStones, rightStones, bottomStones}) {
        stones.push_back(group->Child(Random::Range(0, group->ChildCount()))->GetComponent<Stone>());
    }
    // The three counts in a random order, drawn from those not yet taken.
    std::vector<int> left = stoneShowConditions;
    for (const Ref<Stone>& stone : stones) {
        const int drawn = Random::Range(0, static_cast<int>(left.size()));
        stone->numOfLizardToShow = left[drawn];
        left.erase(left.begin() + drawn);
    }
    // The list follows the group order, so 0 is left, 1 is right and 2 is bottom. A stone without
    // a SortingGroup keeps its order.
    for (size_t i = 0; i < stones.size(); ++i) {
        if (const Ref<SortingGroup> group = stones[i]->GetComponent<SortingGroup>()) {
            group->order = i < 2 ? SIDE_STONE_ORDER : BOTTOM_STONE_ORDER;
        }
    }
}

// Both ways of making a lizard pass through here, so it is listed and its press is wired before
// Init or RespawnInit runs. Freezing, the respawn limit and the final fade all work from this
// list.
Ref<Lizard> MiniGameManager::AddLizard() {
    const Ref<Lizard> lizard = Instantiate(lizardPrf, lizardGenSpot);
    lizard->object->SetLocalScale(1);
    lizard->OnPress = {this, &MiniGameManager::OnPressLizard};
    lizardList.push_back(lizard);
    return lizard;
}

void MiniGameManager::GenerateInitLizards(int numOfLizard) {
    for (int i = 0; i < numOfLizard; ++i) GenerateLizard();
}

// Only these opening lizards are given lizardInitBlockArea; respawned ones start at a stone's spot
// instead.
void MiniGameManager::GenerateLizard() {
    AddLizard()->Init(moveAreaCols, bannerGuardArea, stones, lizardInitBlockArea);
}

Ref<Lizard> MiniGameManager::GenerateRespawnLizard(Vec2 position) {
    return AddLizard()->RespawnInit(position, moveAreaCols, bannerGuardArea, stones);
}

void MiniGameManager::StartLizardMove() {
    for (const Ref<Lizard>& lizard : lizardList) lizard->StartMove();
}

// Each tap during play restarts the idle wait, even one on the lizard already selected, but that
// one goes no further, so the hunter isn't sent to it twice.
void MiniGameManager::OnPressLizard(Ref<Lizard> lizard) {
    if (!bGameStart) return;
    ResetVictoryAction();
    if (lizard == curSelectedLizard) return;
    curSelectedLizard = lizard;
    // This also thaws the previously chosen lizard, unless it is already being eaten.
    FreezeLizard(lizard);
    TovanEffect::instance()->ShowBling(lizard->object->Position());
    // The second callback captures the lizard itself, because curSelectedLizard may be empty or
    // name another one by the time it runs.
    compsog->MoveToLizard(lizard, {this, &MiniGameManager::Catch}, {this, [this, lizard] {
                                                                        std::erase(lizardList, lizard);
                                                                        lizard->object->Destroy();
                                                                    }});
}

// Drops the current target. The empty reference matches no listed lizard, so FreezeLizard only
// thaws, and the cleared selection lets the same lizard be tapped again.
void MiniGameManager::OnCompsogTouch(Ref<Compsog> /*hunter*/) {
    ResetVictoryAction();
    curSelectedLizard = {};
    FreezeLizard({});
}

void MiniGameManager::FreezeLizard(Ref<Lizard> targetLizard) {
    // Walks a copy, so the loop stays valid even if a call on a lizard leads to a change in
    // lizardList.
    for (const Ref<Lizard>& lizard : std::vector(lizardList)) {
        if (lizard == targetLizard) {
            lizard->Frozon();
        } else if (lizard->IsFrozon() && !lizard->IsBeingEatten()) {
            lizard->UnFrozon();
        }
    }
}

void MiniGameManager::Catch() {
    curSelectedLizard = {};
    ++acqNumOfLizard;
    // Each catch adds an equal share: a goal of 25 adds 0.04. The lower bound of 1 keeps a goal of
    // zero from dividing by zero.
    gauge->AddProgress(1 / std::max(gameScData->numOfMaxAcqLizard, 1.f), GAUGE_RISE_SECONDS);
    drisk->PlayHappyShortAction();
    // The winning catch stops both loops before the ending and returns early, so it raises no
    // stone and no newcomer joins the fading meadow.
    if (acqNumOfLizard == static_cast<int>(gameScData->numOfMaxAcqLizard)) {
        cRespawnNewLizard.Stop();
        cPlayLizardWalkLoop.Stop();
        return StartEnding(CEndGame());
    }
    ShowStoneOrNone(acqNumOfLizard);
}

// Raises at most one stone, and only on an exact count. With 3, 10 and 20, catches 1 and 2 find
// none, and catch 3 raises the stone that was dealt 3.
void MiniGameManager::ShowStoneOrNone(int lizardCnt) {
    for (const Ref<Stone>& stone : stones) {
        if (stone->Active() || stone->numOfLizardToShow != lizardCnt) continue;
        Extensions::PlaySoundEffect(soundScData, "stoneUp");
        stone->Show();
        return Log::Info("Show new Stone.{}", lizardCnt);
    }
    Log::Info("Can't show stone.");
}

// Leaves out a stone whose IsShowing is still true, so no lizard is brought out from it yet.
std::vector<Ref<Stone>> MiniGameManager::RisenStones() const {
    std::vector<Ref<Stone>> risen;
    for (const Ref<Stone>& stone : stones) {
        if (stone->Active() && !stone->IsShowing()) risen.push_back(stone);
    }
    return risen;
}

Routine MiniGameManager::RespawnNewLizard() {
    while (true) {
        // Drawn anew for each try: an interval of 5 with a deviation of 2 waits 3 to 7 seconds. An
        // interval of 1 with that deviation could give -1, which the lower bound turns into 0.1.
        const float deviation = gameScData->lizardRespawnIntervalDeviation;
        co_await Seconds(
            std::max(gameScData->lizardRespawnInterval + Random::Range(-deviation, deviation), LEAST_RESPAWN_WAIT));
        Log::Info("Try respawn lizard");
        const std::vector<Ref<Stone>> risen = RisenStones();
        // A full meadow or a lack of risen stones gives up this try, and the next one comes after
        // a whole new wait.
        if (static_cast<int>(lizardList.size()) >= CompsognathusConst::GAME3_LIZARD_MAX_NUM || risen.empty()) continue;
        const Ref<Stone> stone = QelUtils::SelectRandom(risen);
        stone->PlayShakeAni();
        GenerateRespawnLizard(stone->RespawnSpot()->Position());
        Extensions::PlaySoundEffect(soundScData, "enter");
        Log::Info("success lizard respawn");
    }
}

// Reuses a listed lizard where RespawnNewLizard makes another, and brings back at most one per
// interval.
Routine MiniGameManager::RespawnLizard() {
    while (true) {
        co_await Seconds(std::max(gameScData->lizardRespawnInterval, LEAST_RESPAWN_WAIT));
        const std::vector<Ref<Stone>> risen = RisenStones();
        if (risen.empty()) continue;
        for (const Ref<Lizard>& lizard : lizardList) {
            if (!lizard->CanRespawn()) continue;
            lizard->Respawn(QelUtils::SelectRandom(risen)->RespawnSpot()->Position());
            break;
        }
    }
}

// isVictory keeps the hint from starting over while it is showing; ResetVictoryAction clears it.
void MiniGameManager::PlayVictoryAction() {
    if (!bGameStart || isVictory) return;
    isVictory = true;
    drisk->PlayVcitroyAction();
    compsog->PlayVcitroyAction();
    idleHint.Speak();
}

void MiniGameManager::ResetVictoryAction() {
    isVictory = false;
    idleHint.StopSpeaking();
    idleHint.Restart();
    // Without the victory flag Drisk's current action is left alone, so a tap doesn't cut it off.
    if (drisk->Victory()) {
        drisk->SetVictory(false);
        drisk->PlayIdleAction();
    }
}

void MiniGameManager::UpdateLizardMoveArea(Ref<Collider> area) {
    for (const Ref<Lizard>& lizard : lizardList) lizard->AddBlockArea(area);
}

Routine MiniGameManager::CEndGame() {
    // From here taps on lizards and idle hints do nothing, so neither can disturb the ending.
    bGameStart = false;
    compsog->LockAction();
    for (const Ref<Stone>& stone : stones) Extensions::FadeChildren(stone->object, 0, FADE_SECONDS);
    for (const Ref<Lizard>& lizard : lizardList) Extensions::FadeChildren(lizard->object, 0, FADE_SECONDS);
    FadeOutUi(gauge->object, FADE_SECONDS);
    // Twice the length of the fade, which leaves about a second of empty meadow before the hunter
    // moves.
    co_await Seconds(AFTER_FADE);

    const Vec2 from = compsog->object->Position();
    const Vec2 to = compsogEndSpot->Position();
    const float distance = glm::distance(from, to);
    if (distance > gameScData->endingRunnableDistance) {
        const bool isLeft = from.x < CENTRE_LINE;
        const float facing = compsog->object->LocalScale().x;
        // The run needs a negative x scale from the left half and a positive one from the right.
        // At x 300 a scale of 1 is flipped; at x 900 it is kept.
        if ((isLeft && facing > 0) || (!isLeft && facing < 0)) QelUtils::Flip(compsog->object);
        compsog->PlayRunAction();
        // Constant speed: 600 units at 300 per second take 2 seconds, and the lower bound of 1
        // rules out dividing by zero. The routine then waits for the flag that the finished tween
        // sets. A hunter already near the spot skips all this and cheers where it stands.
        Animate(compsog->object)
            .Position(to)
            .Over(distance / std::max(gameScData->compsogEndMoveSpeed, 1.f))
            .OnComplete(this, [this] { _hasArrived = true; });
        co_await Until([this] { return _hasArrived; });
    }

    TovanEffect::instance()->ShowTwinkle();
    Extensions::PlaySoundEffect(soundScData, "ending");
    drisk->PlayHappyAction();
    compsog->PlayHappyAction();
    co_await Seconds(CHEER_TO_CLEAR);
    Clear();
}

}  // namespace Tovan::Dino::Compsognathus::Game3
