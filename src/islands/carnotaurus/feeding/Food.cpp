/*
 * Draws a random food for a plate and carries it through the drag. InitSetItem picks the kind and
 * shows a sprite or the bomb's skeleton. OnPress lifts the food off the plate, Update keeps it
 * under the finger, and OnRelease hands it to the game, which answers with DestroyItemObj or
 * ResetInPlate. curActionPointer is set only while a finger holds the food, and isDie ends all
 * touching. Update also removes the plate once it is off the screen.
 */
#include "islands/carnotaurus/feeding/Food.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"

namespace Tovan::Dino::Carnotaurus::Game1 {

void Food::Awake() {
    userInput = itemObj->GetComponent<UserInput>();
}

void Food::Start() {
    // With a wrong number of pictures the listeners are never added, so the food rides past but
    // cannot be picked up.
    if (!HasAllPictures()) {
        Log::Error("아이템 갯수가 일치하지 않습니다. const 값 또는 inspecter 정보를 확인하세요.");
        return;
    }
    userInput->onPressed.Listen(this, &Food::OnPress);
    userInput->onReleased.Listen(this, &Food::OnRelease);
}

bool Food::HasAllPictures() const {
    return std::ssize(goodSprites) == IITEM_NUMBER_GOOD && std::ssize(badSprites) == IITEM_NUMBER_BAD &&
           std::ssize(sosoSprites) == IITEM_NUMBER_SOSO && bombSpineAsset;
}

void Food::InitSetItem(Ref<Transform> conveyorBelt) {
    ConveyorBeltTr = conveyorBelt;
    DrawKind();
}

void Food::DrawKind() {
    float total = 0;
    for (const float weight : itemGenRatio) total += weight;
    // A weighted draw, with kinds numbered as in ECranoGame1_itemState. The default weights add up
    // to 150, and a draw of 120 passes GOOD at 110 and stops at SOSO, whose running sum is 125.
    const float drawn = Random::Range(0.f, total);
    float sum = 0;
    curItemState = ECranoGame1_itemState::NONE;
    for (int kind = 0; kind < std::ssize(itemGenRatio); ++kind) {
        sum += itemGenRatio[kind];
        if (drawn <= sum) {
            curItemState = static_cast<ECranoGame1_itemState>(kind);
            break;
        }
    }

    switch (curItemState) {
        case ECranoGame1_itemState::GOOD:
            return ShowSprite(goodSprites);
        case ECranoGame1_itemState::SOSO:
            return ShowSprite(sosoSprites);
        case ECranoGame1_itemState::BAD:
            return ShowSprite(badSprites);
        case ECranoGame1_itemState::BOMB:
            return ShowBomb();
        default:
            Log::Error("잘못된 타입 아이템을 생성하려고 합니다.");
    }
}

void Food::ShowSprite(const std::vector<Asset<Sprite>>& sprites) {
    if (sprites.empty()) return Log::Error("잘못된 타입 스프라이트-아이템을 생성하려고 합니다.");
    spriteItem->object->SetActive(true);
    spineItem->object->SetActive(false);
    const int index = Random::Range(0, static_cast<int>(sprites.size()));
    spriteItem->sprite = sprites[index];
    // The picture's index doubles as the kind of bad food, so the order of badSprites decides
    // which face Carno plays: index 2 is CRAB.
    if (curItemState == ECranoGame1_itemState::BAD) curBadItemState = static_cast<ECranoGame1_baditemState>(index);
}

void Food::ShowBomb() {
    if (curItemState != ECranoGame1_itemState::BOMB)
        return Log::Error("잘못된 타입 스파인-아이템을 생성하려고 합니다.");
    spriteItem->object->SetActive(false);
    spineItem->object->SetActive(true);
    spineItem->SetSkeleton(bombSpineAsset);
    spineItem->SetAnimation("1", true);
}

void Food::Update() {
    if (curActionPointer) {
        // Taking off the grip offset keeps the food from jumping to the finger's centre. Gripped
        // 20 units right of its middle with the finger at x 1260, it wants 1240 and is held at
        // 1230.
        const Vec2 wanted = PointerExtensionMethod::WrapPointer(curActionPointer).worldPosition - offsetCursorAndItem;
        itemObj->SetPosition({Clamp(wanted.x, DRAG_MIN_X, DRAG_MAX_X), Clamp(wanted.y, DRAG_MIN_Y, DRAG_MAX_Y)});
    }
    // The food decides when to leave, and the plate does so once the food is gone. A held food
    // stays at x 50 or more, so its plate can pass the limit without taking it away.
    const Ref<Transform> lead = itemObj ? Ref<Transform>(itemObj) : Ref<Transform>(plateObj);
    if (lead->Position().x < LEFT_LIMIT_X) Leave();
}

void Food::Leave() {
    if (userInput) {
        userInput->onPressed.RemoveAll(this);
        userInput->onReleased.RemoveAll(this);
    }
    // The game drops its reference here, before the object is destroyed.
    OnDestroy();
    object->Destroy();
    SetEnabled(false);
}

void Food::OnPress(const UserInputEventData& touch) {
    if (isDie || curActionPointer) return;  // a second finger does not take it over
    OnFoodPress(this);
    Extensions::PlaySoundEffect(soundScData, "food_default");
    // Read before the change of parent, while the position is still relative to the plate that
    // ResetInPlate returns it to.
    originalPos = itemObj->LocalPosition();
    curActionPointer = touch.pointer;
    bDrag = bMove = true;

    // The stage's own object holds it while it is off the plate, so that it goes with the stage.
    itemObj->SetParent(ConveyorBeltTr ? ConveyorBeltTr->Parent() : object->Root());
    const Ref<SortingGroup> sorting = itemObj->GetComponent<SortingGroup>();
    _restingOrder = sorting->order;
    sorting->order = DRAGGED_ORDER;
    offsetCursorAndItem = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition - itemObj->Position();
    TovanEffect::instance()->ShowEffect(itemObj->Position());
}

void Food::OnRelease(const UserInputEventData& touch) {
    if (isDie || touch.pointer != curActionPointer) return;
    // Cleared before the game is told, so that Update no longer moves the food and IsDragged is
    // already false.
    curActionPointer = {};
    bDrag = false;
    OnFoodRelease(this);
}

void Food::CancelDrag() {
    if (!curActionPointer || isDie) return;
    curActionPointer = {};
    bDrag = false;
    ResetInPlate();
}

void Food::ResetInPlate() {
    // The parent comes first because originalPos is local to the plate. Both it and _restingOrder
    // come from OnPress, so this suits only a food that has been picked up.
    itemObj->SetParent(object, false);
    itemObj->SetLocalPosition(originalPos);
    itemObj->GetComponent<SortingGroup>()->order = _restingOrder;
    bMove = false;
}

void Food::DestroyItemObj() {
    isDie = true;
    curActionPointer = {};
    if (curItemState != ECranoGame1_itemState::BOMB) return itemObj->Destroy();
    // The bomb stays visible for its blast, but its collider goes at once.
    itemObj->GetComponent<Collider>()->SetEnabled(false);
    spineItem->SetAnimation("2", false);
    const Ref<SceneObject> blast = itemObj;
    // The sequence and its callback hang on the blast itself, not on the plate.
    Sequence(blast).Wait(BOMB_BLAST_SECONDS).Call(Action(blast, [blast] { blast->Destroy(); }));
}

}  // namespace Tovan::Dino::Carnotaurus::Game1
