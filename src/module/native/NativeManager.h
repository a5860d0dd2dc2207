#pragma once

#include "module/native/INativeMessageBridge.h"
#include "module/native/NativeEvent.h"

namespace Tovan::Module::Native {

/// The way to the host. The bridge is made on first use and lasts for the rest of the process.
class NativeManager {
public:
    /// The scene object to which the host sends its messages.
    static constexpr char OBJECT_NAME[] = "AndroidManager";

    static Ref<INativeMessageBridge> NativeBridge();
    static Ref<Native::NativeEvent> NativeEvent();

private:
    static void Init();

    inline static Ref<INativeMessageBridge> _nativeBridge;
    inline static Ref<Native::NativeEvent> _nativeEvent;
};

}  // namespace Tovan::Module::Native
