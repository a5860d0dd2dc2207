#pragma once

#include "engine/core/BackgroundWork.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// Loads the host's title animation beside the first frames and plays it once its pictures are decoded and on the
/// graphics card, as a phone's video player starts a moment after it is called. The animation's backdrop is the first
/// scene's own, so the wait shows as nothing more than a title that lands a little later. It goes with its object.
class IntroFilmLoad : public Component {
public:
    /// In real seconds: the longest that the film waits for its pictures to reach the graphics card. Any still on the
    /// way then go up as they are first drawn.
    static constexpr double SENDING_LIMIT = 1.5;

    void Begin(const std::string& film);

private:
    Routine Run();

    std::shared_future<Asset<ObjectTemplate>> _film;

    COMPONENT(IntroFilmLoad)
};
