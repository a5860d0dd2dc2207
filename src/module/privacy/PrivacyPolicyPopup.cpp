/*
 * Lets the player confirm once two toggles are ticked. `Open` stores the addresses and the
 * callback and shows the object; toggle changes move a counter that decides whether the OK button
 * works, and that button hides the popup and runs the callback. The two read buttons send their
 * address to the host's web view.
 */
#include "module/privacy/PrivacyPolicyPopup.h"

#include "engine/platform/Application.h"
#include "module/native/NativeManager.h"

namespace Tovan::Module::Utility::PrivacyPolicy {

void PrivacyPolicyPopup::Awake() {
    if (parentGate) parentGate->onSuccess.Listen(this, [this] { Application::OpenUrl(_targetUrl); });
}

void PrivacyPolicyPopup::Start() {
    service->onValueChanged.Listen(this, &PrivacyPolicyPopup::OnValueChangeToggle);
    policy->onValueChanged.Listen(this, &PrivacyPolicyPopup::OnValueChangeToggle);
    // The address is read at the tap, so the one from the latest `Open` is used.
    serviceRead->onClick.Listen(this, [this] { OpenURL(_serviceUrl); });
    policyRead->onClick.Listen(this, [this] { OpenURL(_privacyUrl); });
    btnOk->onClick.Listen(this, &PrivacyPolicyPopup::OnButtonOk);
    btnOk->SetInteractable(false);
}

void PrivacyPolicyPopup::OnDestroy() {
    for (const Ref<Toggle>& toggle : {service, policy}) toggle->onValueChanged.Clear();
    for (const Ref<Button>& button : {serviceRead, policyRead, btnOk}) button->onClick.Clear();
}

void PrivacyPolicyPopup::Open(std::string serviceUrl, std::string privacyUrl, Action onClose) {
    _serviceUrl = std::move(serviceUrl);
    _privacyUrl = std::move(privacyUrl);
    _onClose = std::move(onClose);
    object->SetActive(true);
}

void PrivacyPolicyPopup::OpenURL(const std::string& url) {
    Native::NativeManager::NativeBridge()->OpenWebView(url);
}

void PrivacyPolicyPopup::OnValueChangeToggle(bool isOn) {
    // Counts changes and does not look at the toggles, so both must start unticked. Ticking one
    // gives 1, ticking the other gives 2 and enables the button, and unticking either goes back to
    // 1 and disables it.
    _toggleOnCount += isOn ? 1 : -1;
    btnOk->SetInteractable(_toggleOnCount == TOGGLE_COUNT);
}

void PrivacyPolicyPopup::OnButtonOk() {
    btnOk->SetInteractable(false);
    object->SetActive(false);
    _onClose();
}

}  // namespace Tovan::Module::Utility::PrivacyPolicy
