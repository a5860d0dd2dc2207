/*
 * Runs one round of a maze on a grid of cells: it builds the cells from a random map, turns drags
 * and taps into single steps, scrolls the maze and ends the round at the exit. Both kinds of input
 * go through StartStep, which changes curCoord at once and hands the target cell to the walker.
 * The walker answers by events, which land in OnEat, OnMoveEnd, OnDefeat or EndGame. Input counts
 * only while _gameStart is set and the walker's IsMove is clear, so each new outcome of a step
 * must either clear IsMove or end the game.
 */
#include "islands/mussaurus/maze/MussaurusGame2.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/UserInputController.h"
#include "foundation/util/Util.h"
#include "islands/mussaurus/maze/MussaurusGame2_item.h"
#include "islands/mussaurus/maze/MussaurusGame2_mus.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Mussaurus {

namespace {

using Kind = EMussaurusGame2_itemType;

constexpr int LAST_COLUMN = MussaurusConst::MAZE_WIDTH - 1;
constexpr int LAST_ROW = MussaurusConst::MAZE_HEIGHT - 1;
/// A shorter drag up or down does nothing.
constexpr float LEAST_VERTICAL_DRAG = 50;
// The smallest local x, read from the localPos marker, at which a drag may still choose a cell.
constexpr float LEAST_LOCAL_X = 20;

/// Arriving on the first column scrolls the maze to the second position, the other back to the first.
constexpr int SCROLL_RIGHT_COLUMN = 6;
// Column 5 lies between the two triggers, so walking to and fro between 5 and 6 does not scroll
// the maze each time: once moved at column 6, it returns only on an arrival at column 4.
constexpr int SCROLL_LEFT_COLUMN = 4;
constexpr float MAZE_LEFT_X = 1083;
constexpr float MAZE_RIGHT_X = 193;
constexpr float SCROLL_SECONDS = 1;

}  // namespace

// clang-format off
const std::array<MussaurusGame2::Maze, MussaurusConst::NUM_OF_MAZE> MussaurusGame2::_mapDatas = {{
    {{{4, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1},
      {1, 1, 1, 0, 0, 0, 1, 0, 1, 0, 5},
      {1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1},
      {1, 0, 1, 0, 1, 0, 0, 0, 1, 1, 1},
      {5, 1, 1, 1, 1, 0, 0, 0, 0, 0, 3}}},
    {{{4, 1, 5, 1, 1, 1, 1, 0, 0, 0, 0},
      {1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1},
      {0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 1},
      {0, 1, 0, 1, 1, 0, 0, 5, 0, 0, 1},
      {0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 3}}},
    {{{4, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0},
      {1, 1, 5, 1, 1, 1, 0, 1, 0, 0, 0},
      {1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 5},
      {1, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1},
      {0, 1, 1, 1, 1, 5, 0, 0, 1, 1, 3}}},
    {{{4, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0},
      {1, 1, 1, 5, 1, 1, 0, 1, 1, 0, 0},
      {0, 1, 1, 0, 0, 1, 0, 1, 1, 1, 0},
      {0, 0, 1, 1, 0, 1, 0, 1, 0, 1, 1},
      {0, 0, 0, 1, 1, 1, 0, 5, 1, 1, 3}}},
    {{{4, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0},
      {0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0},
      {0, 1, 1, 5, 1, 1, 1, 1, 1, 1, 0},
      {0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1},
      {0, 1, 1, 1, 1, 0, 5, 0, 0, 0, 3}}},
}};
// clang-format on

void MussaurusGame2::Awake() {
    // OnMove lets a step through only below this distance; a cell exactly this far away is
    // refused.
    movableDistance = glm::distance(startPos->Position(), endPos->Position());
}

void MussaurusGame2::Start() {
    mus->OnDragEnd.Listen(this, &MussaurusGame2::OnDragMove);
    mus->OnEatEnd.Listen(this, &MussaurusGame2::OnEat);
    mus->OnMoveEnd.Listen(this, &MussaurusGame2::OnMoveEnd);
    mus->OnDefeatEnd.Listen(this, &MussaurusGame2::OnDefeat);
    mus->OnEndGame.Listen(this, &MussaurusGame2::EndGame);
    _bgUserInput->onPressed.Listen(this, [this](const UserInputEventData& touch) {
        if (_gameStart && !GetItemInPosOrNull(PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition)) {
            ShowTapMark(touch);
        }
    });
    // Presses stay blocked until the opening's step, which sets _gameStart and unlocks in one go.
    _bgLockUserInput->Lock();
    // The cells must exist before GetItem is called below, since at() throws on an empty list.
    InitMaze();
    mus->SetInitColItem(GetItem(0, 0));
    const float playAt = _gameData->gameStartDelay;
    Open({.steps = {{playAt,
                     {this,
                      [this] {
                          _gameStart = true;
                          _bgLockUserInput->Unlock();
                      }}}},
          .lines = {{.key = "narr_intro", .at = playAt}},
          .idle = {{.at = playAt, .seconds = _gameData->noTouchDuration}}});
}

void MussaurusGame2::InitMaze() {
    _mazeIndex = Random::Range(0, MussaurusConst::NUM_OF_MAZE);
    const Maze& maze = _mapDatas[_mazeIndex];
    // Cells are stored row by row, the order on which GetItem's index rests.
    for (int row = 0; row < MussaurusConst::MAZE_HEIGHT; ++row) {
        for (int column = 0; column < MussaurusConst::MAZE_WIDTH; ++column) {
            const Ref<SceneObject> spot = _mazeRoot->Child(row)->Child(column);
            const Ref<MussaurusGame2_item> item = Instantiate(_gameData->itemPrf, spot, spot->Position());
            item->_gameData = _gameData;  // the template cannot name the data that names it
            item->OnDrag.Listen(this, &MussaurusGame2::OnMove);
            item->Init(static_cast<Kind>(maze[row][column]), {column, row});
            _mazeItemList.push_back(item);
            if (item->ItemType() == Kind::Positive) ++numOfTotalGreenFood;
        }
    }
    UserInputController::Instance()->SortingByOrderLayer();
}

Ref<MussaurusGame2_item> MussaurusGame2::GetItem(int column, int row) const {
    // With eleven columns, the exit at column 10, row 4 is 4 * 11 + 10 = 54, the last of the 55
    // cells.
    return _mazeItemList.at(row * MussaurusConst::MAZE_WIDTH + column);
}

// Both input handlers call this before they look at direction and reach, so even a touch that
// leads to no step ends the hint. Clearing Victory lets ShowIdleHint run again.
void MussaurusGame2::OnTouched() {
    idleHint.StopSpeaking();
    idleHint.Restart();
    mus->Victory = false;
    UnShowHint();
}

// Takes the longer side of the drag as the way and goes one cell, however long the drag: (-300,
// 40) means one cell left, (10, -60) one cell down. Meat is not sorted out here; the step is taken
// and ends in DefeatAction.
void MussaurusGame2::OnDragMove(Ref<MussaurusGame2_mus> /*mover*/, Vec2 releasePos) {
    if (!_gameStart || mus->IsMove) return;
    OnTouched();
    const Vec2 delta = releasePos - mus->object->Position();
    int column = static_cast<int>(curCoord.x);
    int row = static_cast<int>(curCoord.y);
    const bool isHorizontal = std::abs(delta.x) > std::abs(delta.y);
    std::string dir = mus->Dir;
    if (isHorizontal) {
        dir = delta.x < 0 ? "left" : "right";
        column = std::clamp(column + (delta.x < 0 ? -1 : 1), 0, LAST_COLUMN);
    } else {
        if (std::abs(delta.y) < LEAST_VERTICAL_DRAG) return;
        // World y grows upwards while rows count downwards, hence the opposite signs.
        row = std::clamp(row + (delta.y < 0 ? 1 : -1), 0, LAST_ROW);
    }
    // At the maze's edge the clamp gives back the current cell: in column 0, a drag to the left
    // stops here.
    if (Vec2(column, row) == curCoord) return;
    const Ref<MussaurusGame2_item> target = GetItem(column, row);
    // The marker is used to convert coordinates: placed on the target in world space, it gives the
    // cell's x in the space of its own parent.
    localPos->SetPosition(target->object->Position());
    if (localPos->LocalPosition().x < LEAST_LOCAL_X) return;
    Log::Info("drag {} ({}, {}) -> ({}, {})", dir, curCoord.x, curCoord.y, column, row);
    StartStep(target, isHorizontal, dir);
}

void MussaurusGame2::OnMove(Ref<MussaurusGame2_item> item) {
    if (!_gameStart || mus->IsMove) return;
    OnTouched();
    if (item->ItemType() == Kind::Negative) {
        Extensions::PlaySoundEffect(soundScData, "touchMeat");
        item->Shake();
    }
    // Tapped meat goes on from here too, so meat within reach is shaken and then walked into,
    // while meat farther off only shakes.
    const Ref<MussaurusGame2_item> target =
        GetNextMoveItem(item, static_cast<int>(curCoord.x), static_cast<int>(curCoord.y));
    if (!target) return;
    const Vec2 from = mus->object->Position();
    const Vec2 to = target->object->Position();
    const bool isHorizontal = std::abs(to.y - from.y) < std::abs(to.x - from.x);
    const std::string dir = isHorizontal ? (from.x > to.x ? "left" : "right") : mus->Dir;
    // This measures to the cell of the next step, not to the tapped one, so a distant cell in an
    // open line still gets a step towards it.
    if (glm::distance(from, to) >= movableDistance) return;
    Log::Info("touch {} ({}, {}) -> ({}, {})", dir, curCoord.x, curCoord.y, target->Pos().x, target->Pos().y);
    StartStep(target, isHorizontal, dir);
}

void MussaurusGame2::StartStep(Ref<MussaurusGame2_item> target, bool isHorizontal, const std::string& dir) {
    if (isHorizontal) Turn(dir);
    // Saved before curCoord changes, because OnDefeat puts it back when the step ends on meat.
    prevCoord = curCoord;
    curCoord = target->Pos();
    mus->MoveAction(target);
}

void MussaurusGame2::Turn(const std::string& dir) {
    // The flip is relative to the present look, so it must run only on a change, or the picture
    // and Dir would disagree.
    if (dir == mus->Dir) return;
    QelUtils::Flip(mus->_skelAni->object);
    mus->Dir = dir;
}

// Turns a tapped cell into the cell of the next step, or null if no open line leads to it. In the
// first maze, a tap on the apple at column 0, row 4 from the start at (0, 0) gives (0, 1), one
// cell down.
Ref<MussaurusGame2_item> MussaurusGame2::GetNextMoveItem(Ref<MussaurusGame2_item> item, int column, int row) const {
    // Open lines stop short of meat, so the search below would refuse it. It is looked up by
    // position instead, and the distance check in OnMove decides.
    if (item->ItemType() == Kind::Negative) return GetItemInPosOrNull(item->object->Position());
    const std::vector<Ref<MussaurusGame2_item>> open = GetMovableItemList(column, row);
    if (std::ranges::find(open, item) == open.end()) return {};
    const Vec2 at = item->Pos();
    if (static_cast<int>(at.y) == row) return GetItem(at.x < column ? column - 1 : column + 1, row);
    return GetItem(column, at.y < row ? row - 1 : row + 1);
}

Ref<MussaurusGame2_item> MussaurusGame2::GetItemInPosOrNull(Vec2 position) const {
    for (const Ref<MussaurusGame2_item>& item : _mazeItemList) {
        if (item->GetCollider()->OverlapPoint(position)) return item;
    }
    return {};
}

// The order is right, left, down, up, nearest cell first in each line, and the hint's choice of a
// target depends on it. The starting cell itself is not in the list, so tapping it moves nothing.
std::vector<Ref<MussaurusGame2_item>> MussaurusGame2::GetMovableItemList(int column, int row) const {
    std::vector<Ref<MussaurusGame2_item>> open;
    const auto scan = [&](int dc, int dr) {
        for (int c = column + dc, r = row + dr; c >= 0 && c <= LAST_COLUMN && r >= 0 && r <= LAST_ROW;
             c += dc, r += dr) {
            const Ref<MussaurusGame2_item> item = GetItem(c, r);
            if (item->ItemType() == Kind::Negative) break;
            open.push_back(item);
        }
    };
    scan(1, 0);
    scan(-1, 0);
    scan(0, 1);
    scan(0, -1);
    return open;
}

void MussaurusGame2::OnMoveEnd(Ref<MussaurusGame2_mus> /*mover*/, Ref<MussaurusGame2_item> item, Action continuation) {
    const int column = static_cast<int>(item->Pos().x);
    const bool scrollsRight = column == SCROLL_RIGHT_COLUMN && bgLeft;
    const bool scrollsLeft = column == SCROLL_LEFT_COLUMN && !bgLeft;
    // Without a scroll the step ends at once. Otherwise the continuation, which clears IsMove,
    // waits for the tween, and input is ignored until the maze stands still.
    if (!scrollsRight && !scrollsLeft) return continuation();
    bgLeft = scrollsLeft;
    Animate(_maze)
        .LocalX(scrollsRight ? MAZE_RIGHT_X : MAZE_LEFT_X)
        .Over(SCROLL_SECONDS, _gameData->mazeScrollEaseType)
        .OnComplete(std::move(continuation));
}

void MussaurusGame2::OnEat(Ref<MussaurusGame2_mus> /*mover*/, Ref<MussaurusGame2_item> item) {
    // The item still has its old kind here, as it turns into a footprint only after its fade. The
    // two counts feed the log alone; reaching the exit ends the game whatever was eaten.
    if (item->ItemType() == Kind::Positive) ++curEatGreenFood;
    Log::Info("{}/{}", curEatGreenFood, numOfTotalGreenFood);
}

void MussaurusGame2::OnDefeat(Ref<MussaurusGame2_mus> /*mover*/) {
    // StartStep had already moved curCoord onto the meat. It has to be back on the cell where the
    // Mussaurus stands before input is allowed again.
    curCoord = prevCoord;
    mus->IsMove = false;
}

void MussaurusGame2::ShowIdleHint() {
    // Victory stays set until the next touch that counts, so a second call cannot start another
    // hint routine over the running one.
    if (mus->Victory) return;
    mus->VictoryAction();
    cShowHint = StartRoutine(CShowHint());
    idleHint.Speak();
}

Routine MussaurusGame2::CShowHint() {
    const std::vector<Ref<MussaurusGame2_item>> open =
        GetMovableItemList(static_cast<int>(curCoord.x), static_cast<int>(curCoord.y));
    for (const Ref<MussaurusGame2_item>& item : open) {
        if (item->ItemType() == Kind::Positive) item->ShowScalingEffect();
    }
    // The hand taps the first vegetable in reach, or else any open cell beside it.
    const auto food = std::ranges::find(open, Kind::Positive, &MussaurusGame2_item::ItemType);
    if (const Ref<MussaurusGame2_item> target = food != open.end() ? *food : open.empty() ? nullptr : open.front()) {
        hintHand->SetPosition(target->object->Position());
        hintHand->SetActive(true);
    }
    while (true) {
        if (!Util::instance()->isEnd) Extensions::PlaySoundEffect(soundScData, "hint");
        // One pulse up and one back take twice the tween's time, which keeps the sound in step
        // with the vegetables. The loop has no end of its own; UnShowHint stops it.
        co_await Seconds(2 * _gameData->itemScaleUpUdration);
    }
}

void MussaurusGame2::UnShowHint() {
    // Goes through the whole maze, since the cells that were set pulsing are not remembered.
    for (const Ref<MussaurusGame2_item>& item : _mazeItemList) {
        if (item->ItemType() == Kind::Positive || item->ItemType() == Kind::Apple) item->UnShowScalingEffect();
    }
    cShowHint.Stop();
    hintHand->SetActive(false);
}

void MussaurusGame2::EndGame() {
    // Cleared first, so that both input handlers refuse from here on, besides the lock.
    _gameStart = false;
    _bgLockUserInput->Lock();
    UnShowHint();
    StartEnding(Ending());
}

Routine MussaurusGame2::Ending() {
    co_await Seconds(_gameData->showTwinkleDelay);
    Extensions::PlaySoundEffect(soundScData, "laugh");
    TovanEffect::instance()->ShowTwinkle(true);
    // The locks open only after the dance has run its full time.
    co_await mus->HappyAction();
    _bgLockUserInput->Unlock();
    touchLockImg->Unlock();
    Clear();
}

}  // namespace Tovan::Dino::Mussaurus
