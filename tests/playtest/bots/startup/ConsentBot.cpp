#include "module/privacy/PrivacyPolicyPopup.h"
#include "playtest/harness/Bot.h"

namespace {

using Tovan::Module::Utility::PrivacyPolicy::PrivacyPolicyPopup;

/// A grown-up who sometimes reads a page first, then ticks both lines and confirms.
class ConsentBot : public BotFor<PrivacyPolicyPopup> {
    void Act() override {
        if (random.Chance(0.1f))
            return Tap(random.Chance(0.5f) ? stage->serviceRead->object : stage->policyRead->object);
        for (const Ref<Toggle>& toggle : {stage->service, stage->policy}) {
            if (!toggle->IsOn()) return Tap(toggle->object);
        }
        if (stage->btnOk->IsInteractable()) Tap(stage->btnOk->object);
    }
};

REGISTER_BOT(ConsentBot)

}  // namespace
