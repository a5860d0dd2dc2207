/*
 * Runs a hold-to-confirm check. Each activation draws a colour, writes it into the instruction and
 * empties the slider. A press near the named button starts a routine that fills the slider frame
 * by frame, and a release stops the routine and empties the slider again. A full slider raises
 * `onSuccess` and hides the object.
 */
#include "module/privacy/ParentGate.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/util/Util.h"
#include "module/privacy/DarkBG.h"

using namespace Tovan;

namespace {

/// How far from a button's middle a press still counts.
constexpr float BUTTON_RADIUS = 50;

struct ColorName {
    const char* code;
    const char* korean;
    const char* english;
};

/// By `EColor`.
constexpr std::array<ColorName, 3> COLOR_NAMES = {{
    {"FFD300", "노란색", "Yellow"},
    {"FF2841", "빨간색", "Red"},
    {"6DAF1A", "초록색", "Green"},
}};

std::string Instruction(const ColorName& color, bool isKorean) {
    const std::string name = fmt::format("<color=#{}>{}</color>", color.code, isKorean ? color.korean : color.english);
    if (isKorean)
        return fmt::format("부모님 확인을 위해서\n{} 버튼을 {}초간 눌러주세요.", name, ParentGate::PRESS_TIME);
    return fmt::format("Press the {} Button for\n{} seconds to disable Kids Lock.", name, ParentGate::PRESS_TIME);
}

}  // namespace

std::string ParentGate::CheckFields() const {
    // The drawn colour indexes both `COLOR_NAMES` and `btns`, so their sizes must agree.
    return btns.size() == COLOR_NAMES.size() ? "" : "btns needs a yellow, a red and a green button";
}

void ParentGate::Awake() {
    GetComponent<DarkBG>()->onClicked.Listen(this, [this] {
        object->SetActive(false);
        onTouchBg();
    });
}

void ParentGate::OnEnable() {
    slider->maxValue = PRESS_TIME;
    slider->SetValue(0);
    const int drawn = Random::Range(0, static_cast<int>(COLOR_NAMES.size()));
    _targetColor = static_cast<EColor>(drawn);
    text->SetText(Instruction(COLOR_NAMES[drawn], Util::instance()->isKorean()));
}

void ParentGate::Update() {
    if (Input::PointerWentDown()) {
        OnPress();
    } else if (Input::PointerWentUp()) {
        // The hold has to be unbroken: 1.5 seconds, a release and another second do not add up to
        // a pass.
        StopAllRoutines();
        slider->SetValue(0);
    }
}

void ParentGate::OnPress() {
    const Vec2 touch = Util::instance()->GetTouchPosition();
    Log::Info("2");
    Log::Info("({}, {})", touch.x, touch.y);
    // Tested once, at the press; a distance of exactly 50 still counts.
    if (glm::distance(touch, TargetButton()->Position()) > BUTTON_RADIUS) return;
    Log::Info("3");
    StartRoutine(AddSliderValue());
}

Routine ParentGate::AddSliderValue() {
    while (slider->Value() < PRESS_TIME) {
        Log::Info("{}", slider->Value());
        // Adds time, not a fixed step, so the hold lasts equally long at any frame rate: at 0.02
        // seconds a frame it takes about 100 frames.
        slider->SetValue(slider->Value() + Time::Delta());
        co_await NextFrame();
    }
    onSuccess();
    object->SetActive(false);
}
