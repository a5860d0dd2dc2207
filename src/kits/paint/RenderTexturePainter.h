#pragma once

#include <memory>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "kits/paint/PaintStroke.h"

namespace Tovan {

/// The first painter: it paints into a canvas on the graphics card, like `Painter`, and makes all that it needs
/// itself when it is initialised: the canvas, sized from the source picture if asked, the pen and canvas materials,
/// and the quad that shows the canvas, a hundredth of a unit to the canvas pixel and centred on its object. Positions
/// are screen points mapped onto that quad. Main thread only.
class RenderTexturePainter : public Component {
public:
    enum class PaintType {
        /// Strokes reveal the source picture.
        Scribble = 0,
        DrawLine = 1,
        /// Lines whose colour moves through `paintColorful`.
        DrawColorfulLine = 2,
        /// A plain canvas.
        None = 100,
    };

    /// Layers are numbered in this engine: the name is the number, and "Default" is 0.
    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
    /// The canvas takes the source picture's size.
    bool useSourceTexSize = true;
    /// In pixels.
    int m_canvasWidth = 512, m_canvasHeight = 512;
    Color m_canvasColor{1, 1, 1, 0};
    PaintType paintType = PaintType::Scribble;
    /// Each piece of a stroke as a capsule; otherwise as stamps of the pen.
    bool useVectorGraphic = true;
    /// The pen's shape, one pixel to the canvas pixel.
    Asset<Texture> penTex;
    Asset<Texture> m_sourceTex;
    /// Given to the canvas material, if any.
    Asset<Texture> m_maskTex;
    /// What the pen and the line and plain canvases draw with.
    DrawProgram m_paintShader = DrawProgram::Usual;
    /// What the canvas of a Scribble painter shows with.
    DrawProgram m_scribbleShader = DrawProgram::Reveal;
    CullMode m_cullMode = CullMode::Back;
    Color m_penColor{1, 0, 0, 1};
    float brushScale = 1;
    /// Stamp spacing, as a share of the pen's smaller side.
    float drawLerpDamp = 0.02f;
    bool m_isEraser = false;
    std::vector<Color> paintColorful;
    /// Of the colour cycle, per second.
    float colorChangeRate = 1;
    bool isAutoInit = false;
    /// Releases all that it made when it is destroyed.
    bool isAutoDestroy = true;
    bool isShowSource = false;

    /// Once; again after `Dispose`.
    void Init();
    /// One stamp at a touch down. A missing camera is the main one, a missing pen `penTex`, a missing material the
    /// pen material and a missing render texture the canvas.
    void ClickDraw(Vec2 screenPos, Ref<Camera> camera = nullptr, Asset<Texture> pen = nullptr, float penScale = 1,
                   Asset<Material> drawMat = nullptr, RenderTexture* rt = nullptr);
    /// Continues the stroke to this point, in the canvas; `drawOutside` draws the pieces beyond its edge too.
    void Drawing(Vec2 screenPos, Ref<Camera> camera = nullptr, bool drawOutside = false);
    void EndDraw() { m_isDrawing = false; }
    /// To the mode's starting state.
    void ResetCanvas();
    /// To transparent black.
    void ClearCanvas();
    /// All rubbed away, or all revealed; only a Scribble or plain painter.
    void ShowScribbleComplete();
    /// Releases the canvas, the materials and the quad; `Init` makes them again.
    void Dispose();

    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);
    /// Null before `Init`.
    const std::shared_ptr<RenderTexture>& renderTexture() const { return m_rt; }
    /// Shows the canvas, for whatever draws it; null before `Init`.
    const Asset<Texture>& renderTextureShown() const { return _shownRt; }
    bool isInited() const { return m_inited; }
    const Asset<Material>& penMat() const { return m_penMat; }
    const Asset<Material>& canvasMat() const { return m_canvasMat; }
    bool isErase() const { return m_isEraser; }
    void SetIsErase(bool isErase);
    Color penColor() const { return m_penColor; }
    void SetPenColor(Color color) { m_penColor = color; }
    Color canvasColor() const { return m_canvasColor; }
    void SetCanvasColor(Color color);
    float canvasAlpha() const { return m_canvasColor.a; }
    void SetCanvasAlpha(float alpha);
    const Asset<Texture>& sourceTexture() const { return m_sourceTex; }
    void SetSourceTexture(Asset<Texture> texture);
    const Asset<Texture>& maskTexture() const { return m_maskTex; }
    void SetMaskTexture(Asset<Texture> texture);
    int canvasWidth() const { return m_canvasWidth; }
    int canvasHeight() const { return m_canvasHeight; }
    /// Below 2 is ignored.
    void SetCanvasWidth(int width);
    void SetCanvasHeight(int height);
    DrawProgram paintShader() const { return m_paintShader; }
    void SetPaintShader(DrawProgram shader) { m_paintShader = shader; }
    DrawProgram scribbleShader() const { return m_scribbleShader; }
    void SetScribbleShader(DrawProgram shader) { m_scribbleShader = shader; }
    /// Whether a stroke is in progress.
    bool IsDrawing() const { return m_isDrawing; }

    /// The canvas's texture coordinate under a screen point: (0, 0) at the quad's bottom left, (1, 1) at its top right.
    Vec2 ScreenToUv(Vec2 screenPos, Ref<Camera> camera = nullptr) const;

private:
    void Start() override;
    void OnDestroy() override;

    Asset<Material> NewMaterial(DrawProgram shader, BlendFactor source, BlendFactor destination, Color color,
                                float cutoff, float alpha) const;
    void MakeCanvasMaterial();
    void MakePenMaterial();
    void MakeQuad();
    void ResizeCanvas();
    void ShowTexture(const Texture& texture);
    glm::ivec2 CanvasSize() const;
    PaintStroke::CanvasKind Kind() const;
    /// In canvas pixels.
    void DrawCapsule(Vec2 previous, Vec2 current, bool drawOutside);
    void DrawStamps(Vec2 previous, Vec2 current, bool drawOutside);

    std::shared_ptr<RenderTexture> m_rt;
    Asset<Texture> _shownRt;
    bool m_inited = false;
    Asset<Material> m_penMat, m_canvasMat;
    /// The colour cycle's `m_colorfulIndex` and `m_colorfulTime`.
    PaintStroke::ColorCycle m_colorful;
    bool m_isDrawing = false;
    /// Canvas pixels.
    Vec3 m_prevMousePosition{0};
    /// Touch-down stamps land only within this, in texture coordinates.
    Rect m_uv{{0, 0}, {1, 1}};

    COMPONENT(RenderTexturePainter, m_SortingLayerName, m_SortingOrder, useSourceTexSize, m_canvasWidth, m_canvasHeight,
              m_canvasColor, paintType, useVectorGraphic, penTex, m_sourceTex, m_maskTex, m_paintShader,
              m_scribbleShader, m_cullMode, m_penColor, brushScale, drawLerpDamp, m_isEraser, paintColorful,
              colorChangeRate, isAutoInit, isAutoDestroy, isShowSource, Init, EndDraw, ResetCanvas, ClearCanvas,
              ShowScribbleComplete, Dispose)
};

}  // namespace Tovan
