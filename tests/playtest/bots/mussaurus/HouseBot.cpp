/*
 * Plays the house one move per turn, reading the current stage type afresh each time. The paint
 * stage goes to Paint, any other to Stick with that stage's sticker kit. No progress is kept here,
 * so a turn that finds nothing ready just waits and the next one looks again.
 */
#include "islands/mussaurus/house/MussaurusGame3.h"
#include "islands/mussaurus/house/MussaurusGame3_stage_paint.h"
#include "islands/mussaurus/house/MussaurusGame3_stickerStage.h"
#include "playtest/harness/Bot.h"

using Tovan::Dino::Mussaurus::MussaurusGame3;
using Tovan::Dino::Mussaurus::MussaurusGame3_stage_paint;
using Tovan::Dino::Mussaurus::MussaurusGame3_stickerStage;

namespace {

/// Builds the house as a child does: drags a sticker it likes onto its place, now and then drops one beside it,
/// picks a paint and scrubs the egg in wide strokes, and plants a few flowers before pressing the button, or all six.
class HouseBot : public BotFor<MussaurusGame3> {
    void Act() override {
        if (!stage->IsPlaying()) return Wait(0.3);
        if (stage->StageType() == EMussaurusGame3_stageType::Paint) return Paint();
        // The button competes with further stickers: after three turns it is still unpressed with
        // a chance of 0.6 * 0.6 * 0.6, about 22%.
        if (stage->IsFinishShown() && random.Chance(0.4f)) return Tap(stage->_finishBtn->object);
        const Ref<MussaurusGame3_stickerStage> stickers =
            stage->StageOf(stage->StageType()).As<MussaurusGame3_stickerStage>();
        if (!stickers || !stickers->_stickerGame->Touchable()) return Wait(0.3);
        Stick(stickers->_stickerGame);
    }

    void Stick(const Ref<TovanStickerExtension>& kit) {
        std::vector<Ref<TovanStickerPart>> free;
        for (const Ref<TovanStickerPart>& part : kit->_stickers) {
            if (!part->isUse) free.push_back(part);
        }
        if (free.empty()) return Wait(0.3);
        const Ref<TovanStickerPart> part = free[random.Range(0, static_cast<int>(free.size()))];
        const Vec2 from = MiddleOf(part->object);
        if (random.Chance(0.12f)) return Drag(from, Vec2(random.Range(150.f, 900.f), random.Range(300.f, 650.f)));

        // A part with area IDs lands loosely around the first of them; one without needs an exact
        // end spot.
        if (!part->stickToAreaIDs.empty()) {
            const Ref<SceneObject> area = kit->_areaRoot->AsObject()->Find(part->stickToAreaIDs.front());
            const Vec2 at = area->Position() + Vec2(random.Range(-320.f, 320.f), random.Range(-40.f, 40.f));
            return Drag(from, at);
        }
        // The ID is both the name of the spot's object and, read as a number, its index in
        // UsedEndSpots. The first unused spot is taken.
        for (const std::string& id : part->stickToSpriteIDs) {
            const int index = std::stoi(id);
            if (kit->UsedEndSpots().at(index)) continue;
            return Drag(from, kit->_endRoot->AsObject()->Find(id)->Position());
        }
        Wait(0.3);
    }

    void Paint() {
        const Ref<MussaurusGame3_stage_paint> paint =
            stage->StageOf(EMussaurusGame3_stageType::Paint).As<MussaurusGame3_stage_paint>();
        if (!paint->IsBarShown()) return Wait(0.3);
        // -1 means no bottle is selected; this turn only taps one, and strokes wait until
        // IsSketching holds.
        if (paint->SelectedBottle() == -1) {
            const auto& bottles = paint->_paintBottleInputs;
            return Tap(bottles[random.Range(0, static_cast<int>(bottles.size()))]->object);
        }
        if (!paint->IsSketching()) return Wait(0.3);
        // wide strokes across the egg, a few at a time
        const Vec2 egg = paint->_backEgg->object->Position();
        Press(egg + Vec2(random.Range(-150.f, 150.f), random.Range(-170.f, 170.f)));
        // Asked before each move, so scrubbing stops once sketching ends, and Release still lifts
        // the finger.
        for (int i = 0; i < 6 && paint->IsSketching(); ++i) {
            MoveTo(egg + Vec2(random.Range(-170.f, 170.f), random.Range(-190.f, 190.f)));
        }
        Release();
        Hesitate();
    }
};

REGISTER_BOT(HouseBot)

}  // namespace
