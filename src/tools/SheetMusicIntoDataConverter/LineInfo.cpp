/*
 * Fills and empties the cells of a chart grid with markers. A click on a cell copies the
 * dropdown's current caption and picture into a new child object, whose own button later removes
 * it. Both ways end in restacking, so a cell's markers stay packed from the bottom.
 */
#include "tools/SheetMusicIntoDataConverter/LineInfo.h"

#include "engine/scene/World.h"

Ref<Dropdown> LineInfo::FindCharacterList() {
    for (const Ref<Dropdown>& dropdown : World::FindComponents<Dropdown>(true)) {
        if (dropdown->object->Name() == CHARACTER_LIST) return dropdown;
    }
    return {};
}

void LineInfo::Start() {
    _characterDropDown = FindCharacterList();
    if (_characterDropDown) iMaxCharacterList = int(_characterDropDown->options.size());
}

void LineInfo::OnClickCell(Ref<Button> btn) {
    const Ref<SceneObject> cell = btn->object;
    int markers = 0;
    // A destroyed marker can still be listed as a child, so only those not doomed count towards
    // the limit.
    for (const Ref<SceneObject>& child : cell->Children()) markers += child->IsDoomed() ? 0 : 1;
    if (markers >= iMaxCharacterList || !_characterDropDown || _characterDropDown->Value() < 0) return;

    // The object's name carries the character: the export reads it back as the note's text.
    const Ref<SceneObject> marker =
        SceneObject::Create(_characterDropDown->captionText ? _characterDropDown->captionText->text : "", cell);
    const Ref<Image> image = marker->AddComponent<Image>();
    if (_characterDropDown->captionImage) image->sprite = _characterDropDown->captionImage->sprite;
    if (const Ref<Image> face = cell->GetComponent<Image>()) image->order = face->order + 1;
    const float width = RectTransform::Of(cell)->Size().x;
    RectTransform::Of(marker)->SetSize({width, width});
    const Ref<Button> button = marker->AddComponent<Button>();
    button->onClick.Listen(this, [this, button] { OnClickCharacter(button); });
    StackMarkers(cell);
}

void LineInfo::OnClickCharacter(Ref<Button> btn) {
    const Ref<SceneObject> cell = btn->object->Parent();
    btn->object->Destroy();
    // The removed marker is doomed by now and skipped, so those above it move down.
    if (cell) StackMarkers(cell);
}

void LineInfo::StackMarkers(Ref<SceneObject> cell) {
    const Rect rect = RectTransform::Of(cell)->LocalRect();
    // Two markers of side 20 in a cell from y −20 to 20 get their centres at −10 and 10.
    float bottom = rect.min.y;
    for (const Ref<SceneObject>& marker : cell->Children()) {
        if (marker->IsDoomed()) continue;
        const float side = RectTransform::Of(marker)->Size().y;
        marker->SetLocalPosition({rect.Center().x, bottom + side / 2});
        bottom += side;
    }
}
