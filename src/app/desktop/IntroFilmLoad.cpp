#include "app/desktop/IntroFilmLoad.h"

#include "engine/core/Log.h"

void IntroFilmLoad::Begin(const std::string& film) {
    _film = BackgroundWork::Start([film] { return Assets::Load<ObjectTemplate>(film); });
    StartRoutine(Run());
}

Routine IntroFilmLoad::Run() {
    while (!BackgroundWork::IsReady(_film)) co_await NextFrame();
    try {
        Instantiate(_film.get());
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    object->Destroy();
}
