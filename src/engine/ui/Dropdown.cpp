/*
 * Keeps the chosen index, shows that option in the caption and fills the list with copies of
 * `item` while it is open. Show() makes the copies and Hide() destroys them, so options changed
 * meanwhile appear at the next opening.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

void Dropdown::SetValue(int index) {
    const int chosen = options.empty() ? 0 : std::clamp(index, 0, int(options.size()) - 1);
    // Choosing the same option raises no event, but the caption is still refreshed.
    if (chosen == _value) return RefreshShownValue();
    _value = chosen;
    RefreshShownValue();
    // Raised last, so that listeners find the new value and caption in place.
    onValueChanged(chosen);
}

void Dropdown::RefreshShownValue() {
    const int value = Value();
    const DropdownOption shown = value < 0 ? DropdownOption{} : options[value];
    if (captionText) captionText->SetText(shown.text);
    if (captionImage) {
        captionImage->sprite = shown.image;
        captionImage->SetEnabled(bool(shown.image));
    }
}

void Dropdown::Show() {
    if (!list || !item || IsExpanded()) return;
    // The pattern itself stays hidden; ShowItem() switches each copy on once it is filled.
    item->SetActive(false);
    list->SetActive(true);
    for (int i = 0; i < int(options.size()); ++i) ShowItem(i);
}

void Dropdown::Hide() {
    for (const Ref<SceneObject>& shown : _shownItems) {
        // A copy may have been destroyed by other means since it was made.
        if (shown) shown->Destroy();
    }
    _shownItems.clear();
    if (list) list->SetActive(false);
}

void Dropdown::Start() {
    if (list) list->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    IsExpanded() ? Hide() : Show();
}

void Dropdown::ShowItem(int index) {
    // Height times world scale: an item 40 high at scale 0.5 gives a step of 20, so the third copy
    // stands 40 below the pattern.
    const float step = RectTransform::Of(item)->Size().y * item->WorldScale().y;
    const Ref<SceneObject> shown = Instantiate(item, item->Parent(), item->Position() - Vec2(0, step * index));
    shown->SetName(options[index].text);
    if (const Ref<Text> label = shown->GetComponentInChildren<Text>(true)) label->SetText(options[index].text);
    if (const Ref<SceneObject> picture = shown->Find("image")) {
        if (const Ref<Image> image = picture->GetComponent<Image>()) image->sprite = options[index].image;
    }
    if (const Ref<Button> button = shown->GetComponent<Button>()) {
        button->onClick.Listen(this, [this, index] {
            SetValue(index);
            Hide();
        });
    }
    shown->SetActive(true);
    _shownItems.push_back(shown);
}
