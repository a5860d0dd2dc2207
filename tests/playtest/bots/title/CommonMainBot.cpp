#include "engine/platform/Platform.h"
#include "playtest/harness/Bot.h"
#include "shell/title/CommonMain.h"

namespace {

/// Plays with the dinosaur on the title screen for a while, as a child would, and then presses start. Behind a failed
/// connection there is only the panel's button, which ends the game.
class CommonMainBot : public BotFor<CommonMain> {
public:
    /// Once the game has been asked to end there is nothing left to play.
    static bool IsShowing(Ref<CommonMain>) { return !Platform::Get().wantsToQuit; }

private:
    void Act() override {
        if (const Ref<SceneObject> failure = Find("internet-fail")) return Tap(failure->Find("ok"));
        const Ref<SceneObject> start = Find("start");
        if (!start) return Wait(0.25);  // it still loads
        Hesitate();
        if (random.Chance(0.5f)) return Tap(Find("SpineAnimationObj"));
        Tap(start);
        Wait(1);
    }
};

REGISTER_BOT(CommonMainBot)

}  // namespace
