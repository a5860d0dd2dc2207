#pragma once

#include "engine/skeleton/SkeletonView.h"

/// Switches a skeleton between its first two animations, for buttons of a test scene.
class Test : public Component {
private:
    /// These two leave the speed as it is.
    void T1();
    void T2();
    /// The same at double speed.
    void T3();
    void T4();

    Ref<SkeletonView> skeleton;

    COMPONENT(Test, skeleton, T1, T2, T3, T4)
};
