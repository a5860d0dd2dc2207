#pragma once

#include "kits/scope/TovanScope.h"

/// Begins the search of a scope's scene: it lays the picture and the dark layer under the scope and puts the window
/// where the search starts.
class ScopeStart : public Component {
public:
    Ref<TovanScope> scope;
    Ref<SceneObject> brightBackGround;
    Ref<SceneObject> darkBackGround;
    Ref<SceneObject> target;
    /// The window's first place, in the scope's parent.
    Vec2 startPosition{640, 360};

    void Begin() {
        scope->SetBackGround(brightBackGround, darkBackGround);
        scope->SetMask(startPosition, target);
    }

    COMPONENT(ScopeStart, scope, brightBackGround, darkBackGround, target, startPosition, Begin)
};
