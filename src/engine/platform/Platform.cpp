#include "engine/platform/Platform.h"

#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/scene/World.h"

// Under the address sanitizer the heap is the sanitizer's: glibc's own lies unused, and trimming it from the thread
// that builds a scene crashes now and then inside glibc.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#if defined(__has_feature)
#if !__has_feature(address_sanitizer)
#define HEAP_IS_GLIBCS 1
#endif
#else
#define HEAP_IS_GLIBCS 1
#endif
#endif

namespace {

/// Left alone, glibc learns from the first decoded picture to keep blocks of that size, and never gives them back.
/// It would also give each of the threads that decode and draw a heap of its own, whose free room no other reuses.
void ReturnLargeBlocksToTheSystem() {
#ifdef HEAP_IS_GLIBCS
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

Platform::Platform() : _device(std::make_unique<SimulatedDevice>()) {
    ReturnLargeBlocksToTheSystem();
}

void Platform::ReturnFreeMemory() {
#ifdef HEAP_IS_GLIBCS
    malloc_trim(0);
#endif
}

void Platform::QueueMessage(std::string objectName, std::string method) {
    _messages.push_back({std::move(objectName), std::move(method)});
}

void Platform::DeliverMessages() {
    for (const std::string& address : _device->TakeFailedOpens()) onOpenFailed(address);
    for (const Message& message : std::exchange(_messages, {})) {
        if (const Ref<SceneObject> receiver = World::Find(message.objectName)) {
            receiver->SendMessage(message.method);
        } else {
            Log::Warning("There is no object '{}' for the host's message {}", message.objectName, message.method);
        }
    }
}
