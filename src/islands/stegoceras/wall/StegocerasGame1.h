#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "foundation/input/UserInput.h"
#include "islands/stegoceras/wall/StegocerasGame1Data.h"
#include "shell/stages/Minigame.h"

namespace TovanQel {
class StockWatchMbr;
}

namespace Tovan::Dino::Stegoceras {

class StegocerasGame1_bomb;
class StegocerasGame1_brick;
class StegocerasGame1_prisoner;
class StegocerasGame1_stego;

/// The first game of the island. Small friends hide behind a wall of stones; each tap on the wall sends the
/// Stegoceras charging at the spot, and each stone takes two hits. A bomb hops over the wall, and butted it cracks
/// every stone around it. Once no stone covers any friend the wall fades away and the friends run out.
class StegocerasGame1 : public Minigame {
public:
    Asset<StegocerasGame1Data> _gameData;
    Template<StegocerasGame1_brick> _brickPrf;
    /// Faded away at the end.
    Ref<SceneObject> _brickWall;
    /// Every object below each of these, not the root itself, gets a stone.
    std::vector<Ref<Transform>> _brickGenRoots;
    Ref<UserInput> _brickWallInput;
    /// A head-butt's hit area, moved to each tapped point.
    Ref<Collider> _hitCheckCollider;
    Ref<StegocerasGame1_stego> _stego;
    /// Groups of friends; one is drawn for each game.
    std::vector<Ref<SceneObject>> prisoners;
    /// Its children "0", "1", ... are the hiding spots.
    Ref<Transform> _hiddenSpot;
    /// Its child i is where the friend hidden at spot "i" runs to.
    Ref<Transform> _endMoveSpot;
    Ref<StegocerasGame1_bomb> _bomb;
    /// The bomb hops from each to the next, round and round.
    std::vector<Ref<Collider>> _bombGenAreas;
    /// A head-butt cracks only the first stone that it meets.
    bool _bCrashBrickOnlyOne = false;
    /// Answers a touch beside the wall.
    Ref<UserInput> bg;
    /// The idle hint's tapping finger, put on a stone before a hidden friend.
    Ref<SceneObject> hand;

    void OnTouchBrickWall(const UserInputEventData& touch);
    void OnTouchOutBrickWall(const UserInputEventData& touch);
    void OnBombExplo(const UserInputEventData& touch);
    void OnReleaseExplo();

    bool IsPlaying() const { return _gameStart; }
    bool IsHeadButt() const { return _isHeadButt; }
    const std::vector<Ref<StegocerasGame1_brick>>& Bricks() const { return _brickList; }
    const std::vector<Ref<StegocerasGame1_prisoner>>& Prisoners() const { return _prisoners; }
    int Hops() const { return _numOfBombGen; }
    float NextHopSeconds() const { return _ranBombGenInterval; }
    /// The stones that still cover a friend.
    std::vector<Ref<StegocerasGame1_brick>> CoveringBricks() const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void ShowIdleHint() override;

    void MakeWall();
    void HidePrisoners();
    void DrawHopInterval();
    void JumpBomb();
    Vec2 PointIn(Ref<Collider> area) const;
    Routine CheckColBrick(Ref<Collider> collider, bool isOnlyOneCol, bool isByBomob);
    bool CheckVisiablePrisoner() const;
    void EndHint();
    Routine EndGame();

    std::vector<Ref<StegocerasGame1_prisoner>> _prisoners;
    Ref<TovanQel::StockWatchMbr> _stockWatch;
    std::vector<Ref<StegocerasGame1_brick>> _brickList;
    bool _gameStart = false;
    /// Stone hits so far.
    int _touchCnt = 0;
    /// A charge is under way, from the tap to the end of the return.
    bool _isHeadButt = false;
    int _numOfBombGen = 0;
    float _ranBombGenInterval = 0;

    COMPONENT(StegocerasGame1, _gameData, _brickPrf, _brickWall, _brickGenRoots, _brickWallInput, _hitCheckCollider,
              _stego, prisoners, _hiddenSpot, _endMoveSpot, _bomb, _bombGenAreas, _bCrashBrickOnlyOne, bg, hand)
};

}  // namespace Tovan::Dino::Stegoceras
