#include "islands/velociraptor/jigsaw/VelociraptorGame1.h"
#include "playtest/harness/Bot.h"

namespace {

/// Picks up a piece from the strip and drags it to its place. Now and then it tries the wrong place, lets go
/// halfway or stops to look at the picture.
class JigsawBot : public BotFor<VelociraptorGame1> {
    void Act() override {
        if (!stage->IsPlaying()) return Wait(0.3);
        const Ref<VelociraptorGame1_jigsaw> board = stage->CurrentJigsaw();
        const auto& pieces = board->PieceList();
        const Ref<VelociraptorGame1_piece> piece = pieces[random.Range(0, static_cast<int>(pieces.size()))];
        if (random.Chance(0.05f)) return Wait(random.Range(1.f, 3.f));

        const Vec2 from = MiddleOf(piece->_movablePieceTr);
        Ref<Collider> slot = board->SlotOf(piece);
        if (random.Chance(0.15f))
            slot = board->_lineColiders[random.Range(0, static_cast<int>(board->_lineColiders.size()))];
        Vec2 to = slot->object->Position() + Vec2(random.Range(-40.f, 40.f), random.Range(-40.f, 40.f));
        if (random.Chance(0.05f)) to = (from + to) / 2.f;  // lets go too soon
        Drag(from, to);
        Wait(random.Range(2.5f, 6.f));  // looks for the next piece, and where it goes
    }
};

REGISTER_BOT(JigsawBot)

}  // namespace
