#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/scene/World.h"

Platform::Platform() : _device(std::make_unique<SimulatedDevice>()) {}

void Platform::QueueMessage(std::string objectName, std::string method) {
    _messages.push_back({std::move(objectName), std::move(method)});
}

void Platform::DeliverMessages() {
    for (const Message& message : std::exchange(_messages, {})) {
        if (const Ref<SceneObject> receiver = World::Find(message.objectName)) {
            receiver->SendMessage(message.method);
        } else {
            Log::Warning("There is no object '{}' for the host's message {}", message.objectName, message.method);
        }
    }
}
