#pragma once

#include <array>

#include "foundation/input/UserInput.h"
#include "islands/mussaurus/MussaurusConst.h"
#include "islands/mussaurus/maze/MazeKinds.h"
#include "islands/mussaurus/maze/MussaurusGame2Data.h"
#include "shell/stages/Minigame.h"
#include "shell/stages/TouchLock.h"

namespace Tovan::Dino::Mussaurus {

class MussaurusGame2_item;
class MussaurusGame2_mus;

/// The second game of the island: the Mussaurus walks a maze of five rows and eleven columns, from the top left to
/// the exit at the bottom right, eating the vegetables on its way. Meat is a wall that it bumps into. The child drags
/// from it the way to go, or taps a cell in an open line from it. The maze is wider than the screen and scrolls.
class MussaurusGame2 : public Minigame {
public:
    using Maze = std::array<std::array<int, MussaurusConst::MAZE_WIDTH>, MussaurusConst::MAZE_HEIGHT>;
    /// The five mazes, by code. Each starts with a footprint at the top left and has the exit at the bottom right.
    static const std::array<Maze, MussaurusConst::NUM_OF_MAZE> _mapDatas;

    Asset<MussaurusGame2Data> _gameData;
    /// Under the maze: a touch that meets no cell gets a mark.
    Ref<UserInput> _bgUserInput;
    /// Takes every press while input is refused.
    Ref<TouchLock> _bgLockUserInput;
    Ref<MussaurusGame2_mus> mus;
    /// What scrolls, with the cells and the Mussaurus on it.
    Ref<Transform> _maze;
    /// A row of spots for each row of the maze.
    Ref<Transform> _mazeRoot;
    Ref<TouchLock> touchLockImg;
    /// Their distance is the reach of a tap.
    Ref<Transform> startPos;
    Ref<Transform> endPos;
    /// A cell that lands left of this marker's origin is out of reach.
    Ref<Transform> localPos;
    /// Taps a cell to go to while the idle hint shows.
    Ref<SceneObject> hintHand;

    /// A tap on a cell.
    void OnMove(Ref<MussaurusGame2_item> item);
    /// A drag from the Mussaurus, let go at `releasePos`.
    void OnDragMove(Ref<MussaurusGame2_mus> mover, Vec2 releasePos);

    /// The open cells in the four straight lines from a cell, up to the first meat.
    std::vector<Ref<MussaurusGame2_item>> GetMovableItemList(int column, int row) const;
    Ref<MussaurusGame2_item> GetItem(int column, int row) const;
    /// Column and row of the Mussaurus.
    Vec2 CurCoord() const { return curCoord; }
    int MazeIndex() const { return _mazeIndex; }
    bool IsPlaying() const { return _gameStart; }
    bool IsHinting() const { return static_cast<bool>(cShowHint); }
    const std::vector<Ref<MussaurusGame2_item>>& Items() const { return _mazeItemList; }

private:
    void Awake() override;
    void Start() override;

    void InitMaze();
    void StartStep(Ref<MussaurusGame2_item> target, bool isHorizontal, const std::string& dir);
    void Turn(const std::string& dir);
    Ref<MussaurusGame2_item> GetNextMoveItem(Ref<MussaurusGame2_item> item, int column, int row) const;
    Ref<MussaurusGame2_item> GetItemInPosOrNull(Vec2 position) const;
    void OnMoveEnd(Ref<MussaurusGame2_mus> mover, Ref<MussaurusGame2_item> item, Action continuation);
    void OnEat(Ref<MussaurusGame2_mus> mover, Ref<MussaurusGame2_item> item);
    void OnDefeat(Ref<MussaurusGame2_mus> mover);
    /// A touch that counts ends the hint and starts the idle watch anew.
    void OnTouched();
    void ShowIdleHint() override;
    Routine CShowHint();
    void UnShowHint();
    void EndGame();
    Routine Ending();

    bool _gameStart = false;
    int _mazeIndex = 0;
    std::vector<Ref<MussaurusGame2_item>> _mazeItemList;
    Vec2 curCoord{0};
    Vec2 prevCoord{0};
    /// The maze shows its left part.
    bool bgLeft = true;
    RoutineHandle cShowHint;
    int numOfTotalGreenFood = 0;
    int curEatGreenFood = 0;
    float movableDistance = 0;

    COMPONENT(MussaurusGame2, _gameData, _bgUserInput, _bgLockUserInput, mus, _maze, _mazeRoot, touchLockImg, startPos,
              endPos, localPos, hintHand)
};

}  // namespace Tovan::Dino::Mussaurus
