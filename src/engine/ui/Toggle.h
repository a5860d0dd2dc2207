#pragma once

#include "engine/ui/Selectable.h"

class ToggleGroup;

/// A switch that a click turns over.
class Toggle : public Selectable {
public:
    /// The check mark: enabled while the toggle is on.
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    /// Also raised by `SetIsOn`.
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);

    void Awake() override { ShowMark(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& pointer) override;

private:
    void ShowMark();

    bool _isOn = false;

    COMPONENT(Toggle, graphic, group, onValueChanged, _isOn, SetIsOn)
};

/// Keeps at most one of the enabled toggles that name it on.
class ToggleGroup : public Component {
public:
    /// A click may switch off the toggle that is on, which leaves none.
    bool allowSwitchOff = false;

    /// The one that is on, if any.
    Ref<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _toggles;

    COMPONENT(ToggleGroup, allowSwitchOff)
};
