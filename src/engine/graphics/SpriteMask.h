#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

/// An unseen shape for drawables with a `maskInteraction`. Inside a sorting group it acts on that group alone.
/// On software rendering a frame with masks costs at least twice as much as one without.
class SpriteMask : public Component {
public:
    Asset<Sprite> sprite;
    /// Pixels of the sprite with less alpha than this are no part of the shape.
    float alphaCutoff = 0.2f;
    /// Acts only on what is sorted in front of the back layer and order, up to and including the front ones.
    bool isCustomRangeActive = false;
    int backSortingLayer = 0, backSortingOrder = 0;
    int frontSortingLayer = 0, frontSortingOrder = 0;

    /// The masks that are enabled on active objects.
    static const std::vector<Ref<SpriteMask>>& Enabled();

    bool ActsOn(const Drawable& drawable) const;
    bool HasSameReachAs(const SpriteMask& other) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    std::pair<int, int> Back() const { return {backSortingLayer, backSortingOrder}; }
    std::pair<int, int> Front() const { return {frontSortingLayer, frontSortingOrder}; }

    COMPONENT(SpriteMask, sprite, alphaCutoff, isCustomRangeActive, backSortingLayer, backSortingOrder,
              frontSortingLayer, frontSortingOrder)
};
