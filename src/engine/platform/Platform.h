#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"

/// Where the program around the engine plugs in. Game code reaches it through `Application` and `HostBridge`.
class Platform : public Service<Platform> {
public:
    static constexpr int DEFAULT_FRAME_RATE = 60;

    /// Starts with a `SimulatedDevice` and no host.
    Platform();

    void SetDevice(std::unique_ptr<Device> device) { _device = std::move(device); }
    Device& GetDevice() { return *_device; }
    void SetHost(std::unique_ptr<Host> host) { _host = std::move(host); }
    /// Null when there is none.
    Host* GetHost() { return _host.get(); }

    /// Gives the system back the free memory between the blocks in use, which the allocator would otherwise keep
    /// for later blocks of its own thread. Safe on any thread; it takes a few milliseconds.
    static void ReturnFreeMemory();

    void QueueMessage(std::string objectName, std::string method);
    /// Delivers what the host has queued before this frame, and raises `onOpenFailed`.
    void DeliverMessages();

    /// See `Application::OnOpenFailed`.
    Event<std::string> onOpenFailed;

    // What `Application` reads and writes.
    std::string identifier;
    std::string version;
    int versionCode = 0;
    bool wantsVsync = true;
    int targetFrameRate = DEFAULT_FRAME_RATE;
    bool wantsToQuit = false;

private:
    struct Message {
        std::string objectName;
        std::string method;
    };

    std::unique_ptr<Device> _device;
    std::unique_ptr<Host> _host;
    std::vector<Message> _messages;
};
