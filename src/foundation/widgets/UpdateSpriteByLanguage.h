#pragma once

#include "engine/ui/Image.h"

/// Gives an image the picture for the present language, each time it is enabled.
class UpdateSpriteByLanguage : public Component {
public:
    Ref<Image> imgage;
    Asset<Sprite> korSpr;
    Asset<Sprite> engSpr;

private:
    void OnEnable() override;

    COMPONENT(UpdateSpriteByLanguage, imgage, korSpr, engSpr)
};
