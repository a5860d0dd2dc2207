#pragma once

#include "foundation/input/UserInput.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1Data.h"

/// A hurt place on the dinosaur. Its children are, by index, the wound, the thorn in it and the ointment, which
/// starts clear and small. Tubalo stands at one spot to pull the thorn and at another to dress the wound.
class TherizinosaurusGame1_part : public Component {
public:
    static constexpr int WOUND = 0, THORN = 1, OINTMENT = 2;

    Asset<TherizinosaurusGame1Data> _gameData;
    Ref<UserInput> _userInput;
    Ref<Transform> _characterPickUpGenTr;
    Ref<Transform> _characterOnitmentGenTr;
    /// Raised on every release, after `OnTouchWound`.
    Event<Ref<TherizinosaurusGame1_part>> OnDragThorn;
    /// Raised on every release.
    Event<Ref<TherizinosaurusGame1_part>> OnTouchWound;

    bool IsEmptyThorn = false;
    bool IsUseOintment = false;

    /// Turns its touch on or off. The handlers are added once, however often it is turned on.
    void ActivePart();
    void InactivePart();
    /// The thorn rises out and fades.
    void PickUpThorn();
    /// The wound fades and the ointment grows in its place.
    void PlayOintment();

    void OnPressPart(const UserInputEventData& touch);
    void OnReleaseParts(const UserInputEventData& touch);

    Vec2 CharacterPickUpPos() const { return _characterPickUpGenTr->Position(); }
    Vec2 CharacterOnitmentPos() const { return _characterOnitmentGenTr->Position(); }

private:
    // Nothing reads these.
    Vec2 dragStartPos{0};
    Vec2 dragEndPos{0};

    COMPONENT(TherizinosaurusGame1_part, _gameData, _userInput, _characterPickUpGenTr, _characterOnitmentGenTr,
              ActivePart, InactivePart)
};
