/*
 * Leads the house game through its stages and on to the ending. Start collects the stages and
 * wires their events, and SceneStart sets the play going. StageComplete, or OnPaintClear for the
 * paint stage, leads through AfterHappy, StageClear and NextStage back to StartStage. _eStageType
 * names the current stage throughout, and the idle hint is stopped by a press and restarted by a
 * release. The garden leaves by its own path, from OnGardenSuccessAllItemParts through Finishing
 * to the friend's walk and LastCheer.
 */
#include "islands/mussaurus/house/MussaurusGame3.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/effects/TovanEffect.h"
#include "islands/mussaurus/MussaurusConst.h"
#include "islands/mussaurus/house/MussaurusGame3_mus.h"
#include "islands/mussaurus/house/MussaurusGame3_stage_garden.h"
#include "islands/mussaurus/house/MussaurusGame3_stage_paint.h"
#include "islands/mussaurus/house/MussaurusGame3_stickerStage.h"

namespace Tovan::Dino::Mussaurus {

namespace {

using Kind = EMussaurusGame3_stageType;

// Heights of the background's touch box: 3000 once a brush is picked, and back to 500 from the
// pillar stage on.
constexpr float PILLAR_BG_HEIGHT = 500;
constexpr float PAINTING_BG_HEIGHT = 3000;

/// Of the hand's way from a sticker to its place.
constexpr float DRAG_HINT_SECONDS = 1.4f;
// The tween id by which HideDragHint ends the endless loop.
constexpr const char* DRAG_HINT = "house-drag-hint";

constexpr float FINISH_IN_SECONDS = 0.4f;
constexpr float FINISH_OUT_SECONDS = 0.3f;
constexpr float FINISH_PRESSED_SCALE = 1.3f;

const char* NameOf(Kind type) {
    static constexpr const char* NAMES[] = {"Egg", "Paint", "Pillar", "Window", "Door", "Garden", "Finish"};
    // None is -1 and would index before the table, so it is answered apart.
    return type == Kind::None ? "None" : NAMES[static_cast<int>(type)];
}

}  // namespace

void MussaurusGame3::Start() {
    _finishBtn->onReleased.Listen(this, &MussaurusGame3::OnClickFinishBtn);
    _musFriend->onEvent.Listen(this, [this](const std::string& name) {
        if (name.find("walk1") != std::string::npos || name.find("walk2") != std::string::npos) {
            Extensions::PlaySoundEffect(soundScData, "walk_friend");
        }
    });
    _musFriend->object->SetActive(false);

    for (const Ref<Component>& stage : _stageRoot->AsObject()->GetComponentsInChildren<Component>(true)) {
        // The interface is not a component type, so all components are fetched and tested by a
        // cast. The order in which they are found gives each stage its index, which has to match
        // the enum.
        if (dynamic_cast<IMussaurusGame3Stage*>(&*stage)) _stages.push_back(stage);
    }
    for (int type = 0; type < static_cast<int>(_stages.size()); ++type) {
        // The paint stage is no sticker stage and is passed over here; its sketch book and brushes
        // are wired further down.
        if (const Ref<MussaurusGame3_stickerStage> stage = StickerStage(static_cast<Kind>(type))) {
            const Ref<TovanStickerExtension> kit = stage->_stickerGame;
            kit->_onPressSticker.Listen(this, &MussaurusGame3::OnPress);
            kit->_onReleaseSticker.Listen(this, &MussaurusGame3::OnRelease);
            kit->_onSuccessSitck.Listen(this, &MussaurusGame3::OnPartSuccess);
        }
    }
    StickerStage(Kind::Egg)->_stickerGame->_onSuccessAllSitck.Listen(this, &MussaurusGame3::OnEggSuccessAllItemParts);
    StickerStage(Kind::Pillar)
        ->_stickerGame->_onSuccessAllSitck.Listen(this, &MussaurusGame3::OnPillarSuccessAllItemParts);
    StickerStage(Kind::Window)
        ->_stickerGame->_onSuccessAllSitck.Listen(this, &MussaurusGame3::OnWindowSuccessAllItemParts);
    StickerStage(Kind::Door)->_stickerGame->_onSuccessAllSitck.Listen(this, &MussaurusGame3::OnDoorSuccessAllItemParts);
    StickerStage(Kind::Garden)
        ->_stickerGame->_onSuccessAllSitck.Listen(this, &MussaurusGame3::OnGardenSuccessAllItemParts);
    const Ref<MussaurusGame3_stage_paint> paint = StageOf(Kind::Paint).As<MussaurusGame3_stage_paint>();
    paint->_sketchBook->_onStartPaint.Listen(this, &MussaurusGame3::OnPressPaint);
    paint->_sketchBook->_onEndPaint.Listen(this, &MussaurusGame3::OnRelease);
    paint->_sketchBook->OnPaintComplete.Listen(this, &MussaurusGame3::OnPaintClear);
    paint->OnSelectBrush.Listen(this, &MussaurusGame3::OnSelectBrush);

    Open({});
}

void MussaurusGame3::Update() {
    // The spots follow the game data only during play. The ending clears _gameStart, and
    // MusFriendMove then uses them where they were left.
    if (!_gameStart) return;
    _musFriendStartSpot->SetPosition(_gameData->friendEnterMoveStartPos);
    _musFriendEndSpot->SetPosition(_gameData->friendEnterMoveEndPos);
}

// Gives an empty reference for a stage without stickers, which Start and ShowDragHint test for.
Ref<MussaurusGame3_stickerStage> MussaurusGame3::StickerStage(Kind type) const {
    return StageOf(type).As<MussaurusGame3_stickerStage>();
}

// Needs a stage to have been started. The cast is not checked, because Start admits only
// components that pass the same cast.
IMussaurusGame3Stage& MussaurusGame3::CurStage() const {
    return *dynamic_cast<IMussaurusGame3Stage*>(&*StageOf(_eStageType));
}

void MussaurusGame3::SceneStart() {
    // Stays locked until the Mussaurus has walked in, when Begin unlocks it.
    _bgLockUserInput->Lock();
    _bgUserInput->onPressed.Listen(this, [this](const UserInputEventData& touch) {
        if (!_gameStart) return;
        const Ref<MussaurusGame3_stage_paint> paint = StageOf(Kind::Paint).As<MussaurusGame3_stage_paint>();
        const Vec2 at = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition;
        // A touch here is a brush stroke, not a tap on the background, so it gets no tap mark.
        if (_eStageType == Kind::Paint && paint->IsSketching() && paint->CanInPaintArea(at)) return;
        ShowTapMark(touch);
    });
    StartRoutine(Begin());
}

Routine MussaurusGame3::Begin() {
    co_await Seconds(_gameData->gameStartDelay);
    StartStage(Kind::Egg);
    // The first stage is already showing during the walk. Only on arrival does _gameStart let
    // releases, idle hints and the finish button count.
    _mus->MoveAction({this, [this] {
                          _gameStart = true;
                          idleHint.Watch(_gameData->noTouchDuration, {this, &MussaurusGame3::ShowIdleHint});
                          _bgLockUserInput->Unlock();
                      }});
}

void MussaurusGame3::SetBackgroundHeight(float height) {
    const Ref<BoxCollider> box = _bgUserInput->GetComponent<BoxCollider>();
    box->size.y = height;
}

void MussaurusGame3::StartStage(Kind type) {
    Log::Info("stage {} <- {}", NameOf(type), NameOf(_eStageType));
    if (_eStageType != Kind::None) StageOf(_eStageType)->object->SetActive(false);
    // _eStageType is still the stage being left. The smoke starts when the pillars are done, lasts
    // through Window and Door, and goes out as the garden begins.
    if (_eStageType == Kind::Door) _smokeSpine->object->SetActive(false);
    _eStageType = type;
    const Ref<SceneObject> stage = StageOf(type)->object;
    switch (type) {
        case Kind::Paint:
            StageOf(Kind::Paint)
                .As<MussaurusGame3_stage_paint>()
                ->OnSelectBottle.Listen(this, &MussaurusGame3::OnRelease);
            stage->SetActive(true);
            // NextStage has just restarted the watch, so it has to be stopped here. Picking a
            // bottle starts it again through OnRelease.
            idleHint.StopWatching();  // until a bottle is picked
            break;
        case Kind::Pillar:
            SetBackgroundHeight(PILLAR_BG_HEIGHT);
            stage->SetActive(true);
            break;
        case Kind::Garden:
            StickerStage(Kind::Garden)
                ->_stickerGame->onSuccessPerStick.Listen(this, &MussaurusGame3::OnGardenPartSuccessPerStick);
            stage->SetActive(true);
            break;
        default:
            stage->SetActive(true);
    }
    // Comes after _eStageType is set and the object is active, since CurStage looks the stage up
    // by that type.
    CurStage().StartStage();
}

void MussaurusGame3::OnPartSuccess() {
    Extensions::PlaySoundEffect(soundScData, "success", 0, true);
    _mus->HappyAction(true);
    TovanEffect::instance()->ShowBlingOnMousePos(true, 100, 1, 0, 1);
}

// For sticker stages only, since it needs their sticker bar. The bar is locked first so that no
// more stickers are taken from it during the cheer, and the idle watch is stopped so that no hint
// breaks in.
void MussaurusGame3::StageComplete(Kind next) {
    const Ref<MussaurusGame3_stickerStage> stage = StickerStage(_eStageType);
    stage->LockTouchStickerBar();
    if (_eStageType == Kind::Pillar) PlaySmokeAni();
    TovanEffect::instance()->ShowTwinkle(true);
    _mus->HappyAction(false);
    idleHint.StopWatching();
    stage->_stickerGame->UnShowStickerBar();
    StartRoutine(AfterHappy(next));
}

void MussaurusGame3::PlaySmokeAni() {
    _smokeSpine->object->SetActive(true);
    _smokeSpine->SetAnimation("1", true);
}

Routine MussaurusGame3::AfterHappy(Kind next) {
    co_await Seconds(_gameData->happyActionDuration);
    StageClear(next);
}

void MussaurusGame3::OnPaintClear() {
    Extensions::PlaySoundEffect(soundScData, "success", 0, true);
    StageOf(Kind::Paint).As<MussaurusGame3_stage_paint>()->FadeOutBrush();
    idleHint.StopWatching();
    _mus->HappyAction(false);
    StartRoutine(AfterHappy(Kind::Pillar));
}

// The hints are put away while _eStageType still names the finished stage, as CurStage goes by it.
// The next stage waits for the callback of EndStage, by which time the choice it may build on has
// been kept.
void MussaurusGame3::StageClear(Kind next) {
    HideDragHint();
    _mus->IdleAction();
    CurStage().StopStickerBarWave();
    CurStage().StopDelayAction();
    CurStage().EndStage({this, [this, next] { StartRoutine(NextStage(next)); }});
}

Routine MussaurusGame3::NextStage(Kind next) {
    co_await Seconds(_gameData->stageStartDealy);
    // Has to come before StartStage, which stops the watch again for the paint stage; the other
    // way round it would run before a bottle is picked.
    idleHint.Restart();
    StartStage(next);
}

void MussaurusGame3::OnPress() {
    // Victory marks the idle prompt, which the first touch breaks off.
    if (_mus->Victory) {
        _mus->Victory = false;
        _mus->IdleAction();
    }
    Extensions::PlaySoundEffect(soundScData, "sketch_touch");
    CurStage().StopDelayAction();
    HideDragHint();
    idleHint.StopWatching();
    idleHint.StopSpeaking();
    TovanEffect::instance()->ShowEffectOnMousePos();
}

// Unlike OnPress it hides no drag hint, as ShowDragHint shows none in the paint stage.
void MussaurusGame3::OnPressPaint() {
    if (_mus->Victory) {
        _mus->Victory = false;
        _mus->IdleAction();
    }
    Extensions::PlaySoundEffect(soundScData, "sketch_touch");
    CurStage().StopDelayAction();
    idleHint.StopWatching();
    idleHint.StopSpeaking();
}

void MussaurusGame3::OnRelease() {
    // The ending clears _gameStart, so letting go of the last sticker does not set the idle watch
    // going again.
    if (_gameStart) idleHint.Restart();
}

void MussaurusGame3::OnSelectBrush() {
    idleHint.Restart();
    SetBackgroundHeight(PAINTING_BG_HEIGHT);
}

void MussaurusGame3::ShowIdleHint() {
    // A prompt that is still playing is not started over.
    if (_mus->Victory || !_gameStart) return;
    _mus->VictoryAction(false);
    CurStage().StartStickerBarWave();
    CurStage().StartDelayAction();
    ShowDragHint();
    idleHint.Speak();
}

// Points out the first unused sticker that has somewhere to go. A sticker's first area is
// preferred; failing that, the first free end spot is taken. A sticker with neither is passed over
// for the next.
void MussaurusGame3::ShowDragHint() {
    const Ref<MussaurusGame3_stickerStage> stage = StickerStage(_eStageType);
    if (!stage) return;  // the paint stage points with its own arrow
    const Ref<TovanStickerExtension> kit = stage->_stickerGame;
    for (const Ref<TovanStickerPart>& part : kit->_stickers) {
        if (part->isUse) continue;
        std::optional<Vec2> to;
        if (!part->stickToAreaIDs.empty()) {
            if (const Ref<SceneObject> area = kit->_areaRoot->AsObject()->Find(part->stickToAreaIDs.front())) {
                to = area->Position();
            }
        }
        for (const std::string& id : part->stickToSpriteIDs) {
            const Ref<SceneObject> spot = kit->_endRoot->AsObject()->Find(id);
            // The id of an end spot is also its index: "3" is looked up as entry 3 of
            // UsedEndSpots, and counts only if the list is longer than 3 and that entry is not
            // taken.
            const int index = std::atoi(id.c_str());
            if (!to && spot && index < static_cast<int>(kit->UsedEndSpots().size()) && !kit->UsedEndSpots()[index]) {
                to = spot->Position();
            }
        }
        if (!to) continue;
        dragHint->SetActive(true);
        dragHint->SetPosition(part->object->Position());
        Animate(dragHint)
            .Position(*to)
            .From(part->object->Position())
            .Over(DRAG_HINT_SECONDS, Ease::InOutSine)
            .Loops(Tween::FOREVER)
            .Id(DRAG_HINT);
        return;
    }
}

void MussaurusGame3::HideDragHint() {
    Tweens::Kill(DRAG_HINT);
    dragHint->SetActive(false);
}

void MussaurusGame3::OnGardenPartSuccessPerStick(int count) {
    // Compares for equality, so with a minimum of 5 it is the fifth sticker that brings the
    // button, and later ones do not ask again.
    if (count == _gameData->gardenFinishMinCount) ShowFinishBtn();
}

void MussaurusGame3::ShowFinishBtn() {
    // Sets the flag and tests its old value in one step, so the button enters once. The ending
    // also reads the flag to know whether there is a button to take away.
    if (std::exchange(_isShowBtn, true)) return;
    PlayFinishBtn("enter");
    Extensions::PlaySoundEffect(soundScData, "check");
}

// Knows "enter", which grows the button from 0 to 1, and "exitScale", which shrinks it from 1.3 to
// 0. Another name shrinks it from 1.
void MussaurusGame3::PlayFinishBtn(std::string_view animation) {
    const Ref<SceneObject> button = _finishBtn->object;
    // A tween still running would pull at the scale too, and an earlier exit could switch the
    // button off after it has entered anew.
    Tweens::KillTarget(button);
    if (animation == "enter") {
        button->SetActive(true);
        button->SetLocalScale(0);
        Animate(button).Scale(1).Over(FINISH_IN_SECONDS, Ease::OutBack);
        return;
    }
    const float from = animation == "exitScale" ? FINISH_PRESSED_SCALE : 1;
    button->SetLocalScale(from);
    Animate(button).Scale(0).Over(FINISH_OUT_SECONDS, Ease::InBack).OnComplete(button, [button] {
        button->SetActive(false);
    });
}

void MussaurusGame3::OnClickFinishBtn(const UserInputEventData& /*touch*/) {
    if (!_gameStart || touchCheckBox) return;
    // Set before the call below, which reads it to choose "exitScale" for a pressed button; it
    // also makes a second press do nothing.
    touchCheckBox = true;
    OnGardenSuccessAllItemParts();
    Extensions::PlaySoundEffect(soundScData, "checkTouch");
    Extensions::PlaySoundEffect(soundScData, "success", 0, true);
}

void MussaurusGame3::OnGardenSuccessAllItemParts() {
    if (IsEnding()) return;  // the last sticker and the button in one frame
    // From here on the finish button, OnRelease and ShowIdleHint do nothing, and Update leaves the
    // friend's spots alone.
    _gameStart = false;
    // A child who has pressed the button hears no more of the idle line.
    StartEnding(Finishing());
    if (_isShowBtn) PlayFinishBtn(touchCheckBox ? "exitScale" : "exit");
    const Ref<MussaurusGame3_stage_garden> garden = StageOf(Kind::Garden).As<MussaurusGame3_stage_garden>();
    garden->LockTouchStickerBar();
    TovanEffect::instance()->ShowTwinkle(true);
    // Taken out of the stage root for the ending; LastCheer puts it back before Clear.
    garden->object->SetParent({}, true);
    _mus->HappyAction(false);
    CurStage().StopStickerBarWave();
    CurStage().StopDelayAction();
    HideDragHint();
}

Routine MussaurusGame3::Finishing() {
    co_await Seconds(_gameData->happyActionDuration);
    _mus->IdleAction();
    const Ref<MussaurusGame3_stage_garden> garden = StageOf(Kind::Garden).As<MussaurusGame3_stage_garden>();
    // The callback is empty because no stage follows; the ending goes on from this routine.
    garden->EndStage({});
    co_await Seconds(_gameData->stageStartDealy);
    garden->FadeInOut({this, [this] {
                           Extensions::PlaySoundEffect(soundScData, "narr_made_house");
                           // The Mussaurus is put in its closing place before the friend sets off.
                           SetFinish();
                           MusFriendMove();
                       }});
}

void MussaurusGame3::SetFinish() {
    _finishBtn->object->SetActive(false);
    _grass->SetActive(false);
    _mus->object->SetPosition(Vec2(_musEndPosition));
    _mus->object->SetLocalScale(_musEndScale);
}

void MussaurusGame3::MusFriendMove() {
    _musFriend->object->SetActive(true);
    _musFriend->SetAnimation(MussaurusConst::GAME3_MUS_FRIEND_ANI_NAME_RUN, true);
    // Time is distance over speed: 12 units at 4 units per second take 3 seconds. The speed must
    // not be zero.
    const float seconds =
        glm::distance(_musFriendEndSpot->Position(), _musFriendStartSpot->Position()) / _gameData->friendEnterMoveSpeed;
    Animate(_musFriend->object)
        .Position(_musFriendEndSpot->Position())
        .Over(seconds, _gameData->friendEnterMoveEaseType)
        .OnComplete(this, &MussaurusGame3::FriendArrived);
}

void MussaurusGame3::FriendArrived() {
    Extensions::PlaySoundEffect(soundScData, "laugh");
    Extensions::PlaySoundEffect(soundScData, "firework");
    fireworkEffect->SetActive(true);
    _mus->HappyAction(false);
    _musFriend->SetAnimation(MussaurusConst::GAME3_MUS_FRIEND_ANI_NAME_HAPPY, true);
    // Leaves the cheer its full time before the game is cleared away.
    StartRoutine(LastCheer());
}

Routine MussaurusGame3::LastCheer() {
    co_await Seconds(_gameData->happyActionDuration);
    StageOf(Kind::Garden)->object->SetParent(_stageRoot, true);
    Clear();
}

}  // namespace Tovan::Dino::Mussaurus
