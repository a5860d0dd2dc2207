/*
 * Deals the pieces into the strip, judges where they are dropped and plays the ending. The pieces
 * drive it through the callbacks set in SetContentsPiece: a release is matched against the slots,
 * and a success takes the piece off _pieceList. That list is the shared state, since the hint
 * pulses walk it, the mouse check searches it, and the ending starts when it runs empty.
 */
#include "islands/velociraptor/jigsaw/VelociraptorGame1_jigsaw.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteView.h"
#include "engine/input/Input.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "islands/velociraptor/Const.h"

using namespace Tovan;
using namespace TovanUtilsQel;

namespace {

/// A filled slot pulses up and back once, in front of its neighbours.
constexpr float MATCH_PULSE_SCALE = 1.05f;
// One way; the two yoyo loops take 1 second together.
constexpr float MATCH_PULSE_SECONDS = 0.5f;
constexpr int MATCH_PULSE_ORDER = 10;

constexpr float WAVE_SCALE = 1.05f;
constexpr float WAVE_UP_SECONDS = 0.4f;
constexpr float WAVE_DOWN_SECONDS = 0.3f;
// Shorter than the 0.7 seconds of a whole pulse, so the next piece starts to grow while the last
// one still shrinks.
constexpr float WAVE_NEXT_PIECE_SECONDS = 0.5f;
constexpr float WAVE_PASS_PAUSE = 1;

constexpr float BEFORE_FADE = 1.5f;
constexpr float FADE_SECONDS = 1;
/// The background's local x once it has slid aside.
constexpr float BG_ASIDE_X = 500;
constexpr float BG_SLIDE_SECONDS = 1;
constexpr float CHEER_SECONDS = 3;

/// The drawable that hides while its piece is held: the first in depth order.
Ref<Drawable> CardOf(Ref<VelociraptorGame1_piece> piece) {
    const std::vector<Ref<Drawable>> drawables = piece->object->GetComponentsInChildren<Drawable>(true);
    return drawables.empty() ? Ref<Drawable>() : drawables.front();
}

}  // namespace

void VelociraptorGame1_jigsaw::SetContentsPiece() {
    // A random order of the pieces, shuffled rather than drawn until each number has come, which has no bound.
    std::vector<int> order(_pieceRoot->ChildCount());
    std::iota(order.begin(), order.end(), 0);
    Extensions::Shuffle(order);
    // At least one column, since the cell number is divided by it.
    const int columns = std::max(_columns, 1);
    for (const int number : order) {
        // Found by name and not by index, because each piece taken leaves the root and would shift
        // the indices of the rest.
        const Ref<SceneObject> child = _pieceRoot->Find(std::to_string(number));
        const Ref<VelociraptorGame1_piece> piece = child ? child->GetComponent<VelociraptorGame1_piece>() : nullptr;
        if (!piece) {
            Log::Error("the jigsaw has no piece {}", number);
            continue;
        }
        // Counted from the pieces placed so far, so a missing one leaves no gap in the strip.
        const int cell = static_cast<int>(_pieceList.size());
        child->SetParent(_contents, false);
        // Centre of the cell, with y downwards. With 2 columns and cells of 200, cell 3 is in
        // column 1 of row 1 and lies at (300, -300).
        child->SetLocalPosition({(cell % columns + 0.5f) * _cellSize.x, -(cell / columns + 0.5f) * _cellSize.y});
        piece->OnPressMovablePiece = {this, &VelociraptorGame1_jigsaw::OnPressMovablePiece};
        piece->OnReleaseMovablePiece = {this, &VelociraptorGame1_jigsaw::OnReleaseMovablePiece};
        piece->OnSuccess = {this, &VelociraptorGame1_jigsaw::OnSuccessPiece};
        piece->OnFail = {this, &VelociraptorGame1_jigsaw::OnFail};
        _pieceList.push_back(piece);
    }
}

void VelociraptorGame1_jigsaw::OnPressMovablePiece(Ref<VelociraptorGame1_piece> piece) {
    if (const Ref<Drawable> card = CardOf(piece)) card->SetEnabled(false);
}

void VelociraptorGame1_jigsaw::OnReleaseMovablePiece(Ref<VelociraptorGame1_piece> piece, Ref<Collider> collider,
                                                     bool& isMatched) {
    if (const Ref<Drawable> card = CardOf(piece)) card->SetEnabled(true);
    // The answer to the caller, set before the first return so that a release without a collider
    // counts as a miss.
    isMatched = false;
    if (!collider) return;
    const Rect held = collider->Bounds();
    for (const Ref<Collider>& slot : _lineColiders) {
        // An overlap of the bounds is enough, but the names must agree too, so a piece that also
        // touches a neighbour's slot still finds its own.
        if (!slot->Bounds().Intersects(held) || slot->object->Name() != collider->object->Name()) continue;
        ShowMatchedPieceEffect(slot);
        isMatched = true;
        return;
    }
}

void VelociraptorGame1_jigsaw::OnSuccessPiece(Ref<VelociraptorGame1_piece> piece) {
    // The remaining pieces keep their cells; the strip does not close up.
    std::erase(_pieceList, piece);
    // The exchange is reached only with an empty list, and it lets the ending start just once.
    if (_pieceList.empty() && !std::exchange(_isEnding, true)) StartRoutine(EndJigsaw());
}

// Gives null when no slot bears the name, which callers have to check.
Ref<Collider> VelociraptorGame1_jigsaw::SlotOf(Ref<VelociraptorGame1_piece> piece) const {
    for (const Ref<Collider>& slot : _lineColiders) {
        if (slot->object->Name() == piece->_movablePieceTr->Name()) return slot;
    }
    return nullptr;
}

void VelociraptorGame1_jigsaw::OnFail(Ref<VelociraptorGame1_piece> /*piece*/) {
    SoundManager::instance()->PlayEffect(wrongClip, 0, false, 1);
}

void VelociraptorGame1_jigsaw::ShowMatchedPieceEffect(Ref<Collider> slot) {
    const Ref<SpriteView> picture = slot->GetComponent<SpriteView>();
    if (!picture) return;
    picture->SetEnabled(true);
    // The old order is kept for the completion, which puts the sprite back among its neighbours.
    const int order = std::exchange(picture->order, MATCH_PULSE_ORDER);
    Animate(slot->object)
        .Scale(MATCH_PULSE_SCALE)
        .Over(MATCH_PULSE_SECONDS)
        .Loops(2, LoopType::Yoyo)
        .OnComplete(picture, [picture, order] { picture->order = order; });
}

// Counted from the last piece: the fades start at 1.5 seconds, the slide at 2.5, sound and
// animation at 3.5, and OnFinish comes at 6.5.
Routine VelociraptorGame1_jigsaw::EndJigsaw() {
    co_await Seconds(BEFORE_FADE);
    OnEndJigsaw(Ref<VelociraptorGame1_jigsaw>(this));
    QelUtils::FadeChildren(_jigsawBoardObj, 0, FADE_SECONDS);
    QelUtils::FadeChildren(_pieceScrollObj, 0, FADE_SECONDS);
    co_await Seconds(FADE_SECONDS);
    // Attached before the slide, or the Velociraptor would be left behind.
    _raptorSkleAni->object->SetParent(bgTr);
    Animate(bgTr).LocalX(BG_ASIDE_X).Over(BG_SLIDE_SECONDS);
    co_await Seconds(BG_SLIDE_SECONDS);
    SoundManager::instance()->PlayEffect(Util::instance()->isKorean() ? endingClip : endingClipEn, 0, false, 1);
    _raptorSkleAni->SetAnimation(Tovan::Dino::Velocirpator::Const::GAME1_Velociraptor_ANI_NAME_IDLE, true);
    TovanEffect::instance()->ShowTwinkle(true);
    co_await Seconds(CHEER_SECONDS);
    OnFinish(Ref<VelociraptorGame1_jigsaw>(this));
}

void VelociraptorGame1_jigsaw::StartWavePiece() {
    if (IsPlayWaveEffect) return;
    IsPlayWaveEffect = true;
    _cWavePiece = StartRoutine(CWavePiece());
}

Routine VelociraptorGame1_jigsaw::CWavePiece() {
    for (;;) {
        // Walks a copy, because a piece may be erased from the list during the waits below.
        for (const Ref<VelociraptorGame1_piece>& piece : std::vector(_pieceList)) {
            if (!piece) continue;
            Animate(piece->object).Scale(WAVE_SCALE).Over(WAVE_UP_SECONDS).Id(piece->object).OnComplete(piece, [piece] {
                Animate(piece->object).Scale(1).Over(WAVE_DOWN_SECONDS).Id(piece->object);
            });
            co_await Seconds(WAVE_NEXT_PIECE_SECONDS);
        }
        // Also keeps the endless loop from spinning without a wait when the list is empty.
        co_await Seconds(WAVE_PASS_PAUSE);
    }
}

void VelociraptorGame1_jigsaw::StopWavePiece() {
    _cWavePiece.Stop();
    _cWavePiece = {};
    for (const Ref<VelociraptorGame1_piece>& piece : _pieceList) {
        Tweens::Kill(piece->object);
        // A pulse killed halfway leaves the piece anywhere up to 1.05, so its size is set back by
        // hand.
        piece->object->SetLocalScale(1);
    }
}

void VelociraptorGame1_jigsaw::PlayWaveEffect() {
    StartWavePiece();
}

void VelociraptorGame1_jigsaw::StopWaveEffect() {
    // Unlike StopWavePiece alone, this also lets StartWavePiece run again.
    IsPlayWaveEffect = false;
    StopWavePiece();
}

void VelociraptorGame1_jigsaw::CheckMouseInPiece() {
    // With no pieces left, the viewport keeps its last setting.
    if (_pieceList.empty()) return;
    const Vec2 mouse = Camera::MainView().ScreenToWorld(Input::MousePosition());
    const bool isOverPiece = std::ranges::any_of(_pieceList, [mouse](const Ref<VelociraptorGame1_piece>& piece) {
        const Ref<Collider> collider = piece->_movablePieceTr->GetComponent<Collider>();
        return collider && collider->BoundsContain(mouse);
    });
    _viewPortImg->raycastTarget = !isOverPiece;
}
