#include "app/desktop/Desktop.h"

#include "engine/platform/Platform.h"

namespace {

constexpr char IDENTIFIER[] = "com.tovan.tendinoislands";

}  // namespace

const char* Desktop::Version() {
    return APP_VERSION;
}

void Desktop::Install(const Settings&) {
    Platform& platform = Platform::Get();
    platform.identifier = IDENTIFIER;
    platform.version = Version();
    platform.versionCode = APP_VERSION_CODE;
}
