#include "playtest/harness/Bot.h"
#include "shell/stages/CommonED.h"

namespace {

/// Listens to the end, and pats the dinosaur now and then.
class EndingBot : public BotFor<CommonED> {
public:
    static Event<>* ClearEvent(Ref<CommonED> card) { return &card->onSceneClear; }

private:
    void Act() override {
        Wait(random.Range(2.f, 5.f));
        if (const auto dinosaur = Find("dinosaurSpine")) Tap(dinosaur);
    }
};

REGISTER_BOT(EndingBot)

}  // namespace
