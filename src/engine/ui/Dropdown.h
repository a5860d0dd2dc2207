#pragma once

#include "engine/graphics/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

/// One choice of a `Dropdown`: a text and a picture beside it.
struct DropdownOption {
    std::string text;
    Asset<Sprite> image;

    RECORD(DropdownOption, text, image)
};

/// A caption that shows the chosen option's text and picture, and opens a list of all options when clicked. A click
/// on an option chooses it and closes the list; a click on the caption closes it too.
class Dropdown : public Selectable {
public:
    Ref<Text> captionText;
    Ref<Image> captionImage;
    /// The list, inactive while closed. It holds `item`, which is copied once for each option, downwards from where
    /// it stands: the copy's first text shows the option's text, its child "image" the picture, and its button
    /// chooses it.
    Ref<SceneObject> list;
    Ref<SceneObject> item;
    std::vector<DropdownOption> options;
    /// Raised with the index when a click or `SetValue` chooses another option.
    Event<int> onValueChanged;

    /// The chosen option's index; −1 while there are no options.
    int Value() const { return options.empty() ? -1 : std::clamp(_value, 0, int(options.size()) - 1); }
    /// Clamped to the options.
    void SetValue(int index);
    /// Shows the chosen option in the caption, after the options have been changed.
    void RefreshShownValue();
    bool IsExpanded() const { return list && list->IsActiveSelf(); }
    void Show();
    void Hide();

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& pointer) override;

private:
    void ShowItem(int index);

    std::vector<Ref<SceneObject>> _shownItems;
    int _value = 0;

    COMPONENT(Dropdown, captionText, captionImage, list, item, options, onValueChanged, _value, SetValue, Show, Hide)
};
