#include "playtest/harness/Bot.h"
#include "shell/main/MainSceneCommunicateManager.h"

namespace {

/// Closes a house ad or a notice, which stands between the child and the carousel.
class MainSceneCommunicateManagerBot : public BotFor<MainSceneCommunicateManager> {
public:
    static constexpr bool IS_OVERLAY = true;
    static bool IsShowing(Ref<MainSceneCommunicateManager> shell) {
        const Ref<SceneObject> notice = shell->object->Find("notice");
        return notice && notice->IsActive();
    }

private:
    void Act() override {
        Hesitate();
        if (random.Chance(0.2f)) return Game().PressBack();
        if (const auto notice = Find("notice")) Tap(notice->Find("layer/close"));
    }
};

REGISTER_BOT(MainSceneCommunicateManagerBot)

}  // namespace
