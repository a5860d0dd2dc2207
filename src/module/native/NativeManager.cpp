/*
 * Sets up the host bridge on demand: whichever getter comes first runs `Init`, which fills both
 * references from one scene object.
 */
#include "module/native/NativeManager.h"

#include "module/native/AndroidManager.h"

namespace Tovan::Module::Native {

Ref<INativeMessageBridge> NativeManager::NativeBridge() {
    if (!_nativeBridge) Init();
    return _nativeBridge;
}

Ref<NativeEvent> NativeManager::NativeEvent() {
    if (!_nativeEvent) Init();
    return _nativeEvent;
}

void NativeManager::Init() {
    const Ref<SceneObject> home = SceneObject::Create(OBJECT_NAME);
    // Both references are static and outlive a scene, so the object has to as well.
    home->KeepAcrossScenes();
    home->AddComponent<AndroidManager>();
    _nativeBridge = home->GetComponent<INativeMessageBridge>();
    _nativeEvent = home->GetComponent<Native::NativeEvent>();
}

}  // namespace Tovan::Module::Native
