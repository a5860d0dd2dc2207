#include "app/desktop/IntroFilmLoad.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/DeferredPictures.h"

void IntroFilmLoad::Begin(const std::string& film) {
    _film = BackgroundWork::Start([film] { return Assets::Load<ObjectTemplate>(film); });
    StartRoutine(Run());
}

Routine IntroFilmLoad::Run() {
    while (!BackgroundWork::IsReady(_film)) co_await NextFrame();
    Asset<ObjectTemplate> film;
    try {
        film = _film.get();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        object->Destroy();
        co_return;
    }
    // Its pictures are held back by the film's template. A picture drawn before its rows have all arrived would go up
    // at once, in one long frame of the title's first moments.
    if (const auto pictures = film->Root()->GetComponent<DeferredPictures>()) {
        pictures->Prepare();
        const double until = Time::RealNow() + SENDING_LIMIT;
        while (pictures->Waiting() > 0 && Time::RealNow() < until) co_await NextFrame();
    }
    Instantiate(film);
    object->Destroy();
}
