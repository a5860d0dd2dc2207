#pragma once

#include "engine/graphics/Text.h"
#include "engine/ui/Slider.h"
#include "foundation/widgets/TovanButton.h"

/// Stands before whatever leaves the game: it names one of three coloured buttons, to be held for two seconds.
/// Activate its object to show it; it hides itself on success and on a tap beside it. See `module/parent-gate`.
class ParentGate : public Component {
public:
    enum class EColor { Yellow, Red, Green };

    /// In seconds of game time.
    static constexpr int PRESS_TIME = 2;

    Event<> onSuccess;
    /// Runs after a tap on the backdrop has closed the gate.
    Action onTouchBg;

    /// The button that the instruction names this time.
    Ref<SceneObject> TargetButton() const { return btns[static_cast<size_t>(_targetColor)]->object; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    std::string CheckFields() const override;

    void OnPress();
    Routine AddSliderValue();

    Ref<Text> text;
    /// By `EColor`.
    std::vector<Ref<Tovan::TovanButton>> btns;
    Ref<Slider> slider;
    EColor _targetColor = EColor::Yellow;

    COMPONENT(ParentGate, onSuccess, text, btns, slider)
};
