#pragma once

#include "engine/scene/Component.h"

/// The end of every rubbed surface: after `clearTime` seconds the screen twinkles, if asked, and `then` runs.
void CelebrateRubbing(Component& surface, float clearTime, bool twinkles, Action then);
