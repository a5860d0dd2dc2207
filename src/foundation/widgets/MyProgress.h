#pragma once

#include "engine/core/RunState.h"
#include "engine/graphics/SpriteView.h"

/// Shows the sprite on its object as a bar, by sliding an unseen mask over it. Percentages run from 0 to 100.
class MyProgress : public Component {
public:
    /// The side from which the bar fills.
    enum class MyProgressType { LEFT, RIGHT, TOP, BOTTOM, NONE };

    void setType(MyProgressType type, float firstPercentage = 0);
    void progressTo(float percentage, float duration);
    void stopProgress();
    float getPercentage() const;

private:
    void Awake() override;
    void CreateStencil();
    /// The mask's way from an empty bar to a full one.
    Vec2 Travel() const;
    /// Where the mask reveals nothing.
    Vec2 ClearPosition() const { return _renderer->sprite->Bounds().Center() - Travel(); }

    inline static int staticTweenId = -1;
    inline static const RunState RUN_STATE{staticTweenId};

    Asset<Material> objMaterial;
    Asset<Material> stencilMaterial;
    Asset<Sprite> stencilSpr;
    /// The shape of the mask, with its pivot in the middle. It is stretched to the size of the bar.
    Asset<Sprite> layerSprite;
    MyProgressType _type = MyProgressType::NONE;
    Ref<SpriteView> _renderer;
    Ref<SpriteView> _stencil;
    Vec2 _rendererSize{0};
    int _tweenId = 0;

    COMPONENT(MyProgress, layerSprite, _type, stopProgress)
};
