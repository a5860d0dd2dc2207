#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

/// The mark of a touch: plays its frames once on the object's `SpriteView`, and destroys the object.
class ClickEffect : public Component {
public:
    static constexpr float DEFAULT_SCALE = 1.2f;

    void ShowEffect(Vec2 position, float localScale = DEFAULT_SCALE);

private:
    std::string CheckFields() const override;
    Routine Effect(Vec2 position);

    /// Also shows and grows the first child.
    bool isFail = false;
    float localSacle = 1;
    /// The second replaces the first before that is drawn.
    std::vector<Asset<Sprite>> effectSprites;

    COMPONENT(ClickEffect, isFail, effectSprites)
};
