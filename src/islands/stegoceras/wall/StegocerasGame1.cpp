/*
 * Runs the brick wall game, in which stones are broken until each friend behind them can be seen.
 * Awake picks one group of friends; Start builds the wall, hides the group and schedules play. A
 * touch on a stone or on the jumping bomb sends the Stegoceras to butt there, and on its arrival
 * CheckColBrick breaks what the hit area meets and tests for the end. _gameStart gates touches and
 * new bombs, and _isHeadButt keeps butts from overlapping. The stopwatch paces the bombs from
 * Update.
 */
#include "islands/stegoceras/wall/StegocerasGame1.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "foundation/input/UserInputController.h"
#include "foundation/timing/StockWatchMbr.h"
#include "foundation/util/Util.h"
#include "islands/stegoceras/StegocerasConst.h"
#include "islands/stegoceras/wall/StegocerasGame1_bomb.h"
#include "islands/stegoceras/wall/StegocerasGame1_brick.h"
#include "islands/stegoceras/wall/StegocerasGame1_prisoner.h"
#include "islands/stegoceras/wall/StegocerasGame1_stego.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Stegoceras {

namespace {

/// Seconds from the start.
constexpr float PLAY_AT = 2;
// This puts the second line at 6.5 seconds in Korean and at 7 otherwise.
constexpr float SECOND_LINE_AT_KOREAN = PLAY_AT + 4.5f;
constexpr float SECOND_LINE_AT = PLAY_AT + 5;
/// The hint keeps quiet until the second line has been said.
constexpr float WATCH_AT = 13;
constexpr float IDLE_SECONDS = 8;

/// How far a friend may sit from its spot: to the left of spot "0", to the right of the others, and up or down.
constexpr float HIDE_SPREAD_X = 320;
constexpr float HIDE_LOW_Y = -22;
constexpr float HIDE_HIGH_Y = 75;

constexpr float SLOWEST_HOP = 100;
constexpr float FASTEST_HOP = 1000;
constexpr float LEAST_RISE = 100;
constexpr float MOST_RISE = 150;

constexpr float END_STEP_SECONDS = 1;
constexpr float WALL_FADE_SECONDS = 1;
constexpr float RUN_SECONDS = 3;
constexpr float CHEER_SECONDS = 3;

}  // namespace

void StegocerasGame1::Awake() {
    // There must be at least one group, since the draw is used as an index straight away.
    const int group = Random::Range(0, static_cast<int>(prisoners.size()));
    for (int i = 0; i < static_cast<int>(prisoners.size()); ++i) prisoners[i]->SetActive(i == group);
    // Just the chosen group is kept, so the hiding, the end test and the hint leave the others
    // out.
    _prisoners = prisoners[group]->GetComponentsInChildren<StegocerasGame1_prisoner>();
}

void StegocerasGame1::Start() {
    _brickWallInput->onPressed.Listen(this, &StegocerasGame1::OnTouchBrickWall);
    _brickWallInput->onReleased.Listen(this, &StegocerasGame1::OnTouchOutBrickWall);
    bg->onPressed.Listen(this, &StegocerasGame1::ShowTapMark);
    _stockWatch = QelUtils::GenerateStockWatchObj("StackWatch", object);
    _bomb->OnReleaseBomb = {this, &StegocerasGame1::OnReleaseExplo};
    _bomb->_input->onPressed.Listen(this, &StegocerasGame1::OnBombExplo);
    _bomb->object->SetActive(false);
    DrawHopInterval();
    MakeWall();
    // Spots are drawn from those under _hiddenSpot, which has to offer at least as many as the
    // group has friends.
    HidePrisoners();

    const float secondLineAt = Util::instance()->isKorean() ? SECOND_LINE_AT_KOREAN : SECOND_LINE_AT;
    Open({.steps = {{PLAY_AT,
                     {this,
                      [this] {
                          _gameStart = true;
                          _stockWatch->StartStockWatch();
                      }}}},
          .lines = {{.key = "narr0", .at = PLAY_AT}, {.key = "narr1", .at = secondLineAt}},
          .idle = {{.at = WATCH_AT, .seconds = IDLE_SECONDS}}});
}

void StegocerasGame1::MakeWall() {
    // Depth first, each spot before those below it; all are found before the first stone hangs under one.
    std::vector<Ref<SceneObject>> spots;
    // A lambda can't name itself, so it is handed itself as `self` in order to recurse.
    const auto collect = [&spots](const auto& self, Ref<Transform> parent) -> void {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            spots.push_back(parent->Child(i));
            self(self, spots.back());
        }
    };
    for (const Ref<Transform>& root : _brickGenRoots) collect(collect, root);
    for (const Ref<SceneObject>& spot : spots) {
        const Ref<StegocerasGame1_brick> brick = Instantiate(_brickPrf, spot);
        brick->object->SetLocalPosition(Vec2(0));
        _brickList.push_back(brick);
        brick->Init();
    }
}

void StegocerasGame1::HidePrisoners() {
    std::vector<Ref<SceneObject>> free;
    for (int i = 0; i < _hiddenSpot->ChildCount(); ++i) free.push_back(_hiddenSpot->Child(i));
    for (const Ref<StegocerasGame1_prisoner>& prisoner : _prisoners) {
        const int pick = Random::Range(0, static_cast<int>(free.size()));
        const Ref<SceneObject> spot = free[pick];
        // Taken out of the list so that no two friends share a spot.
        free.erase(free.begin() + pick);
        // The parent is more than a position: EndGame reads the spot's name as the number of the
        // friend's final place, so these names must be whole numbers.
        prisoner->object->SetParent(spot);
        const float x = spot->Name() == "0" ? Random::Range(-HIDE_SPREAD_X, 0.f) : Random::Range(0.f, HIDE_SPREAD_X);
        prisoner->object->SetLocalPosition({x, Random::Range(HIDE_LOW_Y, HIDE_HIGH_Y)});
    }
}

void StegocerasGame1::DrawHopInterval() {
    const float deviation = _gameData->_bombGenIntervalDeviation;
    // For example, an interval of 5 with a deviation of 1 gives between 4 and 6 seconds.
    _ranBombGenInterval = _gameData->_bombGenInterval + Random::Range(-deviation, deviation);
}

void StegocerasGame1::Update() {
    if (!_gameStart || _stockWatch->GetCurrTime() < _ranBombGenInterval) return;
    // Drawn anew for each bomb, so the gaps vary through the game.
    DrawHopInterval();
    _stockWatch->ResetTime();
    JumpBomb();
}

Vec2 StegocerasGame1::PointIn(Ref<Collider> area) const {
    const Vec2 size = area->Bounds().Size();
    const Vec2 at = area->object->Position();
    // The area's size is laid around its object's position: a width of 200 at x 100 gives an x
    // from 0 to 200.
    return {at.x + Random::Range(-size.x / 2, size.x / 2), at.y + Random::Range(-size.y / 2, size.y / 2)};
}

void StegocerasGame1::JumpBomb() {
    UserInputController::Instance()->SortingByOrderLayer();
    Log::Info("generate bomb");
    _bomb->Init();
    const int count = static_cast<int>(_bombGenAreas.size());
    const int from = Random::Range(0, count);
    const Vec2 start = PointIn(_bombGenAreas[from]);
    // The next area in the list, wrapping at the end: of three, a bomb from area 2 lands in area
    // 0. The list must not be empty, as its size is the divisor.
    const Vec2 end = PointIn(_bombGenAreas[(from + 1) % count]);
    _bomb->object->SetPosition(start);
    Extensions::PlaySoundEffect(soundScData, "bomb");

    // Each bomb flies faster than the last until the limit: a base of 300 with an increase of 20
    // gives 300 for the first and 500 for the eleventh.
    const float speed = std::clamp(
        _gameData->_bombJumpSpeed + _gameData->_bombJumpSpeedIncreaseAmount * static_cast<float>(_numOfBombGen),
        SLOWEST_HOP, FASTEST_HOP);
    // The rise is capped by the height of the peak, not by its own size. From y 200 with a rise of
    // 120 and a cap of 300, the peak is 300 and the power 100.
    const float peak = std::clamp(Random::Range(LEAST_RISE, MOST_RISE) + start.y, 0.f, _gameData->_bombMaxJumpHeight);
    // A start above the cap would give a negative difference; from 350 under a cap of 300 the
    // power is 50.
    const float power = std::abs(peak - start.y);
    Animate(_bomb->object).Jump(end, power).Over(glm::distance(start, end) / speed).Id(_bomb.Get());
    _stockWatch->StartStockWatch();
    ++_numOfBombGen;
}

void StegocerasGame1::OnTouchBrickWall(const UserInputEventData& touch) {
    // A butt lasts until the Stegoceras is back in place, and touches on the wall before then do
    // nothing.
    if (!_gameStart || _isHeadButt) return;
    const Vec2 at = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition;
    // Moved now, since CheckColBrick reads this collider's bounds later, when the head arrives.
    _hitCheckCollider->object->SetPosition(at);
    const bool isOnBrick = std::ranges::any_of(_brickList, [at](const Ref<StegocerasGame1_brick>& brick) {
        const Ref<Collider> brickCollider = brick->GetCollider();
        // Stones whose collider is switched off don't count, so a touch on a gap they left is
        // answered with a tap mark.
        return brickCollider->IsEnabled() && brickCollider->BoundsContain(at);
    });
    if (!isOnBrick) return ShowTapMark(touch);
    if (!_stego->CanHeadButt()) return;
    EndHint();
    _isHeadButt = true;
    // The stones break in the arrival callback, not at the touch. The way back starts there too,
    // and its end clears _isHeadButt.
    _stego->HeadbuttAction(at + _gameData->_headButtPosOffset,
                           {this, [this] {
                                StartRoutine(CheckColBrick(_hitCheckCollider, _bCrashBrickOnlyOne, false));
                                _stego->ResetPosition({this, [this] { _isHeadButt = false; }});
                            }});
}

void StegocerasGame1::OnTouchOutBrickWall(const UserInputEventData& /*touch*/) {}

void StegocerasGame1::OnBombExplo(const UserInputEventData& touch) {
    Log::Info("head butt - Bomb");
    // Shares _isHeadButt with the wall, so a bomb can't be butted while a stone is, nor the other
    // way round; a bomb already going off is ignored.
    if (!_gameStart || _isHeadButt || _bomb->IsExplo() || !_stego->CanHeadButt()) return;
    EndHint();
    _bomb->Explo(touch);
    _isHeadButt = true;
    _stego->HeadbuttAction(_bomb->object->Position() + _gameData->_headButtPosOffset,
                           {this, [this] {
                                Extensions::PlaySoundEffect(soundScData, "explo");
                                // The blast passes false for isOnlyOneCol, so it takes all the
                                // stones its area meets.
                                StartRoutine(CheckColBrick(_bomb->ExlpoAreaCol(), false, true));
                                _stego->ResetPosition({this, [this] { _isHeadButt = false; }});
                            }});
}

void StegocerasGame1::OnReleaseExplo() {}

Routine StegocerasGame1::CheckColBrick(Ref<Collider> collider, bool isOnlyOneCol, bool isByBomob) {
    Log::Info("brick count :: {0}", _brickList.size());
    // The area of a bomb that has finished going off is hidden, and gives no bounds of its own.
    const Ref<SceneObject> area = collider->object;
    const bool wasHidden = !area->IsActive();
    if (wasHidden) area->SetActive(true);
    // Copied while the area is active, so it stays usable after the area is hidden again.
    const Rect hit = collider->Bounds();
    if (wasHidden) area->SetActive(false);

    int count = 0;
    for (const Ref<StegocerasGame1_brick>& brick : _brickList) {
        if (!brick->GetCollider()->Bounds().Intersects(hit)) continue;
        // This number runs on through the game, while count covers this hit alone.
        ++_touchCnt;
        ++count;
        brick->DestroyAction(_touchCnt, isOnlyOneCol, isByBomob);
        // For a single-stone hit, the first match in the order MakeWall built them is taken, not
        // the nearest.
        if (isOnlyOneCol) break;
    }
    // Played once for the blast, however many stones it broke.
    if (count > 0 && isByBomob) Extensions::PlaySoundEffect(soundScData, "brick0");
    Log::Info("destroyed brick :: {0}", count);
    if (CheckVisiablePrisoner()) {
        _stego->ResetPosition();
        // The ending's tweens run at normal speed, whatever scale was in force.
        Tweens::SetTimeScale(1);
        StartEnding(EndGame());
    }
    co_await NextFrame{};
}

bool StegocerasGame1::CheckVisiablePrisoner() const {
    // all_of is true for an empty list, so without the first test a group with no friends would
    // win at the first hit.
    return !_prisoners.empty() && std::ranges::all_of(_prisoners, [](const Ref<StegocerasGame1_prisoner>& prisoner) {
        return prisoner->VisibleCharacter();
    });
}

std::vector<Ref<StegocerasGame1_brick>> StegocerasGame1::CoveringBricks() const {
    std::vector<Ref<StegocerasGame1_brick>> covering;
    for (const Ref<StegocerasGame1_prisoner>& prisoner : _prisoners) {
        for (const Ref<Collider>& other : prisoner->GetComponent<Collider>()->Overlapping()) {
            const Ref<StegocerasGame1_brick> brick = other->GetComponent<StegocerasGame1_brick>();
            // Colliders that aren't stones are passed over, and a stone that covers two friends is
            // listed once.
            if (brick && std::ranges::find(covering, brick) == covering.end()) covering.push_back(brick);
        }
    }
    return covering;
}

void StegocerasGame1::ShowIdleHint() {
    const std::vector<Ref<StegocerasGame1_brick>> covering = CoveringBricks();
    // With no stone over a friend there is nothing to point at, so the hint stays silent.
    if (covering.empty()) return;
    hand->SetPosition(covering.front()->object->Position());
    hand->SetActive(true);
    idleHint.Speak();
}

void StegocerasGame1::EndHint() {
    hand->SetActive(false);
    idleHint.StopSpeaking();
    // Called for each butt that is accepted, so the idle time counts from the player's last useful
    // touch.
    idleHint.Restart();
}

Routine StegocerasGame1::EndGame() {
    // Stops new bombs and further butts, as Update and both touch handlers test it.
    _gameStart = false;
    hand->SetActive(false);
    _bomb->object->SetActive(false);
    co_await Seconds(END_STEP_SECONDS);
    Extensions::PlaySoundEffect(soundScData, "disappear");
    QelUtils::FadeChildren(_brickWall, 0, WALL_FADE_SECONDS, {}, false);
    co_await Seconds(END_STEP_SECONDS);
    for (const Ref<StegocerasGame1_prisoner>& prisoner : _prisoners) prisoner->PlayIdle();
    co_await Seconds(END_STEP_SECONDS);
    for (const Ref<StegocerasGame1_prisoner>& prisoner : _prisoners) {
        // The parent is still the hiding spot from HidePrisoners. A friend hidden at spot "2" runs
        // to child 2 of _endMoveSpot; a name that isn't a number makes stoi throw.
        const int spot = std::stoi(prisoner->object->Parent()->Name());
        const Vec2 target = _endMoveSpot->Child(spot)->Position();
        prisoner->PlayJumpAndMove(target, RUN_SECONDS);
        Log::Info("end pos :: ({0}, {1})", target.x, target.y);
    }
    // The same length as the run, so the cheering begins as the friends arrive.
    co_await Seconds(RUN_SECONDS);
    TovanEffect::instance()->ShowTwinkle(true);
    Extensions::PlaySoundEffect(soundScData, "ending");
    _stego->PlayHappyAction();
    for (const Ref<StegocerasGame1_prisoner>& prisoner : _prisoners) prisoner->PlayHappyAction();
    co_await Seconds(CHEER_SECONDS);
    // Reached 9 seconds after the ending begins: three steps of 1, the run of 3 and the cheer of
    // 3.
    Clear();
}

}  // namespace Tovan::Dino::Stegoceras
