#include "islands/corythosaurus/rhythm/CorythosaurusGame3.h"
#include "playtest/harness/Bot.h"

namespace {

/// Drums along as a small child does: some children catch nearly every note, others few. It drums when a note is
/// in a ring, often late or on the wrong drum, now and then just for fun, and sometimes watches a note go by.
class RhythmBot : public BotFor<CorythosaurusGame3> {
    void Prepare(const Setup& setup) override {
        BotFor::Prepare(setup);
        skill = random.Range(0.1f, 1.f);
    }

    void Act() override {
        if (stage->_resultPopup->object->IsActive()) return Tap(stage->_resultPopup->_confirmBtn->object);
        if (stage->IsTutorial()) return Tap(stage->_wennaInput->object);
        if (!stage->IsPlaying()) return Wait(0.2);

        for (const bool isWenna : {true, false}) {
            if (!stage->NoteInRing(isWenna)) continue;
            if (random.Chance(skill)) return QuickTap(MiddleOf(Drum(isWenna)));
            if (random.Chance(0.3f)) return QuickTap(MiddleOf(Drum(!isWenna)));
            return Wait(NOTE_IN_RING_SECONDS);  // lets it go by
        }
        if (random.Chance(0.02f)) return QuickTap(MiddleOf(Drum(random.Chance(0.5f))));
        Wait(random.Range(0.03f, 0.12f));  // waiting for the next note, not always quick to see it
    }

    Ref<SceneObject> Drum(bool isWenna) const { return (isWenna ? stage->_wennaInput : stage->_tubaloInput)->object; }

    /// About as long as a note takes to cross a ring.
    static constexpr double NOTE_IN_RING_SECONDS = 0.8;
    /// The chance of drumming a note that it sees; drawn for each child.
    float skill = 0.5f;
};

REGISTER_BOT(RhythmBot)

}  // namespace
