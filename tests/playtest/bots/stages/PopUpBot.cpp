/*
 * While isShowingPopUp holds, it plays as an overlay: it hesitates, then taps noButton, or presses
 * the back key where that button is null.
 */
#include "playtest/harness/Bot.h"
#include "shell/stages/PopUpPanel.h"

namespace {

/// Wants to play on.
class PopUpBot : public BotFor<PopUpPanel> {
public:
    static constexpr bool IS_OVERLAY = true;
    static bool IsShowing(Ref<PopUpPanel> popup) { return popup->isShowingPopUp; }

private:
    void Act() override {
        Hesitate();
        if (stage->noButton) return Tap(stage->noButton->object);
        Game().PressBack();
    }
};

REGISTER_BOT(PopUpBot)

}  // namespace
