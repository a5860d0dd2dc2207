#pragma once

#include "engine/scene/Component.h"

namespace Tovan {

/// An empty sticker component with the enums and record of a later sticker board; nothing uses it.
class NewTovanSticker : public Component {
public:
    enum class SuccessType { None = 0, Attatch = 1, Jump = 2, Fade = 3, Inactive = 4 };
    enum class ETweenId { HintAnimation = 1, WaveAnimation = 2, SetItem = 3, xSign = 4, MoveBack = 10 };

    struct StartItem {
        Ref<SceneObject> item;
        Ref<SceneObject> dragItem;
        std::vector<Ref<SceneObject>> targets;
        int itemIndex = -1;
        bool isEnabled = true;
        Vec2 originPosition{0};

        void Initialize() {}

        RECORD(StartItem, item, dragItem, targets, itemIndex, isEnabled, originPosition)
    };

    COMPONENT(NewTovanSticker)
};

}  // namespace Tovan
