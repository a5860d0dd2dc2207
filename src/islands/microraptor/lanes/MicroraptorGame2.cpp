/*
 * Runs the lane game: copies of a map supply items that ride on the scroller, and each frame those
 * touching the Microraptor change the count, the gauge or the sky. MapScroll sets the speed of
 * clouds and map together, and baseMapSpeedRatio keeps the speed to return to after a bomb or a
 * fever. The handle cStartFever marks a running fever and decides what a bomb does. FinishAt
 * closes play before it starts EndGame, which stops what still moves and clears the stage.
 */
#include "islands/microraptor/lanes/MicroraptorGame2.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "islands/microraptor/Const.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Microraptor {

namespace {

/// Seconds from the start.
constexpr float ENTRY_AT = 1;
constexpr float SKY_AT = 2;
constexpr float PLAY_AT = 3;
constexpr float SECOND_LINE_AT = 7;
constexpr int MICRO_ORDER = 9;
/// A press nearer than this to the Microraptor, in x, moves nothing.
constexpr float TOO_NEAR = 70;
constexpr float ENTRY_HOP = 20;
constexpr float ENTRY_HOP_SECONDS = 0.2f;
/// How far ahead of the end of a copy the next one is made: a screen, and some more.
constexpr float COPY_LEAD = 720 + 1000;

// Points and gauge move in step, so 36 points fill the gauge exactly.
constexpr float GAUGE_PER_POINT = 1.f / Const::IMAX_ACQUIRED_ITEM_NUMBER;
/// Counts at which the sky speeds up, with the speed ratios that they bring.
constexpr int FIRST_SPEED_UP = 12;
constexpr float FIRST_SPEED = 3.2f;
constexpr int SECOND_SPEED_UP = 24;
constexpr float SECOND_SPEED = 4;
constexpr float BOMB_STOP_SECONDS = 1;
constexpr float BACKGROUND_RISEN_Y = 720;

/// Seconds without a move before the hint, counted from the second narration on.
constexpr float IDLE_SECONDS = 6;

}  // namespace

void MicroraptorGame2::Awake() {
    touchInput->onPressed.Listen(this, &MicroraptorGame2::OnTouchPress);
    // Presses are shut out until BeginPlay turns the input on, three seconds in.
    touchInput->object->SetActive(false);
    feverCollider->SetEnabled(false);
    // One copy for each copy's length of sky, the first a lead ahead of its need. Copies made more often than that
    // would pile up further and further below the screen.
    const float length = mapMaker->MapLength();
    // With a map 5000 long the first interval is 3280 and the later ones 5000, so the lead of 1720
    // is kept from copy to copy.
    mapScroller->SetIntervalAction(length, {this, &MicroraptorGame2::AddCopy}, length - COPY_LEAD);
}

void MicroraptorGame2::Start() {
    itemObjList.clear();
    TakeItems(mapMaker->DrawMap({Const::FITEM_GENERATION_POSTION_OFFSET_X, 0}));
    // The Microraptor enters at one second, the sky moves at two, and play opens at three together
    // with the first line. The hint's watch begins with the second line, at seven.
    Open({.controls = {moveLeftBtn->object, moveRightBtn->object, guageUI->object},
          .controlsAt = PLAY_AT,
          .steps = {{ENTRY_AT, {this, &MicroraptorGame2::Enter}},
                    {SKY_AT, {this, [this] { MapScroll(baseMapSpeedRatio); }}},
                    {PLAY_AT, {this, &MicroraptorGame2::BeginPlay}}},
          .lines = {{.key = "narr_intro_1", .at = PLAY_AT}, {.key = "narr_intro_2", .at = SECOND_LINE_AT}},
          .idle = {{.at = SECOND_LINE_AT, .seconds = IDLE_SECONDS}}});
}

void MicroraptorGame2::Enter() {
    Extensions::PlaySoundEffect(soundScData, "micro_intro");
    micro->object->SetActive(true);
    micro->EnterMicro();
}

void MicroraptorGame2::BeginPlay() {
    // The one switch for collisions, presses and lane buttons; FinishAt lowers it again.
    isGamePlaying = true;
    Extensions::SetOrderInLayer(micro->Skeleton(), MICRO_ORDER);
    touchInput->object->SetActive(true);
}

void MicroraptorGame2::AddCopy(int number) {
    // For a map 5000 long, copy 1 hangs at -5000 and copy 2 at -10000, each right below the one
    // before. Number 0 would fall on the map that Start has already drawn.
    const float offsetY = -mapMaker->MapLength() * static_cast<float>(number);
    TakeItems(mapMaker->DrawMap({Const::FITEM_GENERATION_POSTION_OFFSET_X, offsetY}));
}

void MicroraptorGame2::TakeItems(const std::vector<Ref<MicroraptorGame2_item>>& items) {
    for (const Ref<MicroraptorGame2_item>& item : items) {
        itemObjList.push_back(item);
        // The item reports its own end through this callback, which takes it off the list.
        item->OnDestroy = {this, &MicroraptorGame2::OnItemDestroy};
        item->object->SetActive(true);
        item->object->SetParent(mapSpot);
        item->StartAni();
    }
}

void MicroraptorGame2::OnItemDestroy(Ref<MicroraptorGame2_item> item) {
    // This can run while Update is going through the items, which is why those loops walk over
    // copies of the list.
    std::erase(itemObjList, item);
    item->object->SetActive(false);
}

// At the starting ratio of 2.5 the map moves at 250 and the clouds at 100, 87.5 and 62.5; in a
// fever the map moves at 1000.
void MicroraptorGame2::MapScroll(float ratio) {
    const std::array<std::pair<Ref<BackGroundMover>, float>, 3> clouds{{
        {cloud1Mover, Const::FBACKGROUND_CLOUD1_MOVE_SPEED},
        {cloud2Mover, Const::FBACKGROUND_CLOUD2_MOVE_SPEED},
        {cloud3Mover, Const::FBACKGROUND_CLOUD3_MOVE_SPEED},
    }};
    for (const auto& [mover, speed] : clouds) {
        mover->StopMove(0);
        mover->maxMovementSpeed = speed * ratio;
        mover->StartMove(0);
    }
    mapScroller->StartMap(Const::FMAP_SCROLL_SPEED * ratio);
}

// Stops the clouds only; callers stop the map themselves.
void MicroraptorGame2::BackgorundStop() {
    for (const Ref<BackGroundMover>& mover : {cloud1Mover, cloud2Mover, cloud3Mover}) mover->StopMove(0);
}

// Moving

void MicroraptorGame2::OnTouchPress(const UserInputEventData& touch) {
    if (!isGamePlaying || !micro->CanMove()) return;
    const Vec2 at = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition;
    const float fromMicro = at.x - micro->object->Position().x;
    // A press 50 units to the right is ignored: it shows no ring and does not restart the hint's
    // clock. One 90 units to the right moves the Microraptor right.
    if (std::abs(fromMicro) < TOO_NEAR) return;
    TovanEffect::instance()->ShowEffectNoStarOnMousePos();
    MoveMicro(fromMicro > 0 ? EMicroGame2_MoveDir::RIGHT : EMicroGame2_MoveDir::LEFT);
}

void MicroraptorGame2::OnLeftBtnPress() {
    if (isGamePlaying && micro->CanMove()) MoveMicro(EMicroGame2_MoveDir::LEFT);
}

void MicroraptorGame2::OnRightBtnPress() {
    if (isGamePlaying && micro->CanMove()) MoveMicro(EMicroGame2_MoveDir::RIGHT);
}

// Presses and both buttons meet here, so any accepted move silences the hint and starts its six
// seconds again.
void MicroraptorGame2::MoveMicro(EMicroGame2_MoveDir direction) {
    idleHint.StopSpeaking();
    idleHint.Restart();
    micro->Move(direction);
}

void MicroraptorGame2::OnMicroEnterAniEnd() {
    // The target is the present position, so this is a hop on the spot that ends where it began.
    Animate(micro->object).LocalJump(micro->object->LocalPosition(), ENTRY_HOP).Over(ENTRY_HOP_SECONDS);
}

void MicroraptorGame2::ShowIdleHint() {
    idleHint.Speak();
}

// Meeting items

void MicroraptorGame2::Update() {
    if (isGamePlaying) CheckCollisions();
    // Depends on the Microraptor's fever and not on isGamePlaying, so insects can still be pulled
    // after the last item has closed play.
    if (micro->IsFever()) Pull();
}

void MicroraptorGame2::CheckCollisions() {
    const Rect body = micro->collider->Bounds();
    // A copy, since a reaction may end the game or an item may leave the list.
    for (const Ref<MicroraptorGame2_item>& item : std::vector(itemObjList)) {
        // Tested for each item, since two may be touched in one frame: if the first ends the game,
        // the second must not change the count or start another ending.
        if (!isGamePlaying) return;
        if (!item || item->IsDie() || !item->collider->Bounds().Intersects(body)) continue;
        // Comes before the reaction, and the IsDie test above passes over dead items, so one that
        // overlaps for several frames is met once.
        item->DieItem();
        React(item);
    }
}

// Whatever is neither an insect nor a bomb is treated as a magnet, so a new kind of item needs a
// branch of its own here.
void MicroraptorGame2::React(Ref<MicroraptorGame2_item> item) {
    if (item->IsInsect()) {
        EatInsect(item);
    } else if (item->GetItemType() == EMicroraptorGame2_itemType::BOMB) {
        MeetBomb(item);
    } else {
        MeetMagnet(item);
    }
    Log::Info("cur acq item :: {0} / gauge value :: {1}", curAcquiredItem, guageUI->Value());
}

void MicroraptorGame2::EatInsect(Ref<MicroraptorGame2_item> item) {
    // Such an insect vanishes at once and brings no point, sound or change of speed.
    if (item->MovedInForce()) {
        Extensions::FadeChildren(item->object, 0, 0);
    } else {
        ChangeCount(Const::IITEM_NORAML_ACQUIRED_SCORE, GAUGE_PER_POINT);
        Extensions::PlaySoundEffect(soundScData, "eatten");
        TovanEffect::instance()->ShowBling(micro->object->Position());
        const Ref<Transform> swoop = QelUtils::SelectRandom(feedRanPosTrs);
        item->FlyUpAndFadeOut(feedEndPosTr, swoop->Position(), feedEndPosTr->Position());
        micro->Feed();
        // The sky's ratio becomes 3.2 when an insect brings the count to 12, and 4 when one brings
        // it to 24. Losing a point to a bomb does not lower the ratio.
        if (curAcquiredItem == FIRST_SPEED_UP || curAcquiredItem == SECOND_SPEED_UP) {
            baseMapSpeedRatio = curAcquiredItem == FIRST_SPEED_UP ? FIRST_SPEED : SECOND_SPEED;
            Extensions::PlaySoundEffect(soundScData, "speedUp");
        }
        MapScroll(baseMapSpeedRatio);
    }
    // Equality is enough here, because an insect adds a single point and the count is below 36
    // while play is open.
    if (curAcquiredItem == Const::IMAX_ACQUIRED_ITEM_NUMBER) FinishAt(curAcquiredItem);
}

void MicroraptorGame2::MeetBomb(Ref<MicroraptorGame2_item> item) {
    // In a fever a bomb is only kicked aside, left and right in turn; it takes no point and does
    // not stop the sky.
    if (cStartFever) {
        isBombFlyRightDir = !isBombFlyRightDir;
        Extensions::PlaySoundEffect(soundScData, "flyout");
        item->BombFeverAction(isBombFlyRightDir);
        return;
    }
    // At zero both count and gauge are left alone, so neither goes negative and the two stay in
    // step.
    if (curAcquiredItem > 0) ChangeCount(Const::IITEM_BOMB_ACQUIRED_SCORE, -GAUGE_PER_POINT);
    BackgorundStop();
    mapScroller->StopMap();
    StartRoutine(RestartSky());
    item->BombAction();
    micro->Defeat();
}

Routine MicroraptorGame2::RestartSky() {
    co_await Seconds(BOMB_STOP_SECONDS);
    // Once the game is over the sky stays where it stopped.
    if (!IsEnding()) MapScroll(baseMapSpeedRatio);
}

void MicroraptorGame2::MeetMagnet(Ref<MicroraptorGame2_item> item) {
    item->FeverAction();
    // A magnet met during a fever plays its action but adds nothing and does not lengthen the
    // fever.
    if (micro->IsFever()) return;
    ChangeCount(Const::IITEM_MAGNET_ACQUIRED_SCORE, GAUGE_PER_POINT * Const::IITEM_MAGNET_ACQUIRED_SCORE);
    // Three points can pass the goal: 34 becomes 37, and FinishAt sets it back to 36. The last
    // magnet starts no fever.
    if (curAcquiredItem >= Const::IMAX_ACQUIRED_ITEM_NUMBER) {
        FinishAt(Const::IMAX_ACQUIRED_ITEM_NUMBER);
    } else {
        cStartFever = StartRoutine(StartFever());
    }
}

void MicroraptorGame2::ChangeCount(int change, float gaugeChange) {
    curAcquiredItem += change;
    guageUI->AddProgress(gaugeChange);
}

// Play closes before the ending starts, so nothing can change the count during the half second
// that EndGame waits.
void MicroraptorGame2::FinishAt(int count) {
    curAcquiredItem = count;
    isGamePlaying = false;
    StartEnding(EndGame());
}

// The fever

Routine MicroraptorGame2::StartFever() {
    micro->StarFever();
    MapScroll(Const::FFEVER_MAP_SCROLL_SPEED_UP);
    feverCollider->SetEnabled(true);
    // Counted in real time, so a change of the game's time scale does not stretch or shorten the
    // fever.
    co_await RealSeconds(Const::FFEVER_TIME_DURATION);
    // An empty handle means no fever, so from here on bombs cost a point again.
    cStartFever = {};
    micro->EndFever();
    // The ratio is read now, not remembered from the start of the fever.
    MapScroll(baseMapSpeedRatio);
    feverCollider->SetEnabled(false);
}

void MicroraptorGame2::Pull() {
    const Rect zone = feverCollider->Bounds();
    for (const Ref<MicroraptorGame2_item>& item : std::vector(itemObjList)) {
        // Bombs and magnets are left where they are; only living insects inside the zone are drawn
        // in.
        if (!item || item->IsDie() || !item->IsInsect() || !item->collider->Bounds().Intersects(zone)) continue;
        item->MoveToTarget(micro->object, Const::FFEVER_ITME_MOVE_SPEED, tempItemSpot);
    }
}

// The end

Routine MicroraptorGame2::EndGame() {
    co_await Seconds(Const::FGMAE_END_DELAY_TIME);
    // A fever still running would otherwise reach its end during this routine and set the sky
    // moving again through MapScroll.
    cStartFever.Stop();
    QelUtils::FadeChildren(bgAndMapObj, 0, Const::FGAME_END_BG_AND_MAP_FADE_DURATION, {}, false);
    // Goes through the items still listed, including pulled insects, which hang under tempItemSpot
    // instead of the map.
    for (const Ref<MicroraptorGame2_item>& item : itemObjList) {
        Extensions::FadeChildren(item->object, 0, Const::FGAME_END_BG_AND_MAP_FADE_DURATION);
        item->bVisable = false;
    }
    mapScroller->StopMap();
    // Clouds that went on would bring new ones, which the fade would miss.
    BackgorundStop();
    Animate(backgroundObj).LocalY(BACKGROUND_RISEN_Y).Over(Const::FGAME_END_BACKGROUND_MOVE_DURATION);
    micro->EndGame();
    for (const Ref<SceneObject>& ui : {moveLeftBtn->object, moveRightBtn->object, guageUI->object}) {
        FadeOutUi(ui, Const::FGAME_END_BG_AND_MAP_FADE_DURATION);
    }
    // The stage is cleared 6.5 seconds after the last item, counting the half second at the top.
    co_await Seconds(Const::FGAME_END_AND_NEXT_SCENE_WAIT_TIME);
    // Ends every tween, not just those of this game, before the stage is cleared, so none goes on
    // working on its objects.
    Tweens::KillAll();
    Clear();
}

}  // namespace Tovan::Dino::Microraptor
