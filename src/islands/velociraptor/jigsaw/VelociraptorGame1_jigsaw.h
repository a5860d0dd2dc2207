#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Image.h"
#include "islands/velociraptor/jigsaw/VelociraptorGame1_piece.h"

/// One board of the jigsaw with its strip of pieces. Its pieces lie under `_pieceRoot`, named "0" to n − 1, and
/// move into the strip in a random order; each slot on the board is a collider named like the movable part of its
/// piece, with a sprite that shows once the piece is in. The Velociraptor stands behind the board and is revealed
/// when the last piece is in.
class VelociraptorGame1_jigsaw : public Component {
public:
    /// The strip: its cells, in order, and where the pieces lie once placed.
    Ref<SceneObject> _contents;
    /// The strip lays its pieces out in rows of this many cells, from the top left, as they are added.
    int _columns = 2;
    Vec2 _cellSize{200};
    Ref<SceneObject> _pieceRoot;
    Ref<Image> _viewPortImg;
    std::vector<Ref<Collider>> _lineColiders;
    /// Faded away at the end.
    Ref<SceneObject> _jigsawBoardObj;
    Ref<SceneObject> _pieceScrollObj;
    Ref<SkeletonView> _raptorSkleAni;
    /// Slides aside at the end, carrying the Velociraptor.
    Ref<SceneObject> bgTr;
    Asset<AudioClip> endingClip;
    Asset<AudioClip> endingClipEn;
    Asset<AudioClip> wrongClip;

    /// When the end begins, and when it is over.
    Callback<Ref<VelociraptorGame1_jigsaw>> OnEndJigsaw;
    Callback<Ref<VelociraptorGame1_jigsaw>> OnFinish;

    /// The pulses of the hint run.
    bool IsPlayWaveEffect = false;
    /// Still in the strip, in strip order.
    const std::vector<Ref<VelociraptorGame1_piece>>& PieceList() const { return _pieceList; }

    void StartGame() { SetContentsPiece(); }
    void SetContentsPiece();
    void OnPressMovablePiece(Ref<VelociraptorGame1_piece> piece);
    void OnReleaseMovablePiece(Ref<VelociraptorGame1_piece> piece, Ref<Collider> collider, bool& isMatched);
    void OnSuccessPiece(Ref<VelociraptorGame1_piece> piece);
    /// The slot of the piece's name.
    Ref<Collider> SlotOf(Ref<VelociraptorGame1_piece> piece) const;
    void OnFail(Ref<VelociraptorGame1_piece> piece);
    void ShowMatchedPieceEffect(Ref<Collider> slot);
    Routine EndJigsaw();
    /// Pulses the strip's pieces one after another until stopped.
    Routine CWavePiece();
    void StopWavePiece();
    void PlayWaveEffect();
    void StopWaveEffect();
    /// Lets presses through the strip's viewport while the mouse is over a piece.
    void CheckMouseInPiece();

    /// Starts the hint unless it runs.
    void StartWavePiece();

private:
    std::vector<Ref<VelociraptorGame1_piece>> _pieceList;
    RoutineHandle _cWavePiece;
    bool _isEnding = false;

    // Nothing reads this.
    Ref<SceneObject> _movablePieceRoot;

    COMPONENT(VelociraptorGame1_jigsaw, _contents, _columns, _cellSize, _pieceRoot, _movablePieceRoot, _viewPortImg,
              _lineColiders, _jigsawBoardObj, _pieceScrollObj, _raptorSkleAni, bgTr, endingClip, endingClipEn,
              wrongClip)
};
