/*
 * Hands calls straight to the installed host on the caller's thread and queues its later answers,
 * tracing both.
 */
#include "engine/platform/HostBridge.h"

#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"

bool HostBridge::HasHost() {
    return Platform::Get().GetHost() != nullptr;
}

HostResult HostBridge::Call(const std::string& method, const std::vector<std::string>& arguments) {
    if (!HasHost()) return {};
    std::string call = method;
    for (const std::string& argument : arguments) call += ' ' + argument;
    Trace::Emit("host", call);
    return Platform::Get().GetHost()->Call(method, arguments);
}

// The queue is a plain vector without a lock, so this belongs on the thread that delivers the
// messages.
void HostBridge::Reply(std::string objectName, std::string method) {
    Trace::Emit("host", method);
    Platform::Get().QueueMessage(std::move(objectName), std::move(method));
}
