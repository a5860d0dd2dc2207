#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

/// A cloud of the main scene's sky: it takes one of its pictures and swells and shrinks a little, for ever.
class Cloud : public Component {
public:
    /// At least two.
    std::vector<Asset<Sprite>> cloudList;

private:
    void Start() override;

    COMPONENT(Cloud, cloudList)
};
