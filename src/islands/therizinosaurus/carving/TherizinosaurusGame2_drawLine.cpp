/*
 * Lets a finger trace a closed row of numbered dots around a centre. StartDrawLine colours the
 * dots and shows the handle at dot 0; from then on a press stores the pointer and Update passes
 * its position to Trace. Trace casts a ray from the centre through the finger, moves the handle to
 * the dots it accepts and has UpdateDot fill them in. The last dot clears _drawStart, which shuts
 * off further tracing, and raises OnFinishDraw.
 */
#include "islands/therizinosaurus/carving/TherizinosaurusGame2_drawLine.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteView.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "foundation/sound/SoundManager.h"
#include "islands/therizinosaurus/TherizinosaurusConst.h"

using namespace Tovan;
using namespace TovanUtilsQel;

namespace {

constexpr std::string_view DOT_PREFIX = "dot";

/// The number after the "_" of a dot's name; -1 if there is none.
int DotNumber(const std::string& name) {
    const size_t underscore = name.find('_');
    int16_t number = -1;
    if (underscore == std::string::npos) return -1;
    // from_chars leaves number alone when it finds no digits or a value too big for int16_t, so -1
    // stands; "dot_12" gives 12.
    std::from_chars(name.data() + underscore + 1, name.data() + name.size(), number);
    return number;
}

}  // namespace

void TherizinosaurusGame2_drawLine::Start() {
    eventDotShowEffectList.assign(eventDotObjs.size(), false);
    _dotColliders = _dotColliderRoot->GetComponentsInChildren<CircleCollider>();
    // The name carries the dot's index, which Trace reads back from whatever the ray hits. The
    // order of the colliders is therefore the order of tracing.
    for (size_t i = 0; i < _dotColliders.size(); ++i) _dotColliders[i]->object->SetName(fmt::format("dot_{}", i));
    _handle->onPressed.Listen(this, &TherizinosaurusGame2_drawLine::OnPressHandle);
    _handle->onReleased.Listen(this, &TherizinosaurusGame2_drawLine::OnReleaseHandle);
    _lineCollider->object->SetName(std::string(TherizinosaurusConst::GAME2_LINE_COLLIDER_NAME));
}

void TherizinosaurusGame2_drawLine::StartDrawLine(Color color) {
    _lineColor = color;
    for (const Ref<CircleCollider>& dot : _dotColliders)
        if (const Ref<SpriteView> picture = dot->object->GetComponent<SpriteView>()) picture->SetColor(color);
    _drawStart = true;
    _handle->object->SetActive(true);
    _handle->object->SetPosition(DotPosition(0));
    _guide->SetActive(true);
    ShowHandle(DotPosition(0));
}

void TherizinosaurusGame2_drawLine::ShowHandle(Vec2 position) {
    handleImageObj->SetPosition(position);
    handleImageObj->SetActive(true);
}

void TherizinosaurusGame2_drawLine::HideHandle() {
    handleImageObj->SetActive(false);
}

void TherizinosaurusGame2_drawLine::StopDrawLine() {
    _drawStart = false;
    _handle->object->SetActive(false);
}

void TherizinosaurusGame2_drawLine::FadeOutDrawLine(float duration) {
    QelUtils::FadeChildren(object, 0, duration);
}

void TherizinosaurusGame2_drawLine::OnPressHandle(const UserInputEventData& touch) {
    if (!_drawStart) return;
    OnStartDraw(Ref<TherizinosaurusGame2_drawLine>(this));
    _curPointer = touch.pointer;
    HideHandle();
}

void TherizinosaurusGame2_drawLine::OnReleaseHandle(const UserInputEventData& /*touch*/) {
    if (!_drawStart) return;
    // The hand waits at the next dot to reach, held to the last one: of 12 dots, after dot 4 it
    // shows at 5, and after dot 11 it stays at 11.
    ShowHandle(DotPosition(std::min(prevColIdx + 1, DotCount() - 1)));
    _curPointer = {};
    OnEndDraw(Ref<TherizinosaurusGame2_drawLine>(this));
}

// The result grows clockwise: right gives 270 turned into 90, down gives 180, and left gives 90
// turned into 270. Straight up comes out as 360, not 0, so a full round ends on the highest value.
float TherizinosaurusGame2_drawLine::CalculateAngle(Vec2 direction) {
    // The turn from straight up to the direction, anticlockwise in [0, 360), taken from 360.
    float turn = Degrees(std::atan2(-direction.x, direction.y));
    if (turn < 0) turn += 360;
    return 360 - turn;
}

void TherizinosaurusGame2_drawLine::Update() {
    if (isPlaySketchSound) {
        // Measures the pause since the sketch sound began; once it has passed,
        // PlaySketchSoundInInterval may play again.
        sketchSoundDeltaTime += Time::Delta();
        if (sketchSoundDeltaTime > SKETCH_SOUND_PAUSE) isPlaySketchSound = false;
    }
    if (_drawStart && _curPointer) Trace(PointerExtensionMethod::WrapPointer(_curPointer).worldPosition);
}

void TherizinosaurusGame2_drawLine::Trace(Vec2 finger) {
    if (_guide->IsActiveSelf()) {
        Tweens::Kill("hand");
        _guide->SetActive(false);
    }
    const Vec2 centre = Centre();
    // Without a direction there is nothing to normalize or to cast along.
    if (finger == centre) return;
    const Vec2 direction = glm::normalize(finger - centre);
    const float angle = CalculateAngle(direction);
    Log::Info("moveAngle :: {}", angle);
    // The angle has to pass the last accepted one, so moving the finger back anticlockwise doesn't
    // undo or repeat dots.
    if (angle <= movingAngle || !SafeDrawAngle(angle)) return;

    int running = 0;
    for (const RaycastHit& hit : Physics::RaycastAll(centre, direction)) {
        const std::string& name = hit.collider->object->Name();
        if (!name.starts_with(DOT_PREFIX)) continue;
        Log::Info("hit dot name :: {}", name);
        const int number = DotNumber(name);
        // One ray can cross several dots, and their numbers may not fall along the way: hits 3, 4,
        // 2 stop at the 2. A dot name without a number reads as -1 and stops it too.
        if (number < running) break;
        if (SafeDrawIndex(number)) {
            PlaySketchSoundInInterval();
            prevColIdx = number;
            movingAngle = angle;
            Log::Info("accRotateAngle :: {}", angle);
            _handle->object->SetPosition(hit.collider->object->Position());
            UpdateDot(number);
            // UpdateDot may have just filled the last dot and ended the drawing, so the remaining
            // hits no longer count.
            if (!_drawStart) return;
        }
        running = number;
    }
}

void TherizinosaurusGame2_drawLine::PlaySketchSoundInInterval() {
    if (isPlaySketchSound) return;
    sketchSoundDeltaTime = 0;
    isPlaySketchSound = true;
    SoundManager::instance()->PlayEffect(sketchClip);
}

void TherizinosaurusGame2_drawLine::UpdateDot(int number) {
    // Starts from dot 0 so that dots the finger skipped are filled as well: going from 3 straight
    // to 5 also shows 4.
    for (int i = 0; i <= number && i < DotCount(); ++i) {
        const Ref<SceneObject> dot = _dotColliders[i]->object;
        if (const Ref<SpriteView> picture = dot->GetComponent<SpriteView>()) picture->SetEnabled(true);
        for (size_t k = 0; k < eventDotObjs.size(); ++k) {
            // The flag at the same index as the event dot keeps its sparkle to a single time,
            // although this loop passes the dot again on later calls.
            if (eventDotObjs[k] != dot || eventDotShowEffectList[k]) continue;
            TovanEffect::instance()->ShowBling(dot->Position(), true, 100, 1, 0, 1);
            eventDotShowEffectList[k] = true;
        }
        if (i == DotCount() - 1) {
            // Cleared before the event, so listeners find the drawing already over.
            _drawStart = false;
            OnFinishDraw(Ref<TherizinosaurusGame2_drawLine>(this), dot->Position());
            Log::Info("draw end");
        }
    }
}
