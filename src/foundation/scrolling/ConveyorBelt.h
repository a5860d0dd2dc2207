#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Carries items from one end to the other, where they start over or are destroyed.
class ConveyorBelt : public Component {
public:
    /// In the belt's own space.
    Vec2 startPos{0};
    Vec2 endPos{0};
    /// Units per second towards `endPos`; below 0, towards `startPos`.
    float _speed = 0;
    /// A looping item that arrives queues behind the last one instead of going back to the start.
    bool isfillSameItem = false;
    Event<> onItemDestroyed;

    /// Hangs the item under a holder of its own, `initOffset` from the start, and gives the holder's id.
    int AddItem(Ref<SceneObject> item, Vec2 itemLocalPosition = Vec2(0), Vec2 initOffset = Vec2(0),
                bool isLoop = false);
    /// From the last item to one that queues behind it.
    void SetItemGap(Vec2 itemGap) { _itemGap = itemGap; }
    /// Takes a second unless `immediately`.
    void SetBeltSpeed(float speed, bool immediately = false);
    void SetLoop(int objID, bool isLoop);
    void SetAllLoop(bool isLoop) { itemLoopList.assign(itemLoopList.size(), isLoop); }

private:
    void Update() override;
    void OnDestroy() override;
    void Arrive(Ref<SceneObject> holder);

    /// The holders in belt order, and whether each loops.
    std::vector<Ref<SceneObject>> itemObjList;
    std::vector<bool> itemLoopList;
    /// The next id.
    int itemCount = 0;
    Vec2 _itemGap{0};
    Tween _speedChange;

    COMPONENT(ConveyorBelt, startPos, endPos, _speed, isfillSameItem, onItemDestroyed)
};
