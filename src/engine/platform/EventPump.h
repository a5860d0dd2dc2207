#pragma once

union SDL_Event;
class Window;

/// Passes what the system reports on to the running engine: input, trips to the background, the wish to quit.
class EventPump {
public:
    explicit EventPump(const Window& window);

    /// Handles all that has arrived. In the background it sleeps until the program is back or has to quit.
    void Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int what);
    void EnterBackground();
    void EnterForeground();

    const Window& _window;
    /// In seconds of the system's clock.
    double _leftAt = 0;
};
