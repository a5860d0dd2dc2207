#include "islands/therizinosaurus/care/TherizinosaurusGame1.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1_monster.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1_part.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1_stage.h"
#include "playtest/harness/Bot.h"

namespace {

using Stage = eTherizinoGame1_stage;

/// Taps the sore spot or the germ that catches its eye, one at a time. Now and then it taps the dinosaur where
/// nothing is to be done, a spot it has already tended, or a germ just as it wanders off.
class CareBot : public BotFor<TherizinosaurusGame1> {
    void Act() override {
        const Ref<TherizinosaurusGame1_stage> care = stage->_stage;
        if (!care->CanControllStage()) return Wait(0.3);
        if (random.Chance(0.06f)) return Tap(Vec2(random.Range(250.f, 1000.f), random.Range(120.f, 560.f)));
        if (random.Chance(0.04f)) return Wait(random.Range(1.f, 2.5f));

        if (care->CurStage() == Stage::CottonSwab) return WipeAGerm(care);
        std::vector<Ref<TherizinosaurusGame1_part>> sore;
        for (const Ref<TherizinosaurusGame1_part>& part : care->_parts) {
            const bool isDone = care->CurStage() == Stage::Tweesers ? part->IsEmptyThorn : part->IsUseOintment;
            if (!isDone || random.Chance(0.05f)) sore.push_back(part);
        }
        if (sore.empty()) return Wait(0.3);
        Tap(MiddleOf(sore[random.Range(0, static_cast<int>(sore.size()))]->object));
        Wait(random.Range(0.4f, 1.2f));
    }

    void WipeAGerm(const Ref<TherizinosaurusGame1_stage>& care) {
        std::vector<Ref<TherizinosaurusGame1_monster>> germs;
        for (const Ref<TherizinosaurusGame1_monster>& germ : care->Monsters())
            if (germ->object->IsActive() && !germ->IsDie()) germs.push_back(germ);
        if (germs.empty()) return Wait(0.3);
        const Ref<TherizinosaurusGame1_monster> germ = germs[random.Range(0, static_cast<int>(germs.size()))];
        Tap(germ->object->Position());
        Wait(random.Range(0.3f, 1.f));
    }
};

REGISTER_BOT(CareBot)

}  // namespace
