// The least that a program with a window does: it opens one, shows it and says so in the words that the game uses,
// then waits to be ended. The benchmark compares the game's start-up and memory with it.
#include <chrono>
#include <iostream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"

int main() {
    constexpr auto LIFETIME = std::chrono::seconds(30);
    Log::SetLevel(LogLevel::Info);
    try {
        Window window({.title = "bare window"});
        window.Present();
        Log::Info(FIRST_PICTURE_LINE);
        std::this_thread::sleep_for(LIFETIME);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bare-window: " << error.what() << '\n';
        return 1;
    }
}
