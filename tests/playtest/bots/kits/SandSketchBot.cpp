/*
 * Rubs a single sketch: while touch is enabled, its one target goes to RubOver as a list of one.
 */
#include "kits/rubbing/TovanSketch.h"
#include "playtest/bots/kits/RubbingBot.h"

namespace {

class SandSketchBot : public RubbingBot<Tovan::TovanSketch> {
public:
    static Event<>* ClearEvent(Ref<Tovan::TovanSketch> sketch) { return &sketch->OnPaintComplete; }

private:
    void Act() override {
        if (!stage->IsTouchEnabled()) return Wait(0.2);
        RubOver({stage->targetObj});
    }
};

REGISTER_BOT(SandSketchBot)

}  // namespace
