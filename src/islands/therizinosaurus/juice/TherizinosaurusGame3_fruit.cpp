/*
 * Throws one fruit or bomb from a random spot and, once it is cut, turns it into flying halves or
 * a blast. Show draws what to be and launches it; Sliced then takes the fruit or the bomb path,
 * once per use. A pooled object ends its use in Hide, whether it was cut or met the floor, and
 * Destructor there undoes what the use changed, since the next Show builds on that. The tutorial
 * fruit skips this cycle and is destroyed instead.
 */
#include "islands/therizinosaurus/juice/TherizinosaurusGame3_fruit.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "islands/therizinosaurus/TherizinosaurusConst.h"

using namespace Tovan;
using namespace TovanUtilsQel;
using Kind = eTherizinoGame3_fruit_Type;
using FruitState = eTherizinoGame3_fruit_State;

void TherizinosaurusGame3_fruit::InitFruitObj() {
    object->SetActive(false);
    object->SetLocalScale(1);
    // The bomb branch of InitRandomFruit turns on nothing but the bomb, so it needs the other
    // children off already.
    for (const Ref<SceneObject>& child : object->Children()) child->SetActive(false);
}

void TherizinosaurusGame3_fruit::Show() {
    SetIsUse(true);
    ReadyToShowFruit();
}

void TherizinosaurusGame3_fruit::Hide() {
    SetIsUse(false);
    Destructor();
}

void TherizinosaurusGame3_fruit::ReadyToShowFruit() {
    _bDie = false;
    object->SetActive(true);
    if (cPartsFadeOut) cPartsFadeOut.Stop();
    // Halves that faded to 0 in an earlier use need their opacity back.
    Extensions::FadeChildren(object, 1, 0, true, 1);
    InitRandomFruit();

    object->SetPosition(QelUtils::SelectRandom(genSpots)->Position());
    const float low = _gameData->_fruitAddForceRanAngle;
    const float tilt = Random::Range(low, HIGHEST_ANGLE);
    // The position must be set by now, since its sign picks the direction. With a tilt of 60, a
    // start at x = -3 gives 60 degrees, up and to the right, and one at x = 3 gives 120 degrees,
    // up and to the left, so both lean towards the middle.
    const float angle = Radians(object->LocalPosition().x < 0 ? tilt : 180 - tilt);
    const float deviation = _gameData->_fruitAddForceValueDeviation;
    const float power = TherizinosaurusConst::Game3_fruit_add_power + Random::Range(-deviation, deviation);
    _rig->AddImpulse(Vec2(std::cos(angle), std::sin(angle)) * power);

    if (_isBomb) {
        const float spin = _gameData->bombAngVeloctiy;
        _rig->SetAngularVelocity(Random::Range(0.f, 1.f) > 0.5f ? spin : -spin);
    } else {
        const float spin = _gameData->_fruitAngVeloctiy;
        _rig->SetAngularVelocity(Random::Range(-spin, spin));
    }
    if (_sliceEffectSkelAni) _sliceEffectSkelAni->object->SetLocalRotation(Random::Range(0.f, 360.f));
}

void TherizinosaurusGame3_fruit::InitRandomFruit() {
    // A ratio of 0.2 makes about one throw in five a bomb.
    if (Random::Range(0.f, 1.f) < _gameData->_negatvieItemRatio) {
        _isBomb = true;
        _negatvieType = eTherizinoGame3_negatvieType::Bomb;
        bombObj = BombChild();
        bombObj->SetActive(true);
        bombObj->GetComponent<SkeletonView>()->SetAnimation(TherizinosaurusConst::GAME3_BOMB_ANI_NAME_IDLE, true);
        return;
    }
    _isBomb = false;
    _fruitType = static_cast<Kind>(Random::Range(0, static_cast<int>(Kind::Length)));
    _fruitState = FruitState::Normal;
    // The kind's number is also the child's index, so the children must keep the order of the
    // enum: ORANGE, 2, shows Child(2).
    curFruitObj = object->Child(static_cast<int>(_fruitType));
    for (const Ref<SceneObject>& child : object->Children()) child->SetActive(child == curFruitObj);
    const std::vector<Ref<SceneObject>> looks = curFruitObj->Children();
    for (size_t i = 0; i < looks.size(); ++i) looks[i]->SetActive(i == 0);
}

void TherizinosaurusGame3_fruit::Sliced(bool isBomb) {
    if (std::exchange(_bDie, true)) return;
    // The argument has to agree with IsBomb(): SlicedBumb works on bombObj and SlicedFruit on
    // curFruitObj, and a draw sets just one of them.
    if (isBomb) return SlicedBumb();
    SlicedFruit();
}

void TherizinosaurusGame3_fruit::SlicedTutorial() {
    if (std::exchange(_bDie, true)) return;
    SlicedTutorialFruit();
}

void TherizinosaurusGame3_fruit::SlicedFruit() {
    // From here on the floor trigger is ignored, and Update watches the halves instead.
    _bCanSliced = false;
    if (OnSliceEnd) OnSliceEnd(Ref<TherizinosaurusGame3_fruit>(this));
    StartRoutine(CResetSliceEffect());
    // The whole fruit stops where it was cut, so that the halves, which it carries, fly on their own.
    _rig->isKinematic = true;
    _rig->SetVelocity({0, 0});
    _rig->SetAngularVelocity(0);
    _fruitState = FruitState::Sliced;
    normalObj = curFruitObj->Child(0);
    normalObj->SetActive(false);
    leftObj = curFruitObj->Child(1);
    rightObj = curFruitObj->Child(2);
    ThrowHalves();
    cPartsFadeOut = StartRoutine(CFadeOutHalves());
}

void TherizinosaurusGame3_fruit::SlicedTutorialFruit() {
    _bCanSliced = false;
    _fruitState = FruitState::Sliced;
    object->Child(0)->SetActive(false);
    leftObj = object->Child(1);
    rightObj = object->Child(2);
    ThrowHalves();
    cPartsFadeOut = StartRoutine(CFadeOutHalves());
    StartRoutine(CEndTutorial());
}

Routine TherizinosaurusGame3_fruit::CEndTutorial() {
    co_await Seconds(TUTORIAL_END_AFTER);
    if (OnEndTutorial) OnEndTutorial(Ref<TherizinosaurusGame3_fruit>(this));
    object->Destroy();
}

void TherizinosaurusGame3_fruit::ThrowHalves() {
    for (const Ref<SceneObject>& half : {leftObj, rightObj}) {
        half->SetActive(true);
        const Ref<RigidBody> body = half->GetComponent<RigidBody>();
        if (!body) continue;
        if (!_isTutorialObject) body->gravityScale = _gameData->slicedFruitGravity;
        const float angle = Radians(Random::Range(-180.f, 180.f));
        const float bound = _gameData->_slicedFruitAddForceValue;
        // The power is signed as well as the angle: -3 at 90 degrees pushes straight down with 3.
        // A draw near 0 leaves the half almost where it was cut.
        body->AddImpulse(Vec2(std::cos(angle), std::sin(angle)) * Random::Range(-bound, bound));
        const float spin = _gameData->_slicedFruitAngVeloctiy;
        body->SetAngularVelocity(Random::Range(-spin, spin));
    }
}

Routine TherizinosaurusGame3_fruit::CFadeOutHalves() {
    // Destructor has to stop this wait, since it empties the two references used afterwards.
    co_await Seconds(HALVES_FADE_AFTER);
    QelUtils::FadeChildren(leftObj, 0, HALVES_FADE_SECONDS);
    QelUtils::FadeChildren(rightObj, 0, HALVES_FADE_SECONDS);
}

Routine TherizinosaurusGame3_fruit::CResetSliceEffect() {
    co_await Seconds(SLICE_EFFECT_RESET_AFTER);
    if (!_sliceEffectSkelAni) co_return;
    const Ref<SceneObject> effect = _sliceEffectSkelAni->object;
    // Nothing may wait between detaching and reattaching, because BombChild counts from the end of
    // the children and needs the effect back as the last one.
    effect->SetParent({});
    effect->SetActive(false);
    _sliceEffectSkelAni->timeScale = 1;
    effect->SetParent(object);
    effect->SetLocalPosition({0, 0});
}

void TherizinosaurusGame3_fruit::SlicedBumb() {
    _bCanSliced = false;
    _rig->isKinematic = true;
    _rig->SetVelocity({0, 0});
    _rig->SetAngularVelocity(0);
    // Called as the blast begins, not when its animation is over.
    if (OnBombEnd) OnBombEnd(Ref<TherizinosaurusGame3_fruit>(this));
    _fruitState = FruitState::Sliced;
    const Ref<TrackEntry> blast =
        bombObj->GetComponent<SkeletonView>()->SetAnimation(TherizinosaurusConst::GAME3_BOMB_ANI_NAME_EXPLO, false);
    // Without an entry no completion would ever arrive, so the bomb goes back at once.
    if (!blast) return Hide();
    blast->onComplete.Listen(this, [this] {
        if (bombObj) bombObj->SetActive(false);
        Hide();
    });
}

void TherizinosaurusGame3_fruit::Update() {
    if (_isTutorialObject || _bCanSliced || !leftObj || !rightObj) return;
    // Both halves must be gone: at -120 and -90 the object stays in use. Hide empties the
    // references, so the next Update returns early.
    if (leftObj->Position().y < GONE_BELOW_Y && rightObj->Position().y < GONE_BELOW_Y) Hide();
}

void TherizinosaurusGame3_fruit::OnTriggerEnter(Ref<Collider> other) {
    if (_isTutorialObject || !_isUse || !_bCanSliced || other->object->Name() != "floor") return;
    Hide();
}

void TherizinosaurusGame3_fruit::Destructor() {
    _bDie = false;
    // A cut made the body kinematic, and a kinematic body would not answer the impulse of the next
    // launch.
    _rig->isKinematic = false;
    _rig->SetVelocity({0, 0});
    _rig->SetAngularVelocity(0);
    _fruitType = Kind::None;
    _fruitState = FruitState::None;
    _negatvieType = eTherizinoGame3_negatvieType::None;
    if (cPartsFadeOut) cPartsFadeOut.Stop();
    object->SetActive(false);
    object->SetLocalPosition({0, 0});
    object->SetLocalRotation(0);
    for (const Ref<SceneObject>& part : {curFruitObj, normalObj, bombObj})
        if (part) part->SetActive(false);
    if (_sliceEffectSkelAni) _sliceEffectSkelAni->object->SetActive(false);
    // _bCanSliced still tells here whether there was a cut, so it may be set back only after this
    // block.
    if (!_bCanSliced && leftObj && rightObj) {
        for (const Ref<SceneObject>& half : {leftObj, rightObj}) {
            // A fade still running would otherwise go on into the next use.
            for (const Ref<SceneObject>& picture : half->Children()) Tweens::Kill(TweenId(picture));
            Tweens::Kill(TweenId(half));
            half->SetActive(false);
            half->SetLocalPosition({0, 0});
            half->SetLocalRotation(0);
        }
    }
    rightObj = bombObj = curFruitObj = normalObj = leftObj = {};
    _bCanSliced = true;
}

// Some kinds share a name, such as APPLE and STRAWBERRY with "1". None and Length give an empty
// string, which the caller has to expect.
std::string TherizinosaurusGame3_fruit::GetEffectNameOrEmpty(Kind type) {
    switch (type) {
        case Kind::APPLE:
            return "1";
        case Kind::PEACH:
            return "2";
        case Kind::ORANGE:
            return "3";
        case Kind::GRAPE:
            return "4";
        case Kind::STRAWBERRY:
            return "1";
        case Kind::BANANA:
            return "5";
        case Kind::PINEAPPLE:
            return "5";
        case Kind::WATERMELON:
            return "6";
        default:
            return "";
    }
}
