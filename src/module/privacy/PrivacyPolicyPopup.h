#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "module/privacy/ParentGate.h"

namespace Tovan::Module::Utility::PrivacyPolicy {

/// Asks for consent to the terms of use and to the privacy policy. It can be confirmed only while both are ticked.
class PrivacyPolicyPopup : public Component {
public:
    Ref<Toggle> service;
    Ref<Toggle> policy;
    Ref<Button> serviceRead;
    Ref<Button> policyRead;
    Ref<Button> btnOk;

    /// `onClose` runs once the popup has been confirmed.
    void Open(std::string serviceUrl, std::string privacyUrl, Action onClose);
    void OpenURL(const std::string& url);
    void OnValueChangeToggle(bool isOn);
    void OnButtonOk();

private:
    static constexpr int TOGGLE_COUNT = 2;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::string _serviceUrl;
    std::string _privacyUrl;
    int _toggleOnCount = 0;
    Action _onClose;
    /// For a link that the scene puts behind a gate, if it has one: passing it opens `_targetUrl`.
    Ref<ParentGate> parentGate;
    std::string _targetUrl;

    COMPONENT(PrivacyPolicyPopup, service, policy, serviceRead, policyRead, btnOk, parentGate, _targetUrl)
};

}  // namespace Tovan::Module::Utility::PrivacyPolicy
