#include "engine/platform/Platform.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"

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

void Platform::EnterBackground() {
    if (std::exchange(_isInBackground, true)) return;
    InputSystem::Get().Push(InputEvent::CancelAll());
    AudioSystem::Get().SetSuspended(true);
    World::Get().ReportPause(true);
    Preferences::Save();
}

void Platform::EnterForeground(double secondsAway) {
    if (!std::exchange(_isInBackground, false)) return;
    Time::Get().Skip(secondsAway);
    AudioSystem::Get().SetSuspended(false);
    World::Get().ReportPause(false);
}
