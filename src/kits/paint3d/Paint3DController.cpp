/*
 * Turns the map each frame and, on a press, sends a ray from the camera to find the mesh under the
 * pointer. The hit's texture coordinate becomes a pixel in that mesh's own render texture, where
 * the pen is drawn. Mesh, material and canvas may each be missing, in which case the touch leaves
 * nothing.
 */
#include "kits/paint3d/Paint3DController.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "kits/paint/PaintStroke.h"

namespace {

constexpr const char* PAINT_TEXTURE = "_PaintTex";

}  // namespace

using namespace Tovan;

std::shared_ptr<RenderTexture> Paint3DController::PaintTextureOf(Ref<SceneObject> mesh) {
    const Ref<MeshRenderer> renderer = mesh ? mesh->GetComponent<MeshRenderer>() : Ref<MeshRenderer>();
    return renderer && renderer->material ? renderer->material->GetCanvas(PAINT_TEXTURE) : nullptr;
}

void Paint3DController::Stamp(RenderTexture& canvas, Vec2 textureCoord, const Texture& pen, float penScale,
                              const Material& material, bool wrapsRound) {
    const Vec2 centre = PaintStroke::PixelOf(textureCoord, {canvas.Width(), canvas.Height()});
    const Vec2 size = pen.Size() * penScale;
    const auto stampAt = [&](Vec2 at) {
        canvas.DrawWith(material, PaintStroke::StampQuad(at, size, Color::WHITE), &pen);
    };
    stampAt(centre);
    // Only the sides wrap; a stamp over the top or bottom edge is not repeated.
    if (!wrapsRound) return;
    const Vec2 across{static_cast<float>(canvas.Width()), 0};
    // On a canvas 512 wide, a stamp 40 wide centred at x = 10 begins at -10, so a second one at
    // 522 fills 502 to 512.
    if (centre.x - size.x / 2 < 0) stampAt(centre + across);
    if (centre.x + size.x / 2 > across.x) stampAt(centre - across);
}

void Paint3DController::Start() {
    // A loaded material is shared, and its colour is about to change.
    if (drawMat) drawMat = drawMat->Copy();
    if (!map) return;
    for (const Ref<MeshRenderer>& renderer : map->GetComponentsInChildren<MeshRenderer>(true)) {
        // Paint left in the render textures is wiped, so each start begins with bare meshes.
        if (const auto canvas = PaintTextureOf(renderer->object)) canvas->Clear(Color::CLEAR);
    }
}

void Paint3DController::Update() {
    if (map) map->SetLocalYaw(map->LocalYaw() + TURN_SPEED * Time::Delta());
    // Only the frame of the press paints, so dragging leaves no trail. `PaintAt` dereferences
    // `pen` and relies on this check.
    if (Input::PointerWentDown() && pen) PaintAt(Input::PointerPosition());
}

void Paint3DController::PaintAt(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const MeshRaycastHit hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), RAY_LENGTH);
    if (!hit) return;
    // The renderer is looked up on the collider's own object, so the two have to sit together.
    const std::shared_ptr<RenderTexture> canvas = PaintTextureOf(hit.collider->object);
    if (!canvas || !drawMat) return;
    // Set before each stamp, so a new colour applies from the next stamp on and earlier ones keep
    // theirs.
    drawMat->SetColor("_Color", color);
    const std::shared_ptr<const Mesh> mesh = hit.collider->GetMesh();
    Stamp(*canvas, hit.textureCoord, *pen, penScale, *drawMat, mesh && mesh->wrapsRound);
    onStamp(hit.textureCoord);
}
