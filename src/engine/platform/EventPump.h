#pragma once

#include <optional>

union SDL_Event;
class Engine;
class Window;

/// Passes what the system reports on to the running engine: input, trips to the background, the wish to quit.
class EventPump {
public:
    EventPump(Engine& engine, const Window& window);

    /// Handles all that has arrived. In the background it sleeps until the program is back or has to quit.
    void Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int what);
    void PushText(const char* utf8);
    void EnterBackground();
    void EnterForeground();

    Engine& _engine;
    const Window& _window;
    /// Set while in the background, in seconds of the system's clock.
    std::optional<double> _leftAt;
};
