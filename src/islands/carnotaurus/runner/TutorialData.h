#pragma once

#include "engine/scene/SceneObject.h"
#include "islands/carnotaurus/runner/RunnerKinds.h"

namespace Tovan::Dino::Carnotaurus::Game2 {

/// One of the runner's two lessons: the item that brings it, and the guide that it shows.
class TutorialData {
public:
    TutorialData(ECranoGame2_itemType type, ECranoGame2_itemPosType pos, Ref<SceneObject> guide)
        : guideUIObj(guide), _type(type), _pos(pos) {}

    bool IsGeneratedItem = false;
    bool IsPlayTutorial = false;
    ECranoGame2_itemType EItemType() const { return _type; }
    ECranoGame2_itemPosType EItemPos() const { return _pos; }

    Ref<SceneObject> guideUIObj;

private:
    ECranoGame2_itemType _type;
    ECranoGame2_itemPosType _pos;
};

}  // namespace Tovan::Dino::Carnotaurus::Game2
