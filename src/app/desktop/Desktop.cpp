/*
 * Gives the engine's Platform the app's identity and its desktop host, and copies the addresses
 * from the settings into Addresses, where the host finds the site.
 */
#include "app/desktop/Desktop.h"

#include "app/desktop/DesktopHost.h"
#include "app/desktop/PageNotice.h"
#include "engine/platform/Platform.h"
#include "module/Addresses.h"

namespace {

constexpr char IDENTIFIER[] = "com.tovan.tendinoislands";

}  // namespace

const char* Desktop::Version() {
    return APP_VERSION;
}

void Desktop::Install(const Settings& settings) {
    // The Platform is one of the engine's services, so an Engine must exist by now.
    Platform& platform = Platform::Get();
    platform.identifier = IDENTIFIER;
    platform.version = Version();
    platform.versionCode = APP_VERSION_CODE;
    platform.SetHost(std::make_unique<DesktopHost>());
    platform.onOpenFailed.Listen([] { PageNotice::Show(); });
    Addresses::server = settings.server;
    Addresses::site = settings.site;
    Addresses::store = settings.store;
    Addresses::packageInfo = settings.packageInfo;
}
