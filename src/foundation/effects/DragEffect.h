#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

/// A trail of spinning sprites behind the held finger, denser the faster it moves. It destroys its object three
/// seconds after the next release.
class DragEffect : public Component {
public:
    void SetSprite(Asset<Sprite> spr) { _curSprite = std::move(spr); }

private:
    void Update() override;
    void Follow(Vec2 pointer);
    void CreateParticle(Vec2 screenPoint);
    Routine Expire();

    /// Particles in the next burst.
    int _distanceValue = 0;
    /// The pointer in the previous frame, in screen pixels; (0, 0) when there was none.
    Vec2 _beginPos{0};
    /// Seconds between bursts.
    float _interval = 0;
    /// The interval since the last burst is still running.
    bool _createStatus = false;
    Asset<Sprite> _curSprite;

    // Nothing reads this.
    int _particleCnt = 0;

    COMPONENT(DragEffect, _curSprite, _particleCnt, SetSprite)
};
