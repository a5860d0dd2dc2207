#pragma once

#include "engine/scene/Component.h"

namespace Tovan::Dino::Carnotaurus::Game2 {

/// Rows of scenery that slide down the screen; the lowest row goes back to the top each time the strip has moved
/// one row.
class HillScroll : public Component {
public:
    bool isScroll = false;
    /// Units a second.
    float speed = 0;
    /// Children of the strip, from the bottom up.
    std::vector<Ref<SceneObject>> scrollObj;
    /// The height of a row.
    float fIntervalRange = 100;

    void StartScroll(float newSpeed);
    void ReStart() { isScroll = true; }
    void StopScroll() { isScroll = false; }
    void ChangeSpeed(float) {}
    /// Numbers the pictures from 5 on, in the order of the rows.
    void UpdateLayerOrder();

private:
    static constexpr float START_SPEED = 50;
    static constexpr int FIRST_ORDER = 5;

    void Start() override { StartScroll(START_SPEED); }
    void Update() override;

    Vec2 prevPos{0};
    int curScrollObjIdx = 0;

    COMPONENT(HillScroll, scrollObj, fIntervalRange, ReStart, StopScroll)
};

}  // namespace Tovan::Dino::Carnotaurus::Game2
