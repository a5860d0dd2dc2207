#include "app/desktop/IntroFilmLoad.h"

#include <chrono>

#include "engine/core/Log.h"

void IntroFilmLoad::Begin(const std::string& film) {
    _film = std::async(std::launch::async, [film] { return Assets::Load<ObjectTemplate>(film); });
    StartRoutine(Run());
}

Routine IntroFilmLoad::Run() {
    while (_film.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
    try {
        Instantiate(_film.get());
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    object->Destroy();
}
