/*
 * Carries one lizard from its placing to its end in the hunter's mouth. Init or RespawnInit
 * prepares it; from then on SetState runs one routine at a time, and Idle and Move hand over to
 * each other through it. bStartMove is the gate of that loop: StartMove and the end of growing
 * open it, Frozon and EattenByCompsog close it, and UnFrozon opens it again. Walks are tweens that
 * outlive their routine, so stopping a lizard takes both the routine and the tweens filed under
 * its object.
 */
#include "islands/compsognathus/hunt/Lizard.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/input/UserInputController.h"
#include "foundation/util/Util.h"
#include "islands/compsognathus/CompsognathusConst.h"
#include "islands/compsognathus/hunt/Actors.h"

using namespace Tovan;

namespace Tovan::Dino::Compsognathus::Game3 {

namespace {

constexpr float IDLE_SECONDS = 1;
/// Units per second of tween time.
constexpr float WALK_SPEED = 100;
constexpr float GROW_FROM = 0.3f;
constexpr float GROW_SECONDS = 1;
constexpr float SWALLOW_SECONDS = 1;
constexpr int SWALLOWED_ORDER = 1000;
constexpr float KNOCK_BACK = 100;
constexpr float KNOCK_BACK_HEIGHT = 30;
constexpr float KNOCK_BACK_SECONDS = 1;
// Counted from the start of the jump: 1.5 less 1 leaves half a second on the ground.
constexpr float KNOCK_BACK_REST = 1.5f;
constexpr Vec2 AFTER_EFFECT_PUNCH{3, 1};
/// Tries at a place before the draw settles for the middle of a move area.
constexpr int MOST_DRAWS = 400;

}  // namespace

Ref<Lizard> Lizard::Init(std::vector<Ref<Collider>> moveAreas, Ref<Collider> guardArea, std::vector<Ref<Stone>> stones,
                         Ref<Collider> emptyArea) {
    // Comes first, because DrawPlace reads the areas that this stores; there has to be at least
    // one move area.
    Prepare(std::move(moveAreas), guardArea, std::move(stones));
    object->SetPosition(DrawPlace(emptyArea));
    object->SetLocalZ(0);
    Init();
    SetDrawingOrder();
    return Ref<Lizard>(this);
}

void Lizard::Init() {
    sortingGp = GetComponent<SortingGroup>();
    lizardCollider = GetComponent<Collider>();
    // A second Init must not listen again, or one tap would raise OnPress twice.
    if (userInput) return;
    userInput = GetComponent<UserInput>();
    userInput->onPressed.Listen(this, &Lizard::OnPressLizard);
}

Ref<Lizard> Lizard::RespawnInit(Vec2 position, std::vector<Ref<Collider>> moveAreas, Ref<Collider> guardArea,
                                std::vector<Ref<Stone>> stones) {
    Prepare(std::move(moveAreas), guardArea, std::move(stones));
    object->SetPosition(position);
    object->SetLocalZ(0);
    Extensions::FadeChildren(object, 1, 0);
    GrowOut();
    Init();
    SetDrawingOrder();
    return Ref<Lizard>(this);
}

void Lizard::Prepare(std::vector<Ref<Collider>> areas, Ref<Collider> guardArea, std::vector<Ref<Stone>> allStones) {
    UserInputController::Instance()->SortingByOrderLayer();
    object->SetActive(true);
    _alive = true;
    moveAreas = std::move(areas);
    // Added to the blocks already known, not put in their place; an empty guard area is skipped,
    // as DrawPlace calls each entry.
    if (guardArea) guardAreaList.push_back(guardArea);
    stones = std::move(allStones);
    ChooseSkin();
}

void Lizard::ChooseSkin() {
    const int chosen = Random::Range(0, object->ChildCount());
    for (int i = 0; i < object->ChildCount(); ++i) object->Child(i)->SetActive(i == chosen);
    _skin = object->Child(chosen);
    lizardSkelAni = _skin->GetComponent<SkeletonView>();
    SetSkelAni(lizardSkelAni);
}

void Lizard::GrowOut() {
    object->SetLocalScale(GROW_FROM);
    Animate(object).Scale(1).Over(GROW_SECONDS).OnComplete(this, [this] {
        // Opened first, as SetState returns without effect while it is false.
        bStartMove = true;
        SetState(ELizardState::Idle);
    });
}

Vec2 Lizard::DrawPlace(Ref<Collider> emptyArea) {
    // Drawn in the box around the move areas, wherever the stage stands; accepted inside one of them.
    Rect box = moveAreas.front()->Bounds();
    // Areas spanning x 0 to 100 and 300 to 500 give a box from 0 to 500; a point at 200 lies in
    // neither and uses up one try.
    for (const Ref<Collider>& area : moveAreas) box = box.Including(area->Bounds().min).Including(area->Bounds().max);
    for (int attempt = 0; attempt < MOST_DRAWS; ++attempt) {
        const Vec2 point{Random::Range(box.min.x, box.max.x), Random::Range(box.min.y, box.max.y)};
        // The order has no bearing on whether a point is accepted, only on which area comes first
        // for the fallback below.
        Extensions::Shuffle(moveAreas);
        for (const Ref<Collider>& area : moveAreas) {
            if (!area->OverlapPoint(point)) continue;
            const bool isBlocked =
                std::any_of(guardAreaList.begin(), guardAreaList.end(),
                            [point](const Ref<Collider>& block) { return block->OverlapPoint(point); });
            if (!isBlocked && !(emptyArea && emptyArea->OverlapPoint(point))) return point;
            // The blocks do not depend on the area, so another area holding the same point would
            // be refused too.
            break;
        }
    }
    Log::Warning("no free place for a lizard");
    // This point is not tested against the blocks.
    return moveAreas.front()->Bounds().Center();
}

void Lizard::SetDrawingOrder() {
    // Lower on the design screen is nearer, whatever the size of the display.
    if (sortingGp) sortingGp->order = Util::RESOLUTION_HEIGHT - static_cast<int>(std::nearbyint(object->Position().y));
}

void Lizard::LateUpdate() {
    // Not while frozen or being eaten, so SWALLOWED_ORDER is kept during the flight.
    if (bStartMove) SetDrawingOrder();
}

void Lizard::SetState(ELizardState newState) {
    if (!bStartMove) return;
    state = newState;
    // Idle and KnockBack call this from within the routine stopped here, so the call has to remain
    // their last step.
    cCurFsm.Stop();
    switch (newState) {
        case ELizardState::Idle:
            cCurFsm = StartRoutine(Idle());
            break;
        case ELizardState::Move:
            cCurFsm = StartRoutine(Move());
            break;
        case ELizardState::KnockBack:
            cCurFsm = StartRoutine(KnockBack());
            break;
        case ELizardState::Eatten:
            break;
        default:
            Log::Warning("invalid state value.");
    }
}

Routine Lizard::Idle() {
    PlayAni(CompsognathusConst::GAME3_LIZARD_ANI_MOVE, false);
    // Speed 0 holds the walking animation still; Move sets it back to 1.
    SetAniSpeed(0);
    co_await Seconds(IDLE_SECONDS);
    SetState(ELizardState::Move);
}

Routine Lizard::Move() {
    SetAniSpeed(1);
    PlayAni(CompsognathusConst::GAME3_LIZARD_ANI_MOVE, false);
    const Vec2 target = DrawPlace({});
    const Vec2 from = object->Position();
    object->SetLocalScale(target.x > from.x ? Vec2(-1, 1) : Vec2(1, 1));
    // A walk of 250 units takes 2.5 seconds. The id lets Frozon and UnFrozon end it.
    Animate(object).Position(target).Over(glm::distance(from, target) / WALK_SPEED).Id(object).OnComplete(this, [this] {
        SetState(ELizardState::Idle);
    });
    // The routine is over at once and the tween's completion leads on to Idle; this statement also
    // makes the function a coroutine.
    co_return;
}

Routine Lizard::KnockBack() {
    // With a stone on its right it jumps 100 to the left; otherwise, also without a stone, 100 to
    // the right.
    const float away =
        curColStone && curColStone->object->Position().x > object->Position().x ? -KNOCK_BACK : KNOCK_BACK;
    Animate(object).Jump(object->Position() + Vec2(away, 0), KNOCK_BACK_HEIGHT).Over(KNOCK_BACK_SECONDS);
    co_await Seconds(KNOCK_BACK_REST);
    SetState(ELizardState::Idle);
}

void Lizard::StartMove() {
    bStartMove = true;
    SetState(ELizardState::Idle);
}

void Lizard::Frozon() {
    _isFrozon = true;
    cCurFsm.Stop();
    Tweens::Kill(object);
    PlayAni(CompsognathusConst::GAME3_LIZARD_ANI_EATEN, false);
    SetAniSpeed(0);
    afraidTweens = _skin->GetComponents<TweenAnimation>();
    for (const Ref<TweenAnimation>& fright : afraidTweens) fright->Restart();
    bStartMove = false;
}

void Lizard::UnFrozon() {
    _isFrozon = false;
    _skin->SetLocalPosition({0, 0});
    // Also ends the endless punch of OnAfterEffect, which carries the same id.
    Tweens::Kill(object);
    if (!afraidTweens.empty()) {
        for (const Ref<TweenAnimation>& fright : afraidTweens) {
            fright->Pause();
            fright->Rewind();
        }
        afraidTweens.clear();
        SetAniSpeed(1);
    }
    bStartMove = true;
    SetState(ELizardState::Move);
}

void Lizard::OnAfterEffect() {
    Log::Info("after effect");
    const Vec2 punch =
        object->LocalScale().x > 0 ? Vec2(-AFTER_EFFECT_PUNCH.x, AFTER_EFFECT_PUNCH.y) : AFTER_EFFECT_PUNCH;
    Animate(_skin).PunchPosition(punch, 10, 0.5f).Over(1).Id(object).Loops(Tween::FOREVER, LoopType::Yoyo);
}

void Lizard::OnPressLizard(const UserInputEventData& /*touch*/) {
    // A lizard on its way into the hunter's mouth has been caught already.
    if (_isBeingEatten || !_alive) return;
    Log::Info("touch lizard");
    OnPress(Ref<Lizard>(this));
}

void Lizard::EattenByCompsog(Ref<Transform> mouth, Action eattenEndCallback) {
    cCurFsm.Stop();
    bStartMove = false;
    if (sortingGp) sortingGp->order = SWALLOWED_ORDER;
    PlayAni(CompsognathusConst::GAME3_LIZARD_ANI_EATEN, false);
    _isBeingEatten = true;
    Extensions::FadeChildren(object, 0, SWALLOW_SECONDS);
    Animate(object).Position(mouth->Position()).Over(SWALLOW_SECONDS);
    // Halving the present scale keeps the mirroring, -1 becoming -0.5. Of the two flight tweens
    // only this one has a completion, so the meal ends once.
    Animate(object).Scale(object->LocalScale() / 2.f).Over(SWALLOW_SECONDS).OnComplete(this, [this, eattenEndCallback] {
        _isBeingEatten = false;
        // During the callback the lizard is still Alive and its object active; DieAction follows.
        eattenEndCallback();
        DieAction();
    });
}

void Lizard::DieAction() {
    state = ELizardState::None;
    _alive = false;
    object->SetActive(false);
}

void Lizard::AddBlockArea(Ref<Collider> area) {
    guardAreaList.push_back(area);
}

void Lizard::Respawn(Vec2 genPos) {
    UserInputController::Instance()->SortingByOrderLayer();
    object->SetPosition(genPos);
    ChooseSkin();
    object->SetActive(true);
    SetDrawingOrder();
    PlayAni(CompsognathusConst::GAME3_LIZARD_ANI_MOVE, false);
    Extensions::FadeChildren(object, 1, 0);
    GrowOut();
}

Ref<Stone> Lizard::GetColStoneOrNull() const {
    for (const Ref<Stone>& stone : stones) {
        // IsCanCollison holds only during a rise, so a stone that has come up fully is passed
        // over; of several, the first in the list wins.
        if (stone->IsCanCollison() && stone->GetCollider()->Bounds().Intersects(lizardCollider->Bounds())) return stone;
    }
    return {};
}

}  // namespace Tovan::Dino::Compsognathus::Game3
