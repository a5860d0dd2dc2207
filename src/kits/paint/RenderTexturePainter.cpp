/*
 * Paints strokes into a render texture and shows it on a quad that it builds itself. Init makes
 * the canvas, its material, the quad and the pen material in turn, and Dispose takes them down so
 * that Init can run again. A screen point goes through the object's space to a texture coordinate
 * and then to a canvas pixel, and each call of Drawing joins the last pixel to the new one, as a
 * capsule or as a row of stamps. The paint mode and the eraser flag decide the blending, and with
 * it what an untouched canvas must hold.
 */
#include "kits/paint/RenderTexturePainter.h"

#include <charconv>

#include "engine/core/Time.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/Texture.h"
#include "kits/paint/PaintStroke.h"

namespace Tovan {

using enum BlendFactor;
using PaintType = RenderTexturePainter::PaintType;
using namespace PaintStroke;

namespace {

/// Pixels of less alpha are left out: strokes that reveal or erase leave no faint fringe.
constexpr float CANVAS_CUTOFF = 0.02f, PEN_CUTOFF = 0.01f;
constexpr int MIN_CANVAS_SIDE = 2;

bool IsLine(PaintType type) {
    return type == PaintType::DrawLine || type == PaintType::DrawColorfulLine;
}

/// "Default" is layer 0, and any other name is the layer's number.
int LayerNumber(const std::string& name) {
    // The conversion leaves the zero in place when the name doesn't begin with a number, which is
    // how "Default" becomes 0; "12" gives 12.
    int number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

}  // namespace

void RenderTexturePainter::Start() {
    if (isAutoInit) Init();
}

void RenderTexturePainter::OnDestroy() {
    if (isAutoDestroy) Dispose();
}

void RenderTexturePainter::Init() {
    if (m_inited) return;
    m_inited = true;
    // Before the canvas and the quad are made, as both take their size from these two fields.
    if (useSourceTexSize && m_sourceTex) {
        m_canvasWidth = m_sourceTex->Width();
        m_canvasHeight = m_sourceTex->Height();
    }
    m_rt = std::make_shared<RenderTexture>(m_canvasWidth, m_canvasHeight);
    _shownRt = Texture::Showing(m_rt);
    // The order matters: the canvas material shows the texture made just above, and the quad's
    // renderer is given the canvas material.
    MakeCanvasMaterial();
    MakeQuad();
    MakePenMaterial();
    if (isShowSource && m_sourceTex) {
        ShowTexture(*m_sourceTex);
    } else {
        ResetCanvas();
    }
}

Asset<Material> RenderTexturePainter::NewMaterial(DrawProgram shader, BlendFactor source, BlendFactor destination,
                                                  Color color, float cutoff, float alpha) const {
    auto material = std::make_shared<Material>();
    material->program = shader;
    material->SetBlend(source, destination);
    material->SetColor("_Color", color);
    material->SetFloat("_Cutoff", cutoff);
    material->SetFloat("_Alpha", alpha);
    material->SetFloat("_CullMode", static_cast<float>(m_cullMode));
    return material;
}

void RenderTexturePainter::MakeCanvasMaterial() {
    // The canvas colour's alpha is what the canvas is cleared to; how much of the canvas shows is "_Alpha".
    if (IsLine(paintType)) {
        m_canvasColor = Color::WHITE;
        // The line pen multiplies its colour by alpha as it draws onto transparent black, so red
        // at alpha 0.5 is stored as 0.5 red. The source factor One shows that as it is;
        // multiplying by alpha again would darken the edges of lines.
        m_canvasMat = NewMaterial(m_paintShader, One, OneMinusSrcAlpha, Color::WHITE, 0, 1);
    } else {
        const DrawProgram shader = paintType == PaintType::Scribble ? m_scribbleShader : m_paintShader;
        m_canvasMat = NewMaterial(shader, SrcAlpha, OneMinusSrcAlpha, m_canvasColor.WithAlpha(1), CANVAS_CUTOFF, 1);
    }
    // The revealing canvas takes the strokes and the picture as two textures, the others just the
    // canvas as their main one. ResizeCanvas makes the same choice of name and has to change along
    // with this.
    if (paintType == PaintType::Scribble) {
        m_canvasMat->SetTexture("_RenderTex", _shownRt);
        m_canvasMat->SetTexture("_SourceTex", m_sourceTex);
    } else {
        m_canvasMat->SetTexture("_MainTex", _shownRt);
    }
    if (m_maskTex) m_canvasMat->SetTexture("_MaskTex", m_maskTex);
}

void RenderTexturePainter::MakePenMaterial() {
    if (m_isEraser) {
        // Adds no colour and only scales down what is there: where the pen's alpha is 0.25 three
        // quarters remain, and where it is 1 nothing does.
        m_penMat = NewMaterial(m_paintShader, Zero, OneMinusSrcAlpha, m_penColor, PEN_CUTOFF, 1);
        m_canvasColor.a = 1;
    } else if (IsLine(paintType)) {
        m_penMat = NewMaterial(m_paintShader, SrcAlpha, OneMinusSrcAlpha, m_penColor, 0, m_penColor.a);
    } else if (paintType == PaintType::None) {
        m_penMat = NewMaterial(m_paintShader, SrcAlpha, OneMinusSrcAlpha, m_penColor, PEN_CUTOFF, 1);
    } else {
        // The destination factor One only ever adds to the canvas, so overlapping pieces of a
        // stroke can't lower what has already been revealed.
        m_penMat = NewMaterial(m_paintShader, SrcAlpha, One, m_penColor, PEN_CUTOFF, 1);
        m_canvasColor.a = 0;
    }
    if (penTex) m_penMat->SetTexture("_MainTex", penTex);
}

void RenderTexturePainter::MakeQuad() {
    // A filter or renderer already on the object is taken over, and Dispose removes it all the
    // same.
    Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (!filter) filter = object->AddComponent<MeshFilter>();
    // A canvas of 512 by 256 pixels gets a quad of 5.12 by 2.56 units.
    filter->SetMesh(std::make_shared<Mesh>(Mesh::Quad(Vec2(m_canvasWidth, m_canvasHeight) / PIXELS_PER_UNIT)));
    Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer) renderer = object->AddComponent<MeshRenderer>();
    renderer->material = m_canvasMat;
    renderer->sortingLayer = LayerNumber(m_SortingLayerName);
    renderer->order = m_SortingOrder;
}

void RenderTexturePainter::Dispose() {
    m_inited = false;
    m_isDrawing = false;
    // Others may still hold the canvas through renderTexture(), so it is emptied as well as let
    // go.
    if (m_rt) m_rt->Clear(Color::CLEAR);
    m_rt.reset();
    _shownRt = nullptr;
    if (const Ref<MeshFilter> filter = GetComponent<MeshFilter>()) filter->DestroyComponent();
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) renderer->DestroyComponent();
    m_penMat = nullptr;
    m_canvasMat = nullptr;
}

void RenderTexturePainter::SetSortingLayerName(const std::string& name) {
    m_SortingLayerName = name;
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) renderer->sortingLayer = LayerNumber(name);
}

void RenderTexturePainter::SetSortingOrder(int order) {
    m_SortingOrder = order;
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) renderer->order = order;
}

void RenderTexturePainter::SetCanvasColor(Color color) {
    // Changes the tint of the shown canvas at once, while the pixels in it stay until the next
    // ResetCanvas.
    m_canvasColor = color;
    if (m_canvasMat) m_canvasMat->SetColor("_Color", color.WithAlpha(1));
}

void RenderTexturePainter::SetCanvasAlpha(float alpha) {
    // Fades the canvas as shown. ResetCanvas puts in an alpha of its own, so this one doesn't
    // alter what a reset clears to.
    m_canvasColor.a = alpha;
    if (m_canvasMat) m_canvasMat->SetFloat("_Alpha", alpha);
}

void RenderTexturePainter::SetSourceTexture(Asset<Texture> texture) {
    // The canvas keeps its size, since the picture's size is read in Init alone.
    m_sourceTex = std::move(texture);
    if (m_canvasMat) m_canvasMat->SetTexture("_SourceTex", m_sourceTex);
}

void RenderTexturePainter::SetMaskTexture(Asset<Texture> texture) {
    m_maskTex = std::move(texture);
    if (m_canvasMat) m_canvasMat->SetTexture("_MaskTex", m_maskTex);
}

void RenderTexturePainter::SetCanvasWidth(int width) {
    if (width < MIN_CANVAS_SIDE) return;
    m_canvasWidth = width;
    ResizeCanvas();
}

void RenderTexturePainter::SetCanvasHeight(int height) {
    if (height < MIN_CANVAS_SIDE) return;
    m_canvasHeight = height;
    ResizeCanvas();
}

void RenderTexturePainter::ResizeCanvas() {
    // Before Init the new size just waits in the fields.
    if (!m_rt) return;
    m_rt = std::make_shared<RenderTexture>(m_canvasWidth, m_canvasHeight);
    _shownRt = Texture::Showing(m_rt);
    // The strokes aren't carried over, and without this the material would go on showing the old
    // canvas.
    m_canvasMat->SetTexture(paintType == PaintType::Scribble ? "_RenderTex" : "_MainTex", _shownRt);
}

void RenderTexturePainter::ResetCanvas() {
    if (!m_rt) return;
    // Erasing starts from a full canvas in every mode, so this is tested first. Lines start from
    // transparent black, which their blending relies on, and the rest from the canvas colour at
    // alpha 0.
    if (m_isEraser) return m_rt->Clear(m_canvasColor.WithAlpha(1));
    m_rt->Clear(IsLine(paintType) ? Color::CLEAR : m_canvasColor.WithAlpha(0));
}

void RenderTexturePainter::ClearCanvas() {
    if (m_rt) m_rt->Clear(Color::CLEAR);
}

void RenderTexturePainter::ShowScribbleComplete() {
    if (!m_rt || IsLine(paintType)) return;
    // The reverse of the eraser's starting state: the same colour with no alpha left.
    if (m_isEraser) return m_rt->Clear(m_canvasColor.WithAlpha(0));
    if (m_sourceTex) ShowTexture(*m_sourceTex);
}

glm::ivec2 RenderTexturePainter::CanvasSize() const {
    return {m_canvasWidth, m_canvasHeight};
}

CanvasKind RenderTexturePainter::Kind() const {
    if (IsLine(paintType)) return CanvasKind::Line;
    return paintType == PaintType::None ? CanvasKind::Plain : CanvasKind::Reveal;
}

void RenderTexturePainter::SetIsErase(bool isErase) {
    if (m_isEraser == isErase) return;
    m_isEraser = isErase;
    // Before Init the flag is enough, as the pen material is built from it. Afterwards just the
    // blending changes, so what is already painted stays and can be rubbed out.
    if (m_inited && m_penMat) ApplyPenBlend(*m_penMat, Kind(), isErase);
}

Vec2 RenderTexturePainter::ScreenToUv(Vec2 screenPos, Ref<Camera> camera) const {
    // On a canvas 512 pixels wide, a point 1.28 units right of the object's centre is pixel 384,
    // which is 0.75 across.
    const Vec2 local = object->LocalToWorld().Inverse().Point(ScreenToWorld(screenPos, camera));
    return QuadUv(local, CanvasSize());
}

void RenderTexturePainter::ShowTexture(const Texture& texture) {
    // The canvas must exist: Init calls this after making it, and ShowScribbleComplete tests for
    // it.
    ShowWhole(*m_rt, texture, CanvasSize());
}

void RenderTexturePainter::ClickDraw(Vec2 screenPos, Ref<Camera> camera, Asset<Texture> pen, float penScale,
                                     Asset<Material> drawMat, RenderTexture* rt) {
    if (!pen) pen = penTex;
    if (!drawMat) drawMat = m_penMat;
    if (!rt) rt = m_rt.get();
    if (!rt || !drawMat || !pen) return;
    const Vec2 uv = ScreenToUv(screenPos, std::move(camera));
    if (!AcceptsTouchDown(m_uv, uv)) return;
    // In pixels of the target, which may differ in size from the canvas: 0.5 across a target 256
    // wide is pixel 128.
    const Vec2 centre = PixelOf(uv, {rt->Width(), rt->Height()});
    const Vec2 size = pen->Size() * penScale;
    if (!Overlaps(StampRect(centre, size), CanvasRect(CanvasSize()))) return;
    // SetPenColor just stores the colour; a touch-down stamp is one of the places where it reaches
    // the material.
    if (m_penMat) m_penMat->SetColor("_Color", m_penColor);
    // A revealing material draws its own strokes: the pen gives the stamp its size only.
    const Texture* picture = drawMat->program == DrawProgram::Reveal ? nullptr : pen.get();
    rt->DrawWith(*drawMat, StampQuad(centre, size, Color::WHITE), picture);
}

void RenderTexturePainter::Drawing(Vec2 screenPos, Ref<Camera> camera, bool drawOutside) {
    if (!m_inited || !m_rt) return;
    const Vec2 pixel = PixelOf(ScreenToUv(screenPos, std::move(camera)), CanvasSize());
    // The first piece of a stroke starts and ends at the same pixel, so that it doesn't join on to
    // the end of the stroke before.
    if (!m_isDrawing) {
        m_isDrawing = true;
        m_prevMousePosition = Vec3(pixel, 0);
    }
    if (paintType == PaintType::DrawColorfulLine) {
        // Stepped before the material is coloured, so that this piece already has the new colour.
        m_penColor = m_colorful.Advance(m_penColor, paintColorful, Time::Delta(), colorChangeRate);
    }
    if (IsLine(paintType)) m_penMat->SetColor("_Color", m_penColor);
    const Vec2 previous(m_prevMousePosition);
    if (useVectorGraphic) {
        DrawCapsule(previous, pixel, drawOutside);
    } else {
        DrawStamps(previous, pixel, drawOutside);
    }
    // Moved on even when the piece was left out, so that a stroke coming back to the canvas
    // continues from where the pointer last was.
    m_prevMousePosition = Vec3(pixel, 0);
}

void RenderTexturePainter::DrawCapsule(Vec2 previous, Vec2 current, bool drawOutside) {
    const float radius = CapsuleRadius(brushScale, penTex.get());
    if (!drawOutside && !CapsuleReachesCanvas(current, radius, CanvasSize())) return;
    // The colour is the pen material's, which carries the pen's.
    const std::optional<Capsule> capsule = CapsuleOf(previous, current, radius, Color::WHITE);
    if (!capsule) return;
    // One draw: each costs a switch of the drawing target.
    m_rt->DrawWith(*m_penMat, capsule->Triangles());
}

void RenderTexturePainter::DrawStamps(Vec2 previous, Vec2 current, bool drawOutside) {
    if (!penTex) return;
    // All the stamps of a piece share one list and one draw. With a pen of 100 by 50 pixels at
    // scale 1, a drawLerpDamp of 0.1 spaces them 5 pixels apart.
    const std::vector<Vertex> stamps =
        StampsOf(previous, current, penTex->Size() * brushScale, drawLerpDamp, CanvasSize(), drawOutside);
    if (!stamps.empty()) m_rt->DrawWith(*m_penMat, stamps, penTex.get());
}

}  // namespace Tovan
