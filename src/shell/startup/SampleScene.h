#pragma once

#include "module/Addresses.h"
#include "module/privacy/PrivacyPolicyPopup.h"

namespace Tovan::Module::Utility::PrivacyPolicy {

/// Drives the scene "Privacy": it asks for consent on the first run, stores it and goes on to the main scene.
class SampleScene : public Component {
public:
    static constexpr char SCENE[] = "Privacy";

    void OnClosePopup();

private:
    void Start() override;
    void SetLabels(bool isKorean);

    Ref<PrivacyPolicyPopup> popup;
    Ref<Text> titleText;
    Ref<Text> serviceTitleText;
    Ref<Text> serviceReadText;
    Ref<Text> policyTitleText;
    Ref<Text> policyReadText;
    std::string serviceUrlKo = Addresses::TermsPage(true);
    std::string serviceUrlEn = Addresses::TermsPage(false);
    std::string privacyUrlKo = Addresses::PrivacyPage(true);
    std::string privacyUrlEn = Addresses::PrivacyPage(false);

    COMPONENT(SampleScene, popup, titleText, serviceTitleText, serviceReadText, policyTitleText, policyReadText,
              serviceUrlKo, serviceUrlEn, privacyUrlKo, privacyUrlEn)
};

}  // namespace Tovan::Module::Utility::PrivacyPolicy
