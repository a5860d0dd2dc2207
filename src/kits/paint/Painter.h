#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/physics/MeshCollider.h"
#include "kits/paint/PaintStroke.h"

namespace Tovan {

/// Paints on the graphics card into a render texture, the canvas: a pen picture stamped along the finger's path, or
/// each piece of the path as a filled capsule; erasing takes alpha away. A canvas of 2D painter is shown by its
/// object's `SpriteView` (see `ResizePainterQuad`), one of a UI painter by its `RawImage`; both with `canvasMat`,
/// which the painter changes, so it works on copies of its three materials from the start.
///
/// In its object's space a canvas measures 0.01 unit to the pixel, centred: a painter object of scale 100 shows its
/// canvas one unit to the pixel. A UI painter's rectangle measures one unit to the pixel.
class Painter : public Component {
public:
    enum class PaintType { Scribble = 0, ScribbleOverlay = 1, DrawLine = 2, DrawColorfulLine = 3, None = 100 };

    PaintType paintType = PaintType::Scribble;
    /// Pieces as capsules; off, stamps of the pen picture.
    bool useVectorGraphic = true;
    bool m_renderTexMipmap = false;
    /// Revealed by the two scribble modes.
    Asset<Texture> m_sourceTex;
    int m_renderTexWidth = 256, m_renderTexHeight = 256;
    Color m_penColor = Color::WHITE;
    float brushScale = 1;
    /// Stamp spacing, as a share of the pen's smaller side.
    float drawLerpDamp = 0.02f;
    bool m_isEraser = false;
    bool m_isUGUI = false;
    /// The colours that a colourful line goes through.
    std::vector<Color> paintColorful;
    /// Per second.
    float colorChangeRate = 1;
    bool isAutoInit = false;
    bool isShowSource = false;
    /// Its "_MainTex" is the pen's shape.
    Asset<Material> penMat;
    Asset<Material> canvasMat;
    /// Composes the strokes of ScribbleOverlay onto the canvas.
    Asset<Material> canvasMat2;
    /// Made at `Init` when missing: the canvas, and the stroke buffer of ScribbleOverlay.
    std::shared_ptr<RenderTexture> m_rt, m_rt2;
    /// Texture coordinates at which a touch-down stamp is taken.
    Rect m_uv{{0, 0}, {1, 1}};
    /// What the canvas is cleared to; the canvas material's "_Color" once initialised, if it has one.
    Color m_canvasColor{1, 1, 1, 0};
    /// 3D meshes that show the canvas: when there are any, a position is where a ray from the camera through the screen
    /// point hits one of them, at the hit's texture coordinate. A miss ends the stroke; a hit on any other mesh
    /// collider draws nothing.
    std::vector<Ref<MeshCollider>> m_colliders;

    /// Once.
    void Init();
    /// One stamp of `pen` (or the pen material's) at `penScale` × its size where the pointer goes down, with
    /// `drawMat` (or the pen material) into `rt` (or the canvas). A null camera is the main one; with
    /// `posIsInRectangle` the position is already a point of the painter's own space.
    void ClickDraw(Vec2 screenPosOrUV, Ref<Camera> camera = {}, const Texture* pen = nullptr, float penScale = 1,
                   Material* drawMat = nullptr, RenderTexture* rt = nullptr, bool posIsInRectangle = false);
    /// Continues the stroke to this position; with `drawOutside` also pieces that miss the canvas.
    void Drawing(Vec2 screenPosOrUV, Ref<Camera> camera = {}, RenderTexture* rt = nullptr, bool drawOutside = false,
                 bool posIsInRectangle = false);
    void EndDraw() { m_isDrawing = false; }
    /// To transparent black; the canvas unless another is given.
    void ClearCanvas(RenderTexture* rt = nullptr);
    /// To the mode's starting colour.
    void ResetCanvas(RenderTexture* rt = nullptr);
    void ShowTexture(const Texture& texture);
    /// All revealed, or all rubbed away in erase mode; only the scribble modes and None.
    void ShowScribbleComplete();
    /// One over the other at full size, with `drawMat` or the pen material; nothing when either is missing.
    void DrawRT2OtherRT(const RenderTexture* rt, RenderTexture* otherRt, const Material* drawMat = nullptr);

    bool isErase() const { return m_isEraser; }
    void SetIsErase(bool isErase);
    Color penColor() const { return m_penColor; }
    void SetPenColor(Color color) { m_penColor = color; }
    void SetSourceTex(Asset<Texture> texture);
    void SetRenderTexture(std::shared_ptr<RenderTexture> texture);
    void SetRenderTexture2(std::shared_ptr<RenderTexture> texture);
    const std::shared_ptr<RenderTexture>& renderTexture() const { return m_rt; }
    const std::shared_ptr<RenderTexture>& renderTexture2() const { return m_rt2; }
    int renderTexWidth() const { return m_renderTexWidth; }
    int renderTexHeight() const { return m_renderTexHeight; }
    glm::ivec2 CanvasSize() const { return {m_renderTexWidth, m_renderTexHeight}; }
    bool isInited() const { return m_inited; }
    /// The pen's picture: the pen material's "_MainTex"; null for a pen of plain colour.
    const Texture* PenTexture() const;
    PaintStroke::CanvasKind Kind() const;

    void Awake() override;
    void Start() override;

private:
    /// A canvas of the painter's size, shown as `Texture::Showing` gives it to the materials.
    std::shared_ptr<RenderTexture> MakeCanvas() const;
    void ShowCanvas();
    /// The texture coordinate under a screen point (or a point of the painter's space), or of the ray hit on one of
    /// its colliders: none when the ray hits another collider, or nothing, which `isMiss` tells.
    std::optional<Vec2> CanvasUv(Vec2 screenPosOrUV, Ref<Camera> camera, bool posIsInRectangle,
                                 bool* isMiss = nullptr) const;
    void DrawCapsule(Vec2 previous, Vec2 current, RenderTexture& rt, bool drawOutside);
    void DrawStamps(Vec2 previous, Vec2 current, RenderTexture& rt, bool drawOutside);

    bool m_inited = false;
    /// Of the colour cycle: the index of the colour being approached, and the progress towards it.
    PaintStroke::ColorCycle m_colorful;
    /// The last stroke point, in canvas pixels.
    Vec2 m_prevMousePosition{0};
    bool m_isDrawing = false;

    COMPONENT(Painter, paintType, useVectorGraphic, m_renderTexMipmap, m_sourceTex, m_renderTexWidth, m_renderTexHeight,
              m_penColor, brushScale, drawLerpDamp, m_isEraser, m_isUGUI, paintColorful, colorChangeRate, isAutoInit,
              isShowSource, penMat, canvasMat, canvasMat2, m_uv, m_canvasColor, m_colliders, Init, EndDraw,
              ShowScribbleComplete, SetIsErase)
};

}  // namespace Tovan
