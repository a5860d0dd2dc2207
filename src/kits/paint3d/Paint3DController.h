#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"
#include "kits/paint/PaintStroke.h"

class RenderTexture;

/// Painting on turning 3D meshes: the meshes under `map` turn slowly about their vertical axis, and a touch on one
/// whose material paints into a render texture ("_PaintTex") leaves a stamp of the pen there, at the point touched.
/// The meshes need mesh colliders for the touch to find them, and the camera lies in front of them (a smaller z).
class Paint3DController : public Component {
public:
    /// Degrees a second about the vertical axis.
    static constexpr float TURN_SPEED = 5;
    /// How far in front of the camera a touch reaches: a hundred of the painters' units, each as long as a hundred
    /// canvas pixels shown one to the design unit.
    static constexpr float RAY_LENGTH = 100 * Tovan::PaintStroke::PIXELS_PER_UNIT;

    /// What turns; its meshes are painted on.
    Ref<SceneObject> map;
    /// The stamp's shape, one pixel of the canvas to a pixel of the pen; no stamps without one.
    Asset<Texture> pen;
    float penScale = 1;
    /// Draws the stamp; its "_Color" becomes `color` first.
    Asset<Material> drawMat;
    Color color = Color::WHITE;
    /// Raised after each stamp, with the texture coordinate that it was centred on.
    Event<Vec2> onStamp;

    void SetColor(Color newColor) { color = newColor; }
    /// The render texture that a mesh's renderer paints into; null when it paints into none.
    static std::shared_ptr<RenderTexture> PaintTextureOf(Ref<SceneObject> mesh);
    /// Draws `pen`, `penScale` times its size, centred on the pixel of `textureCoord` in `canvas`, with `material`; on
    /// a canvas that `wrapsRound` its mesh, the part over the left or right edge again at the other.
    static void Stamp(RenderTexture& canvas, Vec2 textureCoord, const Texture& pen, float penScale,
                      const Material& material, bool wrapsRound = false);

private:
    void Start() override;
    void Update() override;
    void PaintAt(Vec2 screenPoint);

    COMPONENT(Paint3DController, map, pen, penScale, drawMat, color, onStamp, SetColor)
};
