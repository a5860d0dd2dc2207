/*
 * Turns a row of ten dinosaurs under the finger and launches the island of the one in the middle.
 * Drags set positions directly; flicks, neighbour taps and icons push the physics bodies with
 * slack joints. JointAction then sorts the row by position and lets the joints pull it into place.
 * Meanwhile Update wraps dinosaurs from end to end and keeps size, highlight and start button in
 * step with the centre. Awake must come before Setting, which records the joint targets and then
 * restores the row. Selection and positions are static, so they outlast the scene.
 */
#include "shell/main/MainSceneGameManager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TargetJoint.h"
#include "engine/platform/Application.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Ui.h"
#include "foundation/core/Extensions.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "foundation/widgets/ColldierTouchDetector.h"
#include "foundation/widgets/CustomButton.h"
#include "shell/SceneController.h"
#include "shell/main/MainSceneCommunicateManager.h"

using namespace Tovan;

Constants::DinosaurType MainSceneGameManager::EcurrentDinosaurName = Constants::DinosaurType::Carnotaurus;
// The number of the leftmost child. In a settled row it equals the number of the dinosaur in the
// middle, which is why an icon's index can be compared with it.
int MainSceneGameManager::beforeIdx = 0;
// Indexed by child, not by place. GameStart fills it, and the next Setting uses it up; empty means
// that there is nothing to restore.
std::vector<Vec2> MainSceneGameManager::_savedPosition;
// Maps a place, counted from the left, to the child that stands there.
std::optional<std::array<int, 10>> MainSceneGameManager::_characterInOrderList;
MainSceneGameManager::EcharacterName MainSceneGameManager::characterName = EcharacterName::ottu;
const RunState carouselState(MainSceneGameManager::EcurrentDinosaurName, MainSceneGameManager::beforeIdx,
                             MainSceneGameManager::_savedPosition, MainSceneGameManager::_characterInOrderList,
                             MainSceneGameManager::characterName);

namespace {

using Self = MainSceneGameManager;

constexpr int TARGET_FRAME_RATE = 60;
constexpr float CENTRE_BAND = Self::CENTER_AREA / 2;
constexpr float CENTRE_Y = -37;
// CheckCentre compares scales with this value exactly, so the children have to rest at this very
// number.
constexpr float SIDE_SCALE = 0.6f;
constexpr float SCALE_SECONDS = 0.2f;
/// How far off centre the centre dinosaur may stray before the start button goes.
constexpr float START_BUTTON_SLACK = 6.5f;
constexpr float AT_REST_SLACK = 0.001f;
// Must match the number of children and the length of `_characterInOrderList`.
constexpr int ROW_LENGTH = 10;
// A wrapping dinosaur jumps by the whole row, one place more than the distance from first to last,
// so it lands one padding beyond its neighbour and the gaps stay even.
constexpr float ROW_SPAN = Self::CHARACTER_PADDING * ROW_LENGTH;
constexpr float LEFT_BOUND = Self::FIRST_POSITION - Self::CHARACTER_CHANGE_DISTANCE;
constexpr float RIGHT_BOUND =
    Self::FIRST_POSITION + Self::CHARACTER_PADDING * (ROW_LENGTH - 1) + Self::CHARACTER_CHANGE_DISTANCE;
constexpr float MUSIC_DELAY_UNDER_SPLASH = 6;
constexpr float SAMPLE_SECONDS = 0.1f;
constexpr float TAP_TARGET_RADIUS = 200;
constexpr float PREV_OR_NEXT_POWER = 63750;
constexpr float PREV_OR_NEXT_WAIT = 0.07f;
constexpr float DRAG_WHILE_FOLLOWING = 2;
constexpr float DRAG_AFTER_PREV_OR_NEXT = 6;
constexpr float DRAG_AFTER_ICON = 1;
// Strong, so that the joints bring the row to rest instead of letting it swing about its places.
constexpr float DRAG_WHILE_HELD = 30;
constexpr float STOP_CHECK_FIRST_WAIT = 0.001f;
constexpr float STOP_CHECK_INTERVAL = 0.01f;
constexpr float ICON_FLASH_SECONDS = 0.1f;
constexpr float CLOUD_EFFECT_SCALE = 0.8f;
constexpr float CLOUD_SPACING = 250;
constexpr float CLOUD_END_X = -50;
constexpr float CLOUD_SECONDS_PER_UNIT = 0.05f;
constexpr float CLOUD_CHECK_SECONDS = 0.5f;
constexpr float LAUNCH_STEP_SECONDS = 1;
/// In real seconds, the longest that the carousel waits for an island's pictures before it fades out.
constexpr double PREPARE_LIMIT_SECONDS = 3;
constexpr float FADE_SECONDS = 1;
/// Seconds of coasting for each place that an icon spins the row; see `IconWait`.
constexpr float ICON_WAIT_PER_PLACE[] = {0, 0.0845f, 0.077f, 0.0845f, 0.095f, 0.1f, 0.11f, 0.13f, 0.145f, 0.15f};

/// How long the row coasts after an icon has pushed it `places` places, at the panel scale `s`.
float IconWait(int places, float s) {
    // The table ends at nine places, the farthest that two icons of ten can lie apart. At scale 1,
    // three places either way take 3 * 0.0845 = 0.2535 s. At scale 0.9, one place takes 0.0845 *
    // 1.1 = 0.09295 s, and seven take 0.91 * 0.81 = 0.7371 s.
    const int n = std::abs(places);
    const float perPlace = ICON_WAIT_PER_PLACE[n] * float(n);
    if (n == 1) return perPlace * (2 - s);
    if (n <= 6) return perPlace * s;
    return perPlace * s * s;
}

/// A dinosaur that runs off one end of the row reappears at the other. Only the end that it moves towards counts:
/// one that has just wrapped lies beyond the other bound, and would otherwise flip back and forth.
float Wrapped(float x, float direction) {
    while (direction < 0 && x <= LEFT_BOUND) x += ROW_SPAN;
    while (direction > 0 && x >= RIGHT_BOUND) x -= ROW_SPAN;
    // With a direction of 0 neither loop runs, so a dinosaur at rest stays where it is even beyond
    // a bound.
    return x;
}

/// The number of one of a dinosaur's happy moves, which follow its idle "1".
int RandomHappyMove() {
    // CallOf subtracts this 2 again to find the sound that belongs to the move.
    return Random::Range(2, 2 + Self::CHARACTER_ANIMATION_COUNT);
}

float SignOf(float value) {
    // Gives 1, 0 or -1; Wrapped reads 0 as standing still.
    return float((value > 0) - (value < 0));
}

}  // namespace

void MainSceneGameManager::Awake() {
    Application::SetVsync(false);
    Application::SetTargetFrameRate(TARGET_FRAME_RATE);

    // The sound and effect managers are shared between scenes, so what the last scene left
    // sounding or showing has to be ended here.
    SoundManager::instance()->StopAllEffect();
    SoundManager::instance()->StopAllRoutines();
    const Ref<TovanEffect> effects = TovanEffect::instance();
    effects->KillAllEffect();
    for (const Ref<SceneObject>& child : effects->object->Children()) child->Destroy();

    _isStarted = false;
    Input::SetMultiTouchEnabled(false);
    // Both start equal, so the first stop of the row does not start the tune over that Setting has
    // begun.
    _selectedCharacterNum = _beforeCharacter = static_cast<int>(EcurrentDinosaurName);
    _isJointed = false;
    _touchBeginPos = _touchEndPos = Vec2(0);

    _characterParentTransform = characterObjPanel->Child(0);
    // Sized here, because the later code writes to these lists by index.
    _targetJointPosList.assign(ChildCount(), Vec2(0));
    _touchedPosList.assign(ChildCount(), Vec2(0));
    _scaleTweens.assign(ChildCount(), Tween());
    _scaleGoals.assign(ChildCount(), 0);
    if (!_characterInOrderList) {
        // Filled once in a process. The children's names must be numbers, or `stoi` throws, and
        // must equal the child indices, as CentreChild looks children up by them.
        _characterInOrderList.emplace();
        for (int i = 0; i < ChildCount(); ++i)
            (*_characterInOrderList)[i] = std::stoi(_characterParentTransform->Child(i)->Name());
    }

    for (int i = 0; i < CLOUD_SIZE; ++i) {
        _cloudPosList[i] = {CLOUD_SPACING * float(i + 1), float(Util::RESOLUTION_HEIGHT - Random::Range(0, 100))};
    }
    const Vec2 middle = Util::GetDesignSize() / 2.f;
    // Where the neighbours of the middle dinosaur stand on the screen; SlideAction measures taps
    // against these points.
    _PrevOrNextList[LEFT_INDEX] = middle - Vec2(CHARACTER_PADDING, 0);
    _PrevOrNextList[RIGHT_INDEX] = middle + Vec2(CHARACTER_PADDING, 0);
}

void MainSceneGameManager::Setting() {
    // The scene that was left may have paused or slowed the time, and that would carry over into
    // the carousel.
    Time::SetScale(1);
    Tweens::SetTimeScale(1);
    Util::instance()->isEnd = false;
    SoundManager::instance()->StopBackground();
    SetStartButtonShown(true);

    const Asset<AudioClip> tune = characterBackSndList.at(static_cast<int>(EcurrentDinosaurName));
    // The tune waits while the title splash is due. GameStart kills this sequence, so an early
    // launch does not get the music afterwards.
    if (!MainSceneCommunicateManager::_firstStarted || MainSceneCommunicateManager::_languageChanged) {
        _delayedMusic = Sequence(this).Wait(MUSIC_DELAY_UNDER_SPLASH).Call(Action(this, [tune] {
            SoundManager::instance()->PlayBackground(tune, StartVolume::Normal);
        }));
    } else {
        SoundManager::instance()->PlayBackground(tune, StartVolume::Normal);
    }

    // Needed even when another row is restored just below, since it also computes the joint
    // targets, and those belong to the places rather than to the dinosaurs.
    PlaceRow();
    if (!_savedPosition.empty()) {
        RestoreRow(_savedPosition);
        // Used once: a later visit without a launch from here must not bring back an old row.
        _savedPosition.clear();
    } else if (EcurrentDinosaurName != Constants::DinosaurType::Carnotaurus) {
        // An island opened by its own scene moves the selection on with no row to turn, so the row turns here.
        RestoreRow(TurnedRow(static_cast<int>(EcurrentDinosaurName)));
    } else {
        // The row stands as placed, the first dinosaur in the middle; the ring goes to its icon all the same.
        MoveHighlightTo(static_cast<int>(EcurrentDinosaurName));
    }

    _colliderTouched = characterObjPanel->AddComponent<ColldierTouchDetector>();
    _colliderTouched->SetTouchEnable(true);
    _colliderTouched->onMouseDown.Listen(this, &MainSceneGameManager::TouchedArea);

    CreateCloud();
    // The leftmost child plus the offset of the middle place gives the middle child, counted round
    // the end of the row; it is drawn over its neighbours.
    SetLobbyCharactersLayer((CENTER_ELEMENT_VALUE + beforeIdx) % ChildCount());
}

void MainSceneGameManager::PlaceRow() {
    const Vec2 panelScale = gameMainPanelTransform->LocalScale();
    const Vec2 panelPosition = gameMainPanelTransform->Position();
    for (int i = 0; i < ChildCount(); ++i) {
        const Ref<SceneObject> child = _characterParentTransform->Child(i);
        child->SetLocalPosition(
            {CHARACTER_PADDING * float(i) + FIRST_POSITION, i == CENTER_ELEMENT_VALUE ? CENTRE_Y : 0});
        // A joint pulls in world space, so the place is carried through the scale and position of
        // the main panel. Index 0 is the leftmost place.
        _targetJointPosList[i] =
            (child->LocalPosition() + characterObjPanel->LocalPosition()) * panelScale + panelPosition;
    }
}

void MainSceneGameManager::RestoreRow(const std::vector<Vec2>& row) {
    // A saved row shorter than the children leaves the rest as PlaceRow put them.
    for (int i = 0; i < ChildCount() && i < int(row.size()); ++i) {
        _characterParentTransform->Child(i)->SetLocalPosition(row[i]);
    }
    MoveHighlightTo(static_cast<int>(EcurrentDinosaurName));
    // The order follows from the positions, so it is rebuilt after they have changed.
    RebuildOrderList();
}

std::vector<Vec2> MainSceneGameManager::RowPositions() const {
    std::vector<Vec2> row;
    for (int i = 0; i < ChildCount(); ++i) row.push_back(_characterParentTransform->Child(i)->LocalPosition());
    return row;
}

std::vector<Vec2> MainSceneGameManager::TurnedRow(int places) const {
    std::vector<Vec2> row = RowPositions();
    // Gives each child the position of the one `places` before it. With 2, child 2 takes the
    // leftmost place and children 0 and 1 go to the right end, so dinosaur 2 stands in the middle.
    // `places` must not be negative.
    std::rotate(row.begin(), row.end() - places % ChildCount(), row.end());
    return row;
}

// Sorts the child indices by where the children stand now and stores the result for CentreChild.
// The same order is returned, so that JointAction can hand out the places.
std::vector<int> MainSceneGameManager::RebuildOrderList() {
    std::vector<int> order(ChildCount());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {},
                             [this](int i) { return _characterParentTransform->Child(i)->LocalPosition().x; });
    for (int place = 0; place < ChildCount(); ++place) {
        (*_characterInOrderList)[place] = std::stoi(_characterParentTransform->Child(order[place])->Name());
    }
    // Kept in step with the list here, as the icons and the drawing layers reckon from it.
    beforeIdx = (*_characterInOrderList)[0];
    return order;
}

void MainSceneGameManager::SetLobbyCharactersLayer(int top) {
    for (int i = 0; i < ChildCount(); ++i) Extensions::SetOrderInLayer(SkeletonOf(i), i == top ? 1 : 0);
}

// Per frame.

void MainSceneGameManager::Update() {
    // During the launch or under a popup the row is left alone altogether: no wrapping, no change
    // of the selection or the start button.
    if (_isStarted || MainSceneCommunicateManager::isPopupState) return;
    if (Time::Scale() != 1) Time::SetScale(1);
    if (Input::PointerWentDown() && !Ui::IsPointerOver(pointerId)) {
        Log::Info("click");
        TovanEffect::instance()->ShowEffectNoStarOnMousePos(CLOUD_EFFECT_SCALE);
    }
    // A release over the icons or the buttons does not reach the touch area; the gesture ends all the same.
    if (_isGestureOpen && !Input::IsPointerHeld() && !Input::PointerWentDown()) SlideAction();
    // Once the joints hold the row, every dinosaur has its place, and a jump to the other end
    // would tear it away from its target.
    if (!_isJointed) WrapAround();
    if (_characterInOrderList) CheckCentre();
}

void MainSceneGameManager::WrapAround() {
    for (int i = 0; i < ChildCount(); ++i) {
        const Ref<SceneObject> child = _characterParentTransform->Child(i);
        const float x = child->LocalPosition().x;
        // The velocity gives the direction while the row coasts. During a drag it is held at 0, so
        // DragAction wraps by the finger's direction instead.
        const float wrapped = Wrapped(x, SignOf(BodyOf(i)->Velocity().x));
        if (wrapped != x) child->SetLocalX(wrapped);
    }
}

void MainSceneGameManager::CheckCentre() {
    for (int i = 0; i < ChildCount(); ++i) {
        const Ref<SceneObject> child = _characterParentTransform->Child(i);
        // The band is measured in the row's own space, where 0 is the middle.
        const bool isInBand = std::abs(child->LocalPosition().x) <= CENTRE_BAND;
        const float scale = child->LocalScale().x;
        // Equality holds only while the dinosaur rests at its side size. Once EnterCentre has
        // started the growth the scale differs, so the tick and the highlight come once for each
        // entry.
        if (isInBand && scale == SIDE_SCALE) {
            EnterCentre(i);
        } else if (!isInBand && scale != SIDE_SCALE && !IsShrinking(i)) {
            // One tween to the end: tweens started afresh every frame would never quite arrive.
            _scaleTweens[i].Kill();
            _scaleTweens[i] = Animate(child).Scale(SIDE_SCALE).Over(SCALE_SECONDS, Ease::OutBack);
            _scaleGoals[i] = SIDE_SCALE;
            child->SetLocalY(0);
        }
    }

    // This is the middle child of the last stored order. While the row moves it is therefore the
    // one that stood there before, and its distance tells how far the row has strayed.
    const Ref<SceneObject> centre = CentreChild();
    const float centreX = centre->LocalPosition().x;
    // `_touchBeginPos` is zero until the first touch, so a row that nobody has touched keeps its
    // button.
    if (_touchBeginPos != Vec2(0) && std::abs(centreX) > START_BUTTON_SLACK && IsStartButtonShown()) {
        SetStartButtonShown(false);
    }
    // Not while a snap waits: a pushed row stands still until the bodies next move. A row at rest in its joints
    // counts even when a tap that moved nothing has let go of them since.
    if (!IsStartButtonShown() && !_pendingSnap.IsRunning() && centre->GetComponent<RigidBody>()->Velocity().x == 0 &&
        std::abs(centreX) <= AT_REST_SLACK) {
        SoundManager::instance()->StopEffect(_characterSndId);
        SetStartButtonShown(true);
    }
}

void MainSceneGameManager::EnterCentre(int i) {
    const Ref<SceneObject> child = _characterParentTransform->Child(i);
    // A fast spin brings ticks closer together than they last; the old one is cut so that they do
    // not pile up.
    SoundManager::instance()->StopEffect(_rouletteSndId);
    PlayEffect(rouletteSnd, _rouletteSndId);
    _scaleTweens[i].Kill();
    _scaleTweens[i] = Animate(child).Scale(1).Over(SCALE_SECONDS, Ease::OutBack);
    _scaleGoals[i] = 1;
    child->SetLocalY(CENTRE_Y);
    // One icon for each dinosaur: the icons' panel also holds the highlight until it first moves.
    _selectedCharacterNum = std::stoi(child->Name()) - CENTER_ELEMENT_VALUE;
    // The child numbers run ahead of the dinosaurs' by the offset of the middle place. A child
    // below that offset gives a negative number and belongs to the end of the list: -1 becomes 9.
    if (_selectedCharacterNum < 0) _selectedCharacterNum += ChildCount();
    MoveHighlightTo(_selectedCharacterNum);
}

bool MainSceneGameManager::IsShrinking(int child) const {
    // A tween that is still growing to 1 does not count, so a dinosaur that leaves the middle
    // halfway is turned back to its side size.
    return _scaleTweens[child].IsAlive() && _scaleGoals[child] == SIDE_SCALE;
}

// Touches on the row.

void MainSceneGameManager::TouchedArea() {
    if (_isStarted || MainSceneCommunicateManager::isPopupState || Ui::IsPointerOver(pointerId)) return;
    // Takes the row out of its joints' hold, so that DragAction and WrapAround work again.
    _isJointed = false;
    _touchBeginPos = _touchEndPos = Util::instance()->GetTouchLocalPosition(object);
    _dragDirection = 0;
    _colliderTouched->SetTouchEnable(true);

    // Ends a snap that still waits, the check for standing still and an old sampler, any of which
    // would act against the finger. It also ends the cloud check, hence the restart below.
    StopAllRoutines();
    StartRoutine(CloudCheck());
    // The drag adds the finger's whole travel to these positions, so no error builds up from frame
    // to frame.
    _touchedPosList = RowPositions();

    // One gesture at a time: handlers left from a release that never came would act twice.
    _colliderTouched->onMouseDrag.Remove(this, &MainSceneGameManager::DragAction);
    _colliderTouched->onMouseUp.Clear();
    _colliderTouched->onMouseDrag.Listen(this, &MainSceneGameManager::DragAction);
    _sampler = StartRoutine(SampleFinger());
    _colliderTouched->onMouseUp.Listen(this, &MainSceneGameManager::StopSampler);
    _colliderTouched->onMouseUp.Listen(this, &MainSceneGameManager::SlideAction);
    _isGestureOpen = true;
}

Routine MainSceneGameManager::SampleFinger() {
    for (;;) {
        co_await Seconds(SAMPLE_SECONDS);
        // Lags up to a tenth of a second behind the finger. At the release, SlideAction compares
        // the two: a gap means that the finger was still moving.
        _slideTimeCheckValue = _touchEndPos.x;
    }
}

void MainSceneGameManager::StopSampler() {
    _sampler.Stop();
}

void MainSceneGameManager::DragOrSlideCondition() {
    SetLinearDrag(DRAG_WHILE_FOLLOWING);
    const Vec2 touch = Util::instance()->GetTouchLocalPosition(object);
    // A finger that pauses keeps its last direction, as Wrapped would do nothing with 0.
    if (touch.x != _touchEndPos.x) _dragDirection = SignOf(touch.x - _touchEndPos.x);
    _touchEndPos = touch;
}

void MainSceneGameManager::DragAction() {
    // The joints have taken the row, and a drag would pull against them.
    if (_isJointed) return;
    DragOrSlideCondition();
    // Keeps the icons and buttons from catching the finger as it passes over them; SlideAction
    // switches them on again.
    SetRaycastTargets(false);
    const float travel = _touchEndPos.x - _touchBeginPos.x;
    for (int i = 0; i < ChildCount(); ++i) {
        // Slack joints and no sideways speed leave the finger as the one thing that moves the row.
        JointOf(i)->maxForce = 0;
        const Ref<RigidBody> body = BodyOf(i);
        body->SetVelocity({0, body->Velocity().y});
        // Wrapped anew each time from the start position plus the travel, so a long drag can carry
        // a dinosaur round more than once.
        body->object->SetLocalX(Wrapped(_touchedPosList[i].x + travel, _dragDirection));
    }
}

void MainSceneGameManager::SlideAction() {
    // Cleared first, so that Update does not end the same gesture a second time.
    _isGestureOpen = false;
    StopSampler();
    // Reads the finger once more, since it may have moved after the last drag event.
    DragOrSlideCondition();
    SetRaycastTargets(true);

    const float travel = _touchEndPos.x - _touchBeginPos.x;
    const bool isTap = std::abs(travel) < DLAG_OR_SLIDING_VALUE;
    // A tap near a neighbour brings that neighbour to the middle. The test for travel comes first,
    // so a drag that happens to end there is not taken for a tap.
    if (isTap && glm::distance(_touchEndPos, _PrevOrNextList[LEFT_INDEX]) < TAP_TARGET_RADIUS) {
        PrevOrNextBtn(false);
    } else if (isTap && glm::distance(_touchEndPos, _PrevOrNextList[RIGHT_INDEX]) < TAP_TARGET_RADIUS) {
        PrevOrNextBtn(true);
    } else if (std::abs(_slideTimeCheckValue - _touchEndPos.x) < DLAG_OR_SLIDING_VALUE) {
        // The finger had come to rest before it let go, so the row snaps without coasting.
        Log::Info("joint Action 11111");
        _pendingSnap = StartRoutine(JointAction(0));
    } else {
        Log::Info("joint Action 22222");
        // A flick: the push and the coasting time both grow with the travel, so a longer sweep
        // turns the row further.
        Roulette(travel);
        _pendingSnap = StartRoutine(JointAction(std::abs(travel) * JOINT_WAIT_VALUE));
    }

    if (_colliderTouched) {
        // The gesture may have been ended by Update without a release event; its handlers must not
        // act on a later one.
        _colliderTouched->onMouseUp.Clear();
        _colliderTouched->onMouseDrag.Remove(this, &MainSceneGameManager::DragAction);
    }
}

void MainSceneGameManager::SetRaycastTargets(bool isEnabled) {
    if (const Ref<RawImage> line = selectedCharacterLineObj->GetComponent<RawImage>()) line->raycastTarget = isEnabled;
    std::vector<Ref<Image>> images;
    for (const Ref<SceneObject>& button : prevOrNextBtnPanelTransform->Children())
        images.push_back(button->GetComponent<Image>());
    if (VideoPanelTransform) {
        images.push_back(VideoPanelTransform->GetComponent<Image>());
        if (const Ref<SceneObject> cells = VideoPanelTransform->Child(0)) {
            for (const Ref<SceneObject>& cell : cells->Children()) images.push_back(cell->GetComponent<Image>());
        }
    }
    images.insert(images.end(), rayCastTargetList.begin(), rayCastTargetList.end());
    for (const Ref<Image>& image : images) {
        // Buttons and cells without an image leave gaps in the list, which are passed over.
        if (image) image->raycastTarget = isEnabled;
    }
}

// Spins and snaps.

void MainSceneGameManager::Roulette(float pow) {
    const float s = PanelScale();
    for (int i = 0; i < ChildCount(); ++i) {
        // A joint that still pulled would hold the row back against the push.
        JointOf(i)->maxForce = 0;
        // The force goes with the square of the panel's scale: at 0.9 the push is 0.81 of the full
        // one. A positive `pow` drives the row to the right.
        BodyOf(i)->AddRelativeForce({pow * ROULETTE_POWER * s * s, 0});
    }
}

void MainSceneGameManager::PrevOrNextBtn(bool isNext) {
    _isJointed = false;
    SetStartButtonShown(false);
    SetLinearDrag(DRAG_AFTER_PREV_OR_NEXT);
    // The next dinosaur stands on the right, so the row has to move left to bring it in.
    Roulette(isNext ? -PREV_OR_NEXT_POWER : PREV_OR_NEXT_POWER);
    _pendingSnap = StartRoutine(JointAction(PREV_OR_NEXT_WAIT));
}

void MainSceneGameManager::SelectedMiniCharacter(int index) {
    _isJointed = false;
    if (const Ref<SceneObject> icon = selectedCharacterPanelTransform->Child(index)) {
        const Ref<Image> image = icon->GetComponent<Image>();
        Animate(image).Tint(Color::WHITE).Over(ICON_FLASH_SECONDS).OnComplete(Action(this, [image] {
            Animate(image).Tint(Color(1, 1, 1, 1)).Over(ICON_FLASH_SECONDS);
        }));
    }
    // One body speaks for the row, since Roulette pushes them all alike. A push on top of a moving
    // row would make the coasting time wrong, and the icon of the middle dinosaur needs no turn.
    if (std::abs(BodyOf(0)->Velocity().x) > COMPLETE_ACTION_VALUE || index == beforeIdx) return;

    SetStartButtonShown(false);
    SoundController::PlayCommonSound(CommonSound::eff_btn);
    SetLinearDrag(DRAG_AFTER_ICON);
    // Counted straight along the icons and not the shorter way round: from 0 to 9 the row turns
    // nine places, from 5 to 2 it turns three the other way.
    const int places = index - beforeIdx;
    Roulette(-CHARACTER_PADDING * float(places));
    _pendingSnap = StartRoutine(JointAction(IconWait(places, PanelScale())));
}

// Waits while the row coasts for `time` seconds, then fixes the order as the dinosaurs stand at
// that moment and lets the joints pull them in. A touch before that ends the routine.
Routine MainSceneGameManager::JointAction(float time) {
    Log::Info("joint action 3333333");
    // The check of the former snap would otherwise show the start button and play a move while the
    // row is turning.
    _characterCheckCoroutine.Stop();
    Log::Info("joint action 4444444");
    Log::Info("time === {}", time);
    co_await Seconds(time);

    Log::Info("joint action 5555555");
    _characterCheckCoroutine = StartRoutine(CharacterStoppedCheck());
    _isJointed = true;
    SetLinearDrag(DRAG_WHILE_HELD);
    const std::vector<int> order = RebuildOrderList();
    for (int place = 0; place < ChildCount(); ++place) {
        // The places are given out from left to right by the fresh order, so neighbours do not
        // cross on their way in.
        JointOf(order[place])->target = _targetJointPosList[place];
        JointOf(order[place])->maxForce = MAX_FORCE_VALUE;
    }
    SetLobbyCharactersLayer((selectedChracterOffset + beforeIdx) % ChildCount());
}

Routine MainSceneGameManager::CharacterStoppedCheck() {
    co_await Seconds(STOP_CHECK_FIRST_WAIT);
    // The pause stands in the loop's step, so `continue` goes through it too and the loop does not
    // spin within one frame.
    for (;; co_await Seconds(STOP_CHECK_INTERVAL)) {
        const Ref<SceneObject> centre = CentreChild();
        if (std::abs(centre->GetComponent<RigidBody>()->Velocity().x) > COMPLETE_ACTION_VALUE) continue;
        // "1" is the idle animation; a happy move that still plays is allowed to end first.
        if (centre->GetComponent<SkeletonView>()->AnimationName() != "1") continue;
        break;
    }
    SetStartButtonShown(true);
    // A row that came back to the same dinosaur keeps its tune running rather than starting it
    // over.
    if (_selectedCharacterNum != _beforeCharacter) {
        SoundManager::instance()->StopBackground();
        SoundManager::instance()->PlayBackground(characterBackSndList.at(_selectedCharacterNum), StartVolume::Normal);
        _beforeCharacter = _selectedCharacterNum;
    }
    const Ref<TrackEntry> happy = ChangeAnimation();
    co_await Until([happy] { return !happy || happy->IsFinished(); });
}

// The move and its sound come from the same random number, so they fit together. The sound of the
// last move is cut first, as the new one takes over its id.
Ref<TrackEntry> MainSceneGameManager::ChangeAnimation() {
    const int animation = RandomHappyMove();
    const Ref<TrackEntry> entry =
        Util::ChangeAnimation(CentreChild()->GetComponent<SkeletonView>(), animation, 1, false);
    if (_characterSndId != SoundManager::NO_SOUND) SoundManager::instance()->StopEffect(_characterSndId);
    PlayEffect(CallOf(animation), _characterSndId);
    return entry;
}

// Clouds.

void MainSceneGameManager::CreateCloud() {
    for (int i = 0; i < CLOUD_SIZE; ++i) {
        const Ref<SceneObject> cloud = Util::CreatePrefabObj("Prefabs/Cloud", backObjPanel);
        cloud->SetName(std::to_string(i));
        cloud->SetLocalPosition(_cloudPosList[i]);
        const float x = _cloudPosList[i].x;
        // The time grows with the distance, less up to a quarter at random, so the clouds do not
        // drift in step: at x = 250 it lies between 9.375 and 12.5 s.
        const float seconds = x * CLOUD_SECONDS_PER_UNIT + Random::Range(-0.0125f * x, 0.f);
        Animate(cloud).LocalPosition({CLOUD_END_X, _cloudPosList[i].y}).Over(seconds);
        _cloudList[i] = cloud;
    }
    StartRoutine(CloudCheck());
}

Routine MainSceneGameManager::CloudCheck() {
    // As far beyond the right edge as the end lies beyond the left, so a cloud jumps back out of
    // sight.
    constexpr float START_X = Util::RESOLUTION_WIDTH - CLOUD_END_X;
    for (;;) {
        co_await Seconds(CLOUD_CHECK_SECONDS);
        for (const Ref<SceneObject>& cloud : _cloudList) {
            // A cloud that is still on its way is left to its animation; one that has arrived
            // starts again at the same height.
            if (!cloud || cloud->LocalPosition().x > CLOUD_END_X) continue;
            const float y = cloud->LocalPosition().y;
            cloud->SetLocalPosition({START_X, y});
            Animate(cloud).LocalPosition({CLOUD_END_X, y}).Over(float(Random::Range(55, 70)));
        }
    }
}

// The launch.

void MainSceneGameManager::GameStart() {
    // A second press while the launch runs would start it over.
    if (_isStarted) return;
    // Set before anything else, as it shuts out Update and new touches, which could change the
    // selection during the launch.
    _isStarted = true;
    StopAllRoutines();
    // The launch has its own sounds, and ends all music before the island.
    _delayedMusic.Kill();

    // Taken as the row stands, so that the carousel comes back with this dinosaur in the middle.
    _savedPosition = RowPositions();
    if (_selectedCharacterNum >= 0 && _selectedCharacterNum < Constants::DINOSAUR_COUNT) {
        EcurrentDinosaurName = static_cast<Constants::DinosaurType>(_selectedCharacterNum);
    } else {
        Log::Error("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    }

    if (UIFrontPanelTransform) {
        if (const Ref<SceneObject> holder = UIFrontPanelTransform->Child(0)) {
            if (const Ref<SceneObject> blocker = holder->Child(0)) {
                Extensions::SetAlpha(blocker->GetComponent<Image>(), 0);
                blocker->SetActive(true);
            }
        }
    }
    Log::Info("test :: before GameStartCorotuine");
    StartRoutine(GameStartCoroutine());
}

Routine MainSceneGameManager::GameStartCoroutine() {
    const Ref<SkeletonView> centre = CentreChild()->GetComponent<SkeletonView>();
    // A happy move that already plays goes on undisturbed, with its own sound.
    if (centre->AnimationName() == "1") {
        const int animation = RandomHappyMove();
        centre->PlayOnceThenLoop(std::to_string(animation), "1");
        // The id is not kept, because nothing stops this sound singly; the launch ends all effects
        // together.
        int ignored = -1;
        PlayEffect(CallOf(animation), ignored);
    }
    co_await Seconds(LAUNCH_STEP_SECONDS);
    co_await Seconds(LAUNCH_STEP_SECONDS);

    const auto& narrations = Util::instance()->isKorean() ? gameStartBtnNarrList : gameStartBtnNarrListEng;
    int ignored = -1;
    PlayEffect(narrations.at(_selectedCharacterNum), ignored);
    Log::Info("test :: before loadSceneReady");
    const std::string island{ToString(EcurrentDinosaurName)};
    // The island is prepared while the carousel still shows; LoadScene below then switches to it.
    SceneController::instance()->LoadSceneReady(island);
    co_await Seconds(LAUNCH_STEP_SECONDS);
    // The carousel stays in sight while the island's pictures go up, rather than a black screen after the fade.
    const double waitedSince = Time::RealNow();
    // The wait has an end, so an island that is slow to prepare delays the launch by three seconds
    // at most. Real time is used, which the game's time scale does not stretch.
    co_await Until([&] {
        return SceneController::instance()->IsReadyToShow() || Time::RealNow() > waitedSince + PREPARE_LIMIT_SECONDS;
    });

    Util::instance()->FadeOut(FADE_SECONDS);
    // As long as the fade itself, so the music stops and the scene changes when the screen is
    // already covered.
    co_await Seconds(LAUNCH_STEP_SECONDS);

    SoundManager::instance()->StopAllEffect();
    SoundManager::instance()->StopBackground();
    // The callback is static and needs nothing from this object, which belongs to the scene being
    // left.
    SceneController::instance()->LoadScene(island, &MainSceneGameManager::LoadCompleteScene);
    Log::Info("test :: before loadScene");
}

void MainSceneGameManager::LoadCompleteScene() {
    CustomButton::isEnable = true;
    Util::instance()->FadeIn(FADE_SECONDS);
}

// Switches for the shell.

void MainSceneGameManager::SetEnableDinoScroller() {
    // The touch area is made in Setting; a call before that does nothing.
    if (_colliderTouched) _colliderTouched->SetTouchEnable(true);
}

void MainSceneGameManager::UnSetEnableDinoScroller() {
    if (_colliderTouched) _colliderTouched->SetTouchEnable(false);
}

// Small helpers.

void MainSceneGameManager::SetStartButtonShown(bool isShown) {
    if (gameStartBtn) gameStartBtn->SetActive(isShown);
}

bool MainSceneGameManager::IsStartButtonShown() const {
    // A missing button counts as hidden.
    return gameStartBtn && gameStartBtn->IsActiveSelf();
}

void MainSceneGameManager::SetLinearDrag(float drag) {
    for (int i = 0; i < ChildCount(); ++i) BodyOf(i)->linearDrag = drag;
}

void MainSceneGameManager::MoveHighlightTo(int icon) {
    const Ref<SceneObject> target = selectedCharacterPanelTransform->Child(icon);
    // Without such an icon the highlight stays where it was.
    if (!target) return;
    selectedCharacterLineObj->SetParent(target, false);
    // Set again after the change of parent, so the highlight sits squarely on its new icon.
    selectedCharacterLineObj->SetLocalScale(1);
    selectedCharacterLineObj->SetLocalPosition({0, 0});
}

void MainSceneGameManager::PlayEffect(const Asset<AudioClip>& clip, int& id) {
    // Writes the new sound's id back to the caller, who needs it to stop that sound later.
    id = SoundManager::instance()->PlayEffect(clip, 0, false, 1, 0, true);
}

const Asset<AudioClip>& MainSceneGameManager::CallOf(int animation) const {
    // The sounds lie dinosaur by dinosaur, and the moves begin at 2: move 2 of dinosaur 0 is at
    // index 0, and move 3 of dinosaur 1 is at CHARACTER_ANIMATION_COUNT + 1. `at` throws when the
    // list is too short.
    return characterSndList.at(animation + CHARACTER_ANIMATION_COUNT * _selectedCharacterNum - 2);
}

Ref<SceneObject> MainSceneGameManager::CentreChild() const {
    // Right as of the last RebuildOrderList; it does not follow a row that is turning.
    return _characterParentTransform->Child((*_characterInOrderList)[CENTER_ELEMENT_VALUE]);
}

Ref<SkeletonView> MainSceneGameManager::SkeletonOf(int child) const {
    return _characterParentTransform->Child(child)->GetComponent<SkeletonView>();
}

Ref<RigidBody> MainSceneGameManager::BodyOf(int child) const {
    return _characterParentTransform->Child(child)->GetComponent<RigidBody>();
}

Ref<TargetJoint> MainSceneGameManager::JointOf(int child) const {
    return _characterParentTransform->Child(child)->GetComponent<TargetJoint>();
}

int MainSceneGameManager::ChildCount() const {
    return _characterParentTransform->ChildCount();
}

float MainSceneGameManager::PanelScale() const {
    // The x scale stands for both axes, so the panel has to be scaled evenly.
    return gameMainPanelTransform->LocalScale().x;
}
