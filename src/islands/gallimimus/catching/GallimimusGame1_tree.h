#pragma once

#include "engine/tween/TweenAnimation.h"

namespace Tovan::Dino::Gallimimus {

/// The tree that drops the fruit: its leaves rustle at every shake.
class GallimimusGame1_tree : public Component {
public:
    Ref<TweenAnimation> _leavesTween;

    void PlayLeafAni() { _leavesTween->Restart(); }

private:
    COMPONENT(GallimimusGame1_tree, _leavesTween)
};

}  // namespace Tovan::Dino::Gallimimus
