#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

/// One line of the chart tool's grid: a click on a cell places a marker of the character chosen in the dropdown
/// "CharacterList", and a click on a marker takes it away.
class LineInfo : public Component {
public:
    /// The dropdown's name in the scene.
    static constexpr char CHARACTER_LIST[] = "CharacterList";

    /// The most markers that a cell takes: as many as there are characters.
    int iMaxCharacterList = 2;

    /// `btn` is the cell's own button.
    void OnClickCell(Ref<Button> btn);
    /// `btn` is the marker's own button.
    void OnClickCharacter(Ref<Button> btn);
    /// The dropdown of that name, if the scene has one.
    static Ref<Dropdown> FindCharacterList();

    void Start() override;

private:
    /// Stacks a cell's markers from its bottom up.
    static void StackMarkers(Ref<SceneObject> cell);

    Ref<Dropdown> _characterDropDown;

    COMPONENT(LineInfo, iMaxCharacterList, OnClickCell, OnClickCharacter)
};
