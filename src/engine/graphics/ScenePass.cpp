/*
 * Turns what a camera sees into a draw list in two passes: masks are first written as stencil
 * bits, then drawables are taken in sorted order, culled, given their stencil test and asked to
 * draw through a batcher. `Build` has to begin the list and set the matrix first, since both
 * passes read them. `_masks` is refilled on each call and links the passes: its index is the
 * stencil bit.
 */
#include "engine/graphics/ScenePass.h"

#include <algorithm>
#include <bit>

#include "engine/core/Guarded.h"
#include "engine/graphics/Batcher.h"
#include "engine/graphics/SpriteMask.h"

namespace {

constexpr size_t MASK_BIT_COUNT = std::countr_zero(Material::STENCIL_BIT);
/// Less than this rounds to nothing.
constexpr float LEAST_ALPHA = 0.5f / 255;

}  // namespace

const DrawList& ScenePass::Build(const CameraView& view, glm::ivec2 viewportSize) {
    _list.Begin(viewportSize);
    _worldToPixels = view.WorldTo(viewportSize);
    AddMasks();
    for (Drawable* drawable : _order.Sort()) Guarded([&] { Add(*drawable); });
    return _list;
}

/// All masks are marked first. Those that act on the same drawables share a bit, as do all beyond the last bit.
void ScenePass::AddMasks() {
    _masks.clear();
    for (const Ref<SpriteMask>& mask : SpriteMask::Enabled()) {
        if (!mask->sprite) continue;
        const auto alike = [&](const SpriteMask* other) { return mask->HasSameReachAs(*other); };
        // With no match the search ends at `_masks.size()`, the next free bit, and the mask is
        // recorded there. Once the list is full the last bit is taken instead, and nothing is
        // added.
        const size_t bit =
            std::min<size_t>(std::find_if(_masks.begin(), _masks.end(), alike) - _masks.begin(), MASK_BIT_COUNT - 1);
        if (bit == _masks.size()) _masks.push_back(mask.Get());
        // The floor on the cutoff keeps fully transparent pixels out of the shape even when
        // `alphaCutoff` is 0.
        const DrawState state{.stencil = StencilUse::Write,
                              .stencilBits = static_cast<uint8_t>(1 << bit),
                              .cutoff = std::max(mask->alphaCutoff, LEAST_ALPHA)};
        Batcher(_list, _worldToPixels * mask->object->LocalToWorld(), Color::WHITE, state).AddSprite(*mask->sprite);
    }
}

void ScenePass::Add(Drawable& drawable) {
    const Material* material = drawable.material.get();
    DrawState state = material ? material->State() : DrawState();
    const Color tint = material ? drawable.Tint() * material->Tint() : drawable.Tint();
    // A drawable that writes the stencil is kept even when invisible, as its mark still matters to
    // others.
    if (tint.a < LEAST_ALPHA && state.stencil != StencilUse::Write) return;

    const Affine toPixels = _worldToPixels * drawable.object->LocalToWorld();
    if (!toPixels.Bounds(drawable.ReachBounds()).Intersects({{0, 0}, _list.ViewportSize()})) return;

    // A material that already uses the stencil keeps its own setting; `maskInteraction` is then
    // ignored.
    if (drawable.maskInteraction != MaskInteraction::None && state.stencil == StencilUse::None) {
        const bool isInside = drawable.maskInteraction == MaskInteraction::VisibleInsideMask;
        state.stencilBits = MaskBitsFor(drawable);
        // When no mask acts on the drawable, one shown inside masks has nowhere to appear, while
        // one shown outside them is drawn whole, without a stencil test.
        if (isInside && !state.stencilBits) return;
        if (state.stencilBits) state.stencil = isInside ? StencilUse::Inside : StencilUse::Outside;
    }
    Batcher batcher(_list, toPixels, tint, state);
    drawable.Draw(batcher);
}

uint8_t ScenePass::MaskBitsFor(const Drawable& drawable) const {
    uint8_t bits = 0;
    // Masks 0 and 2 acting give binary 101, that is 5.
    for (size_t bit = 0; bit < _masks.size(); ++bit) bits |= _masks[bit]->ActsOn(drawable) << bit;
    return bits;
}
