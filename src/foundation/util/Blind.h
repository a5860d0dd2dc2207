#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Transform.h"

class Image;

namespace Tovan {

/// The black cover behind `Util`'s fades. Its picture belongs to the current scene, and is made on first use.
/// A fade is no tween: killing every tween, as some minigames do at their end, must not leave the screen half dark
/// or drop what was to follow the fade. `Util` moves it on each frame, in game time.
class Blind {
public:
    void SetParent(Ref<Transform> parent) { _fadeObjParent = parent; }
    Ref<Image> GetImage();

    /// Also ends a running fade, without its action.
    void SetAlpha(float alpha);
    /// Starts from the alpha that the blind has at the next frame, and runs `action` once the blind stands at `alpha`.
    void FadeTo(float alpha, float fadeTime, Action action);
    /// A fade whose picture went with its scene is over, so that no button is left dead.
    bool IsFading() const { return _isFading && _blackImage; }
    /// Seconds of game time.
    void Advance(float seconds);

private:
    Ref<Transform> _fadeObjParent;
    Ref<Image> _blackImage;

    bool _isFading = false;
    bool _hasStarted = false;
    float _from = 0;
    float _to = 0;
    float _length = 0;
    float _elapsed = 0;
    Action _action;
};

}  // namespace Tovan
