/*
 * Paints on a render texture that the canvas material shows. `Awake` copies the materials, and
 * `Init` makes the canvases and ties them to those copies according to `paintType`, so the type
 * has to be set first. From then on `CanvasUv` turns a pointer into a texture coordinate,
 * `ClickDraw` puts one stamp there, and `Drawing` joins it to the pixel of the previous call with
 * stamps or a capsule. That pixel and the drawing flag carry a stroke from call to call.
 */
#include "kits/paint/Painter.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteView.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Tovan {

using namespace PaintStroke;
using enum BlendFactor;

namespace {

// A missing pen has size 0.
Vec2 PenSize(const Texture* pen) {
    return pen ? pen->Size() : Vec2(0);
}

}  // namespace

void Painter::Awake() {
    // The painter changes them, and a loaded material is shared.
    for (Asset<Material>* material : {&penMat, &canvasMat, &canvasMat2}) {
        // Has to happen before `Init`, which writes textures and blend factors into these
        // materials.
        if (*material) *material = (*material)->Copy();
    }
}

void Painter::Start() {
    if (isAutoInit) Init();
}

void Painter::Init() {
    if (m_inited) return;
    if (!penMat || !canvasMat) {
        Log::Error("Pen And CanvasMat is Null.");
        return;
    }
    // Set before the mode is prepared, because `SetIsErase` below touches the pen material only
    // once this is true.
    m_inited = true;
    if (canvasMat->HasProperty("_Color")) m_canvasColor = canvasMat->GetColor("_Color");

    if (paintType == PaintType::ScribbleOverlay) {
        if (!canvasMat2) {
            Log::Error("canvasMat2 is Null.");
            return;
        }
        // A canvas handed in through `SetRenderTexture` beforehand is kept.
        if (!m_rt) m_rt = MakeCanvas();
        canvasMat->SetTexture("_MainTex", Texture::Showing(m_rt));
        if (!m_rt2) m_rt2 = MakeCanvas();
        // The strokes' buffer starts empty, so nothing of the source is revealed by what the
        // texture held before.
        m_rt2->Clear(Color::CLEAR);
        canvasMat2->program = DrawProgram::Reveal;
        canvasMat2->SetTexture("_SourceTex", m_sourceTex);
        canvasMat2->SetTexture("_RenderTex", Texture::Showing(m_rt2));
        penMat->SetBlend(SrcAlpha, OneMinusSrcAlpha);
        // The strokes are laid over what was revealed before rather than replacing it: the buffer's soft edges
        // would otherwise hide again what an earlier stroke had revealed.
        canvasMat2->SetBlend(SrcAlpha, OneMinusSrcAlpha);
    } else {
        if (!m_rt) m_rt = MakeCanvas();
        if (paintType == PaintType::Scribble) {
            canvasMat->program = DrawProgram::Reveal;
            canvasMat->SetTexture("_SourceTex", m_sourceTex);
            canvasMat->SetTexture("_RenderTex", Texture::Showing(m_rt));
        } else {
            canvasMat->SetTexture("_MainTex", Texture::Showing(m_rt));
        }
        // Applies the factors of the current setting.
        SetIsErase(!m_isEraser);
        // Switched there and back because `SetIsErase` returns at once when the value is
        // unchanged: a single call with the current setting would leave the pen's blend factors
        // unset.
        SetIsErase(!m_isEraser);
    }
    // Comes after the textures are set, since `ShowCanvas` reads the picture back from the canvas
    // material.
    ShowCanvas();
    if (isShowSource && m_sourceTex) {
        ShowTexture(*m_sourceTex);
    } else {
        ResetCanvas();
    }
}

std::shared_ptr<RenderTexture> Painter::MakeCanvas() const {
    return std::make_shared<RenderTexture>(m_renderTexWidth, m_renderTexHeight);
}

// The property read here must match the one `Init` filled: "_RenderTex" for `Scribble`, "_MainTex"
// for the rest. A UI painter shows it on a `RawImage`, others on a `SpriteView`; with neither
// component nothing is shown.
void Painter::ShowCanvas() {
    const Asset<Texture> shown = canvasMat->GetTexture(paintType == PaintType::Scribble ? "_RenderTex" : "_MainTex");
    if (m_isUGUI) {
        if (const Ref<RawImage> image = GetComponent<RawImage>()) {
            image->texture = shown;
            image->material = canvasMat;
        }
    } else if (const Ref<SpriteView> view = GetComponent<SpriteView>()) {
        view->sprite = Sprite::Create(shown);
        view->material = canvasMat;
    }
}

// Decides both the pen's blending and the colour a canvas starts from, so a new paint type needs a
// case here or it counts as plain.
PaintStroke::CanvasKind Painter::Kind() const {
    switch (paintType) {
        case PaintType::Scribble:
        case PaintType::ScribbleOverlay:
            return CanvasKind::Reveal;
        case PaintType::DrawLine:
        case PaintType::DrawColorfulLine:
            return CanvasKind::Line;
        case PaintType::None:
            break;
    }
    return CanvasKind::Plain;
}

const Texture* Painter::PenTexture() const {
    return penMat ? penMat->Picture() : nullptr;
}

void Painter::SetIsErase(bool isErase) {
    if (isErase == m_isEraser) return;
    m_isEraser = isErase;
    // Before `Init` the flag is merely stored; `Init` applies it later.
    if (m_inited && penMat) ApplyPenBlend(*penMat, Kind(), m_isEraser);
}

void Painter::SetSourceTex(Asset<Texture> texture) {
    m_sourceTex = std::move(texture);
    // With a second canvas material the source belongs to that one, as in the overlay mode.
    Material* target = canvasMat2 ? canvasMat2.get() : canvasMat.get();
    if (target) target->SetTexture("_SourceTex", m_sourceTex);
}

void Painter::SetRenderTexture(std::shared_ptr<RenderTexture> texture) {
    m_rt = std::move(texture);
    if (canvasMat) canvasMat->SetTexture("_RenderTex", m_rt ? Texture::Showing(m_rt) : nullptr);
}

void Painter::SetRenderTexture2(std::shared_ptr<RenderTexture> texture) {
    m_rt2 = std::move(texture);
    if (canvasMat2) canvasMat2->SetTexture("_RenderTex", m_rt2 ? Texture::Showing(m_rt2) : nullptr);
}

// With colliders the point is a screen point cast as a ray, and the coordinate comes from the mesh
// that is hit; `posIsInRectangle` plays no part. Without them the point is brought into local
// space, unless it is there already, and measured on the rectangle or quad. That path gives a
// coordinate even beyond the canvas and leaves `isMiss` unwritten.
std::optional<Vec2> Painter::CanvasUv(Vec2 screenPosOrUV, Ref<Camera> camera, bool posIsInRectangle,
                                      bool* isMiss) const {
    if (!m_colliders.empty()) {
        if (!camera) camera = Camera::Main();
        const MeshRaycastHit hit =
            camera ? Physics::Raycast(camera->ScreenPointToRay(screenPosOrUV)) : MeshRaycastHit();
        // Tells a ray that hit nothing from one that hit some other collider; both return no
        // coordinate, but `Drawing` treats them differently.
        if (isMiss) *isMiss = !hit;
        if (!hit || std::ranges::find(m_colliders, hit.collider) == m_colliders.end()) return std::nullopt;
        return hit.textureCoord;
    }
    Vec2 local = screenPosOrUV;
    if (!posIsInRectangle) {
        local = object->InverseTransformPoint(ScreenToWorld(screenPosOrUV, camera));
    }
    if (m_isUGUI) return RectUv(local, RectTransform::Of(object)->Pivot(), CanvasSize());
    return QuadUv(local, CanvasSize());
}

void Painter::ClickDraw(Vec2 screenPosOrUV, Ref<Camera> camera, const Texture* pen, float penScale, Material* drawMat,
                        RenderTexture* rt, bool posIsInRectangle) {
    const std::optional<Vec2> uv = CanvasUv(screenPosOrUV, camera, posIsInRectangle);
    // The one place where `m_uv` limits painting: `Drawing` does not ask it.
    if (!uv || !AcceptsTouchDown(m_uv, *uv) || !penMat) return;
    penMat->SetColor("_Color", m_penColor);
    if (!pen) pen = PenTexture();
    if (!drawMat) drawMat = penMat.get();
    if (!rt) rt = m_rt.get();
    if (!pen || !rt) return;
    // Measured on the target's own size, so the coordinate (0.5, 0.5) is the middle of whichever
    // texture is passed.
    const Vec2 centre = PixelOf(*uv, {rt->Width(), rt->Height()});
    rt->DrawWith(*drawMat, StampQuad(centre, PenSize(pen) * penScale, Color::WHITE), pen);
}

void Painter::Drawing(Vec2 screenPosOrUV, Ref<Camera> camera, RenderTexture* rt, bool drawOutside,
                      bool posIsInRectangle) {
    if (!m_inited) return;
    bool isMiss = true;
    const std::optional<Vec2> uv = CanvasUv(screenPosOrUV, camera, posIsInRectangle, &isMiss);
    if (!uv) {
        // A ray into nothing ends the stroke, and the next hit starts a new one. Behind another
        // collider the stroke goes on, and the next hit is joined to the last pixel before it.
        if (isMiss) m_isDrawing = false;
        return;
    }
    const Vec2 pixel = PixelOf(*uv, CanvasSize());
    if (!m_isDrawing) {
        m_isDrawing = true;
        // The first segment has no length and so draws nothing; without this the stroke would be
        // joined to the end of the one before.
        m_prevMousePosition = pixel;
    }
    if (paintType == PaintType::DrawColorfulLine) {
        // The cycle moves on with each call by the frame's time, even when the pointer rests.
        m_penColor = m_colorful.Advance(m_penColor, paintColorful, Time::Delta(), colorChangeRate);
    }
    if (Kind() == CanvasKind::Line) penMat->SetColor("_Color", m_penColor);

    if (!rt) rt = m_rt.get();
    if (rt) {
        if (useVectorGraphic) {
            DrawCapsule(m_prevMousePosition, pixel, *rt, drawOutside);
        } else {
            DrawStamps(m_prevMousePosition, pixel, *rt, drawOutside);
        }
    }
    // Kept up to date even when nothing was drawn, so a stroke coming back onto the canvas
    // continues from where the pointer really was.
    m_prevMousePosition = pixel;
}

/// The pen material carries the pen's colour (set where the Part's modes set it), so the vertices are white rather
/// than the pen colour again, which would square it.
void Painter::DrawCapsule(Vec2 previous, Vec2 current, RenderTexture& rt, bool drawOutside) {
    const float radius = CapsuleRadius(brushScale, PenTexture());
    // The test looks at `current` alone, so a segment leaving the canvas by more than the radius
    // is left out whole, unless `drawOutside` is set.
    if (!drawOutside && !CapsuleReachesCanvas(current, radius, CanvasSize())) return;
    const std::optional<Capsule> capsule = CapsuleOf(previous, current, radius, Color::WHITE);
    if (!capsule) return;
    // One draw: each costs a switch of the drawing target.
    rt.DrawWith(*penMat, capsule->Triangles());
}

void Painter::DrawStamps(Vec2 previous, Vec2 current, RenderTexture& rt, bool drawOutside) {
    const Texture* pen = PenTexture();
    if (!pen) return;
    // With a 40 × 40 pen, a scale of 0.5 and a `drawLerpDamp` of 0.1, the stamps are 20 pixels
    // wide and 2 apart.
    const std::vector<Vertex> stamps =
        StampsOf(previous, current, PenSize(pen) * brushScale, drawLerpDamp, CanvasSize(), drawOutside);
    if (!stamps.empty()) rt.DrawWith(*penMat, stamps, pen);
}

// Empties the canvas to clear in every mode, unlike `ResetCanvas`, which restores the mode's
// starting colour.
void Painter::ClearCanvas(RenderTexture* rt) {
    if (!rt) rt = m_rt.get();
    if (rt) rt->Clear(Color::CLEAR);
}

void Painter::ResetCanvas(RenderTexture* rt) {
    if (!rt) rt = m_rt.get();
    // When erasing this brings the cover back at full alpha, ready to be rubbed away again.
    if (rt) rt->Clear(StartColor(Kind(), m_isEraser, m_canvasColor));
}

void Painter::ShowTexture(const Texture& texture) {
    if (m_rt) ShowWhole(*m_rt, texture, CanvasSize());
}

// Jumps to the finished state: a cover is wiped to alpha 0, a picture to reveal is shown whole.
// Lines have no finished state, so they are left alone.
void Painter::ShowScribbleComplete() {
    if (Kind() == CanvasKind::Line || !m_rt) return;
    if (m_isEraser) {
        m_rt->Clear(m_canvasColor.WithAlpha(0));
    } else if (m_sourceTex) {
        ShowTexture(*m_sourceTex);
    }
}

void Painter::DrawRT2OtherRT(const RenderTexture* rt, RenderTexture* otherRt, const Material* drawMat) {
    if (!drawMat) drawMat = penMat.get();
    if (!rt || !otherRt || !drawMat) return;
    // Draws the whole of `rt` into `otherRt` through the material, the pen's own when none is
    // given.
    otherRt->DrawWith(*rt, *drawMat);
}

}  // namespace Tovan
