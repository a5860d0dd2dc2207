/*
 * Takes a pooled item through one drop: `Show` resets it, draws a type and a look, and starts the
 * fall. The drop ends in a fade at the bottom or at the end of the game, or in `DieAction` when it
 * is caught, and each way leads to `Hide`, which makes it free again. `_isUse` covers the whole
 * stay outside the pool, while `_isDie` marks the last part, when the item may still be visible
 * but can no longer be caught.
 */
#include "islands/gallimimus/catching/GallimimusGame1_item.h"

#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "islands/gallimimus/GallimimusConst.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Gallimimus {

void GallimimusGame1_item::Init() {
    object->SetActive(false);
    // The children are the type groups. All start switched off, so that `DrawType` has to switch
    // on only the one it draws.
    for (const Ref<SceneObject>& group : object->Children()) group->SetActive(false);
}

void GallimimusGame1_item::Show() {
    SetIsUse(true);
    StopTweens();
    object->SetLocalPosition({0, 0});
    object->SetLocalRotation(0);
    _isDie = false;
    object->SetActive(true);
    // Brings back the opacity that `FadeAway` took to 0 in an earlier drop.
    Extensions::FadeChildren(object, 1, 0);
    object->SetLocalScale(DROP_SCALE);
    DrawType();
    Fall();
}

void GallimimusGame1_item::DrawType() {
    const float p = _gameData->_positiveItemRatio;
    const float n = _gameData->_negativeItemRatio;
    const float b = _gameData->_bombItemRatio;
    // The weights need not add up to 1. With 5, 3 and 2 the draw runs from 0 to 10: 4 gives fresh
    // fruit, 7 rotten fruit and 9 a bomb.
    const float r = Random::Range(0.f, p + n + b);
    _eItemType = r <= p       ? GallimimusGame1_itemType::Postivie
                 : r <= p + n ? GallimimusGame1_itemType::Negative
                              : GallimimusGame1_itemType::Bomb;
    // The enum's value is used as the child index, so the order of the groups in the scene must
    // match the enum.
    _curItemTypeObj = object->Child(static_cast<int>(_eItemType));
    _curItemTypeObj->SetActive(true);
    _curItemTypeObj->SetLocalRotation(0);
    if (_eItemType == GallimimusGame1_itemType::Bomb) {
        _curItemObj = _curItemTypeObj;
        _curItemObj->GetComponent<SkeletonView>()->SetAnimation(GallimimusConst::GAME1_BOMB_ANI_NAME_IDLE, true);
        return;
    }
    const std::vector<Ref<SceneObject>> looks = _curItemTypeObj->Children();
    // The index also becomes the positive or negative type below, so the looks must follow the
    // order of those enums, and each fruit group needs at least one look.
    const int look = Random::Range(0, static_cast<int>(looks.size()));
    for (int i = 0; i < std::ssize(looks); ++i) looks[i]->SetActive(i == look);
    _curItemObj = looks[look];
    if (_eItemType == GallimimusGame1_itemType::Postivie)
        _ePositiveType = GallimimusGame1_positiveType(look);
    else
        _eNegativeType = GallimimusGame1_negativeType(look);
}

void GallimimusGame1_item::Fall() {
    const GallimimusGame1Data& data = *_gameData;
    object->SetLocalPosition({Random::Range(data._itemGenAreaMinPosX, data._itemGenAreaMaxPosX), 0});
    object->SetLocalRotation(Random::Range(data._itemGenMinAngleZ, data._itemGenMaxAngleZ));
    const float punch = Random::Range(0.f, 1.f) < 0.5f ? PUNCH_DEGREES : -PUNCH_DEGREES;
    Animate(object).PunchRotation(punch, PUNCH_VIBRATO, PUNCH_ELASTICITY).Over(PUNCH_SECONDS).Id(TweenId(this));

    const float deviation = data._itemMoveSpeedDeviation;
    // At least 1, so the division below holds even if the deviation outweighs the speed. A fall
    // from 0 to -600 at speed 300 takes 2 s.
    const float speed = std::max(data._itemMoveSpeed + Random::Range(-deviation, deviation), 1.f);
    const float seconds = std::abs(object->LocalPosition().y - data._itemEndYPos) / speed;
    Animate(object)
        .LocalY(data._itemEndYPos)
        .Over(seconds, data._itemMoveEaseType)
        .Id(TweenId(this))
        .OnComplete(this, &GallimimusGame1_item::OnFallEnd);
    // The slow turn goes on the look's group, so that it adds to the punch instead of fighting it.
    Animate(_curItemTypeObj)
        .LocalRotation(Random::Range(-END_TURN_DEGREES, END_TURN_DEGREES))
        .Over(seconds)
        .Id(TweenId(this));
}

void GallimimusGame1_item::OnFallEnd() {
    // `ForceDie` starts a fade without stopping the fall, so the fall can end during it. This
    // keeps a second fade from starting.
    if (_isDie) return;
    FadeAway();
}

void GallimimusGame1_item::FadeAway() {
    _isDie = true;
    QelUtils::FadeChildren(object, 0, FADE_SECONDS, {this, [this] { Hide(); }});
}

void GallimimusGame1_item::DieAction() {
    _isDie = true;
    // Stops the fall, the punch and the slow turn together, so a bomb blows up where it was
    // caught.
    Tweens::Kill(TweenId(this));
    if (_eItemType != GallimimusGame1_itemType::Bomb) return Hide();
    const Ref<TrackEntry> blast =
        _curItemObj->GetComponent<SkeletonView>()->SetAnimation(GallimimusConst::GAME1_BOMB_ANI_NAME_EXPLO, false);
    if (!blast) return Hide();
    blast->onComplete.Listen(this, [this] {
        // The item may have gone back to the pool before the clip completes, and then there is
        // nothing left to hide.
        if (_isUse && _isDie) Hide();
    });
}

void GallimimusGame1_item::ForceDie() {
    if (!_isUse) return;
    FadeAway();
}

void GallimimusGame1_item::StopTweens() {
    Tweens::Kill(TweenId(this));
    Tweens::Kill(object);
}

void GallimimusGame1_item::Hide() {
    SetIsUse(false);
    StopTweens();
    object->SetActive(false);
    // Switches off a fruit's look. A bomb's look is the group itself, which the next line switches
    // off.
    if (_curItemObj) _curItemObj->SetActive(_curItemObj == _curItemTypeObj);
    if (_curItemTypeObj) _curItemTypeObj->SetActive(false);
    // Emptied so that another `Hide` before the next drop finds no look to touch.
    _curItemObj = _curItemTypeObj = {};
    _eItemType = GallimimusGame1_itemType::None;
    _ePositiveType = GallimimusGame1_positiveType::None;
    _eNegativeType = GallimimusGame1_negativeType::None;
    object->SetLocalPosition({0, 0});
}

}  // namespace Tovan::Dino::Gallimimus
