/*
 * Rubs sketch books: while touch is enabled, each turn gathers the SpriteView of every target
 * object, and RubOver picks one at random to scribble over or poke.
 */
#include "kits/rubbing/SketchBooks.h"
#include "playtest/bots/kits/RubbingBot.h"

namespace {

class MistBooksBot : public RubbingBot<SketchBooks> {
public:
    static Event<>* ClearEvent(Ref<SketchBooks> books) { return &books->OnPaintComplete; }

private:
    void Act() override {
        if (!stage->IsTouchEnabled()) return Wait(0.2);
        std::vector<Ref<SpriteView>> covers;
        for (const Ref<SceneObject>& target : stage->targetObj) covers.push_back(target->GetComponent<SpriteView>());
        RubOver(covers);
    }
};

REGISTER_BOT(MistBooksBot)

}  // namespace
