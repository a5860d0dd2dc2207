#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

class Image;

/// The black cover behind `Util`'s fades. Its picture belongs to the current scene, and is made on first use.
class Blind {
public:
    void SetParent(Ref<Transform> parent) { _fadeObjParent = parent; }
    Ref<Image> GetImage();

    void SetAlpha(float alpha);
    void FadeTo(float alpha, float fadeTime, Action action);
    /// Asks the tween itself, so a fade that was killed, or went with its scene, leaves no button dead.
    bool IsFading() const { return _fade.IsPlaying(); }

private:
    Ref<Transform> _fadeObjParent;
    Ref<Image> _blackImage;
    Tween _fade;
};
