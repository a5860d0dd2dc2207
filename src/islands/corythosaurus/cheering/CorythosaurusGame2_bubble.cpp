#include "islands/corythosaurus/cheering/CorythosaurusGame2_bubble.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Animate.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "islands/corythosaurus/cheering/CorythosaurusGame2Data.h"

using namespace Tovan;

namespace {

constexpr const char* BURST = "burst";
/// Where a shown bubble may rise, in x.
constexpr float LEFTMOST = 150;
constexpr float RIGHTMOST = 1130;
/// Units per second, whatever the tuning says, so that no motion lasts for ever.
constexpr float MIN_SPEED = 1;

}  // namespace

void CorythosaurusGame2_bubble::Awake() {
    _userInput->onPressed.Listen(this, &CorythosaurusGame2_bubble::OnTouchBubble);
}

void CorythosaurusGame2_bubble::Start() {
    Log::Info("called start");
}

void CorythosaurusGame2_bubble::Init() {
    object->SetActive(false);
}

void CorythosaurusGame2_bubble::Show() {
    const CorythosaurusGame2Data& data = *_gameData;
    _isUse = true;
    object->SetActive(true);
    _userInput->object->GetComponent<Collider>()->SetEnabled(true);
    _curItemTypeObj = _itemTypeRoot->Child(Random::Range(0, _itemTypeRoot->ChildCount()));
    _curItemTypeObj->SetActive(true);
    object->SetPosition({Random::Range(LEFTMOST, RIGHTMOST), START_Y});
    const float tilt = data.BubbleRanAngleZDeviation();
    object->SetLocalRotation(Random::Range(-tilt, tilt));
    object->SetLocalScale(Vec2(Random::Range(data.BubbleScaleMin(), data.BubbleScaleMax())));

    const float sway = data.BubbleShakeMoveEndX() + Random::Range(0.f, data.BubbleShakeMoveEndXDevication());
    const float swaySpeed =
        std::max(data.BubbleShakeSpeed() + Random::Range(0.f, data.BubbleShakeSpeedDevication()), MIN_SPEED);
    _sway = Animate(_shakeTarget).LocalX(sway).Over(sway / swaySpeed).Loops(Tween::FOREVER, LoopType::Yoyo);
    const float riseSpeed =
        std::max(data.BubbleMoveSpeed() + Random::Range(0.f, data.BubbleMoveSpeedDeviation()), MIN_SPEED);
    _rise = Animate(_moveTarget).LocalY(RISE).Over(RISE / riseSpeed).OnComplete(this, [this] { Hide(); });
}

void CorythosaurusGame2_bubble::Hide() {
    // A bubble that is shown again starts clean.
    StopMoving();
    object->SetLocalPosition({0, 0});
    object->SetLocalRotation(0);
    _moveTarget->SetLocalPosition({0, 0});
    _shakeTarget->SetLocalPosition({0, 0});
    for (int i = 0; i < _itemTypeRoot->ChildCount(); ++i) _itemTypeRoot->Child(i)->SetActive(false);
    _bubbleAnim->SetBool(BURST, false);
    _isUse = false;
}

void CorythosaurusGame2_bubble::StopMoving() {
    _sway.Kill();
    _rise.Kill();
    _swell.Kill();
    _emptying.Stop();
}

void CorythosaurusGame2_bubble::OnTouchBubble(const UserInputEventData& touch) {
    if (_die) return;
    Log::Info("touch");
    OnTouch(this);
    TovanEffect::instance()->ShowBling(PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition, true, 100, 1,
                                       0, 1);
    _userInput->object->GetComponent<Collider>()->SetEnabled(false);
    _bubbleAnim->SetBool(BURST, true);
    _swell = Animate(object).Scale(_gameData->BubbleTouchEndScaleValue()).Over(BURST_SECONDS);
    _emptying = StartRoutine(EmptyAfterBurst());
}

Routine CorythosaurusGame2_bubble::EmptyAfterBurst() {
    co_await Seconds(BURST_SECONDS);
    if (_curItemTypeObj) _curItemTypeObj->SetActive(false);
}
