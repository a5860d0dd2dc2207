/*
 * Builds one quad mesh from the painter's canvas size and hands that same mesh to the filter and
 * the collider, so that the shape drawn and the shape touched agree.
 */
#include "kits/paint/ResizePainterQuad.h"

#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/SpriteView.h"
#include "engine/physics/MeshCollider.h"
#include "kits/paint/Painter.h"

namespace Tovan {

void ResizePainterQuad::Start() {
    const Ref<Painter> painter = GetComponent<Painter>();
    // A quad made earlier is kept, so running this again changes nothing.
    if (!painter || _quad) return;
    // A canvas of 800 by 600 pixels gives a quad of 8 by 6 units.
    _quad = std::make_shared<Mesh>(Mesh::Quad(Vec2(painter->CanvasSize()) / PaintStroke::PIXELS_PER_UNIT));
    if (const Ref<SpriteView> view = GetComponent<SpriteView>()) {
        view->drawMode = DrawMode::Sliced;
        view->size = Vec2(_quad->boundsMax - _quad->boundsMin);
    }
    if (const Ref<MeshFilter> filter = GetComponent<MeshFilter>()) filter->SetMesh(_quad);
    if (const Ref<MeshCollider> collider = GetComponent<MeshCollider>()) collider->SetSharedMesh(_quad);
}

}  // namespace Tovan
