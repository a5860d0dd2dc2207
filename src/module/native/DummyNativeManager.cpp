/*
 * Stands in for a host bridge by logging each request with its main argument. Nothing is stored
 * and no answer comes back, so a caller must not wait for one.
 */
#include "module/native/DummyNativeManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace Tovan::Module::Native {

void DummyNativeManager::Awake() {
    Log::Info("DummyNativeManager Awake()");
    Log::Info("DummyNativeManager Init()");
}

void DummyNativeManager::MoreApp(const std::string& identifier) {
    Log::Info("DummyNativeManager - MoreApp() {}", identifier);
}

void DummyNativeManager::ShowAppPage(const std::string& identifier) {
    Log::Info("DummyNativeManager - ShowAppPage() {}", identifier);
}

void DummyNativeManager::OpenWebView(const std::string& url) {
    Log::Info("DummyNativeManager - OpenWebView() {}", url);
    // The one operation with a real effect. The address is passed on as it came, so a bare path
    // stays bare.
    Application::OpenUrl(url);
}

void DummyNativeManager::ShowYoutube(const std::string& url) {
    Log::Info("DummyNativeManager - ShowYoutube({})", url);
}

void DummyNativeManager::OpenWebAppView(const std::string& url) {
    Log::Info("DummyNativeManager - OpenWebAppView({})", url);
}

void DummyNativeManager::ShowIntroVideo() {
    Log::Info("DummyNativeManager - ShowIntroVideo()");
}

// The parameters are unnamed because none is read: no notification is scheduled, whatever the
// duration or renew time.
void DummyNativeManager::SetLocalPush(const std::string&, const std::string&, const std::string&, float, float, bool) {
    Log::Info("DummyNativeManager - SetLocalPush()");
}

void DummyNativeManager::PopupApp(const std::string& appId) {
    Log::Info("DummyNativeManager - PopupApp({})", appId);
}

}  // namespace Tovan::Module::Native
