#pragma once

#include "foundation/input/UserInput.h"
#include "islands/velociraptor/jigsaw/VelociraptorGame1Data.h"
#include "islands/velociraptor/jigsaw/VelociraptorGame1_jigsaw.h"
#include "shell/stages/Minigame.h"

/// The first game of the island: a jigsaw of the Velociraptor's world. One of the boards is drawn; its pieces lie
/// tilted in a strip beside it, and each dragged onto its own place snaps in. The full picture gives way to the
/// Velociraptor itself. A child who stops dragging sees the strip's pieces pulse one after another.
class VelociraptorGame1 : public Minigame {
public:
    Asset<VelociraptorGame1Data> _gameData;
    /// The other boards stay as they are.
    std::vector<Ref<VelociraptorGame1_jigsaw>> _jigsaws;
    /// A pressed finger that carries the first piece of the strip to its place, again and again, in the hint.
    Ref<SceneObject> dragHint;
    /// The clearing behind the board, which answers a touch that meets no piece.
    Ref<UserInput> bgInput;

    void SetRandomJigsaw();
    void OnJigsawDragStart();
    void OnJigsawDragEnd();

    Ref<VelociraptorGame1_jigsaw> CurrentJigsaw() const { return _curJigsawGame; }
    /// From the narration until the last piece is in.
    bool IsPlaying() const { return _gameStart && !_curJigsawGame->PieceList().empty(); }

private:
    void Start() override;
    void BeginPlay() { _gameStart = true; }
    /// The strip's pieces pulse one after another, and Ottu says what to do.
    void ShowIdleHint() override;
    void HideDragHint();

    Ref<VelociraptorGame1_jigsaw> _curJigsawGame;
    bool _gameStart = false;

    COMPONENT(VelociraptorGame1, _gameData, _jigsaws, dragHint, bgInput, SetRandomJigsaw)
};
