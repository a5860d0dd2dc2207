#pragma once

#include "foundation/effects/TovanEffect.h"

/// Shows one of the feedback effects at each press. The key Z picks the next effect, X the next edge colour.
class EffectTester : public Component {
public:
    void NextEffect() { _curEffectIndex = (_curEffectIndex + 1) % EFFECT_CNT; }
    void NextColor();

private:
    static constexpr int EFFECT_CNT = 6;

    void Awake() override { _effects = Tovan::TovanEffect::instance(); }
    void Update() override;
    void ShowCurrentEffect() const;

    Ref<Tovan::TovanEffect> _effects;
    int _curEffectIndex = 0;
    /// For the star burst.
    Tovan::TovanEffect::EffectColorType color = Tovan::TovanEffect::EffectColorType::None;

    COMPONENT(EffectTester, _curEffectIndex, color, NextEffect, NextColor)
};
