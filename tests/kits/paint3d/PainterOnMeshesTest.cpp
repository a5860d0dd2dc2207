#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "kits/paint/Painter.h"
#include "kits/paint/ResizePainterQuad.h"
#include "support/DrawingTest.h"

using namespace Tovan;

namespace {

/// A line painter whose 200 × 100 canvas is shown by a mesh of 200 × 100 units in the middle of the screen, facing a
/// camera in front of it, so that screen (540 + x, 410 − y) shows canvas pixel (x, y). Its pen is a square of 10
/// pixels.
class PainterOnMeshesTest : public DrawingTest {
protected:
    PainterOnMeshesTest() {
        OpenWindow();
        const Ref<Camera> camera = Spawn<Camera>("camera");
        camera->object->SetLocalPosition({640, 360});
        camera->object->SetLocalZ(-1000);

        painter = Spawn<Painter>("painter");
        painter->paintType = Painter::PaintType::DrawLine;
        painter->m_renderTexWidth = 200;
        painter->m_renderTexHeight = 100;
        painter->m_penColor = {1, 0, 0, 1};
        auto pen = std::make_shared<Material>();
        pen->SetTexture("_MainTex", Texture::Create(Bitmap(10, 10, WHITE)));
        painter->penMat = pen;
        painter->canvasMat = std::make_shared<Material>();

        // The painter's quad, a hundred times the size that it is in the painter's own units.
        const Ref<SceneObject> mesh = Spawn<MeshFilter>("mesh")->object;
        mesh->SetLocalPosition({640, 360});
        mesh->SetLocalScale(100);
        const Ref<MeshCollider> collider = mesh->AddComponent<MeshCollider>();
        mesh->AddComponent<Painter>();  // what the quad is fitted to
        mesh->AddComponent<ResizePainterQuad>();
        mesh->GetComponent<Painter>()->m_renderTexWidth = 200;
        mesh->GetComponent<Painter>()->m_renderTexHeight = 100;
        Step();
        painter->m_colliders = {collider};
        painter->Init();
    }

    Color32 At(int x, int rowFromTop) const {
        const Bitmap pixels = painter->renderTexture()->Read();
        return pixels.At(x, pixels.Height() - 1 - rowFromTop);
    }

    Ref<Painter> painter;
};

}  // namespace

TEST_F(PainterOnMeshesTest, PaintsAtTheTextureCoordinateOfARayHitOnItsColliders) {
    painter->ClickDraw({690, 385});
    EXPECT_THAT(At(150, 25), Shows(RED)) << "a touch-down stamp at (0.75, 0.75)";

    painter->Drawing({600, 360});
    painter->Drawing({680, 360});
    EXPECT_THAT(At(100, 50), Shows(RED)) << "along the stroke";

    // Beside the mesh the stroke ends, so the next point starts a new one instead of joining the last.
    painter->Drawing({900, 360});
    painter->Drawing({600, 330});
    painter->Drawing({600, 340});
    EXPECT_EQ(At(100, 65).a, 0) << "no piece from the last point to the new stroke";
    EXPECT_THAT(At(60, 75), Shows(RED)) << "the new stroke";
}

TEST_F(PainterOnMeshesTest, AHitOnAnotherColliderDrawsNothingAndKeepsTheStroke) {
    const Ref<MeshFilter> other = Spawn<MeshFilter>("other");
    other->mesh = std::make_shared<Mesh>(Mesh::Quad({40, 40}));
    other->object->SetLocalPosition({640, 360});
    other->object->SetLocalZ(-10);
    other->object->AddComponent<MeshCollider>();

    painter->ClickDraw({640, 360});
    EXPECT_EQ(At(100, 50).a, 0) << "the other collider in front takes the touch";
    painter->Drawing({600, 330});
    painter->Drawing({640, 360});
    painter->Drawing({680, 390});
    EXPECT_THAT(At(140, 20), Shows(RED)) << "the stroke went on past it, from its last point on the canvas";
    EXPECT_THAT(At(100, 50), Shows(RED));
}
