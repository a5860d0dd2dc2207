#pragma once

#include "engine/graphics/Sprite.h"
#include "foundation/input/UserInput.h"

/// One sticker in the bar of a `TovanStickerExtension`.
class TovanStickerPart : public Component {
public:
    /// Shown again when a taken part comes back to the bar.
    Asset<Sprite> startSprite;
    /// Shown in the bar while the part is taken, if the bar shows empty stickers.
    Asset<Sprite> emptySprite;
    /// What a stick puts on the target.
    Asset<Sprite> endSprite;
    Ref<UserInput> userInput;
    /// Stays in the bar when taken, to be stuck again and again.
    bool canDuplicateUse = false;
    /// The name of the image under the bar's drag holder that follows the finger.
    std::string moveToSpriteID;
    /// The end spots and the areas that it may stick to, by name.
    std::vector<std::string> stickToSpriteIDs;
    std::vector<std::string> stickToAreaIDs;
    /// Taken from the bar; it ignores presses until it comes back.
    bool isUse = false;

    // Nothing reads it.
    std::string partID;

    COMPONENT(TovanStickerPart, startSprite, emptySprite, endSprite, userInput, canDuplicateUse, moveToSpriteID,
              stickToSpriteIDs, stickToAreaIDs, partID)
};
