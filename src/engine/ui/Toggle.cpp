/*
 * Keeps a toggle's state, its mark and its group's list in step. Toggles enlist with their group
 * while enabled, and switching one on switches off the one found on.
 */
#include "engine/ui/Toggle.h"

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    // Looked up before `_isOn` changes, or the group could return this very toggle.
    const Ref<Toggle> rival = isOn && group && IsActiveAndEnabled() ? group->ActiveToggle() : nullptr;
    _isOn = isOn;
    ShowMark();
    if (rival) rival->SetIsOn(false);
    onValueChanged(isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (!group) return;
    // Done before enlisting, so the newcomer gives way to the toggle already on.
    if (group->ActiveToggle()) SetIsOn(false);
    group->_toggles.emplace_back(this);
}

void Toggle::OnDisable() {
    if (group) std::erase(group->_toggles, Ref(this));
}

void Toggle::OnPointerClick(const PointerEventData&) {
    const bool mustStayOn = _isOn && group && !group->allowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetIsOn(!_isOn);
}

void Toggle::ShowMark() {
    if (graphic) graphic->SetEnabled(_isOn);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : _toggles) {
        if (toggle && toggle->IsOn()) return toggle;
    }
    return {};
}
