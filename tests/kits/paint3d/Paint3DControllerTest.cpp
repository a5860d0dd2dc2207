#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/physics/MeshCollider.h"
#include "kits/paint3d/Paint3DController.h"
#include "support/DrawingTest.h"

namespace {

/// A canvas of 200 × 100 units (and pixels) facing the camera under a turning map at the middle of the screen, white
/// beneath its paint, and a pen of 8 × 8 red pixels.
class Paint3DControllerTest : public DrawingTest {
protected:
    Paint3DControllerTest() {
        OpenWindow();
        const Ref<Camera> camera = Spawn<Camera>("camera");
        camera->object->SetLocalPosition({640, 360});
        camera->object->SetLocalZ(-1000);
        map = SceneObject::Create("map");
        map->SetLocalPosition({640, 360});
        canvas = std::make_shared<RenderTexture>(200, 100);
        canvas->Clear(Color{0, 1, 0, 1});
        auto material = std::make_shared<Material>();
        material->SetTexture("_MainTex", Texture::Create(Bitmap(1, 1, WHITE)));
        material->SetTexture("_PaintTex", Texture::Showing(canvas));
        mesh = AddMesh("canvas", material);

        controller = Spawn<Paint3DController>("painter");
        controller->map = map;
        controller->pen = Texture::Create(Bitmap(8, 8, WHITE));
        auto stamp = std::make_shared<Material>();
        stamp->SetBlend(BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha);
        controller->drawMat = stamp;
        controller->color = {1, 0, 0, 1};
        controller->onStamp.Listen(controller, [this](Vec2 at) { stamps.push_back(at); });
    }

    Ref<SceneObject> AddMesh(std::string name, Asset<Material> material) const {
        const Ref<MeshFilter> filter = Spawn<MeshFilter>(std::move(name), map);
        filter->mesh = std::make_shared<Mesh>(Mesh::Quad({200, 100}));
        filter->object->AddComponent<MeshRenderer>()->material = std::move(material);
        filter->object->AddComponent<MeshCollider>();
        return filter->object;
    }

    /// Of the canvas, counted from its top left.
    Color32 CanvasAt(int x, int rowFromTop) const { return canvas->Read().At(x, canvas->Height() - 1 - rowFromTop); }

    Ref<SceneObject> map, mesh;
    std::shared_ptr<RenderTexture> canvas;
    Ref<Paint3DController> controller;
    std::vector<Vec2> stamps;
};

MATCHER_P2(IsNear2, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 1e-3f;
}

}  // namespace

TEST_F(Paint3DControllerTest, AStampLandsOnTheCanvasWhereTheTouchMeetsTheTurningMesh) {
    Step();
    EXPECT_EQ(CanvasAt(100, 50).a, 0) << "cleared when the scene starts";

    // 50 units right of the middle and 25 up: texture coordinate (0.75, 0.75), pixel (150, 25) from the top left.
    Tap({690, 385});
    Step(2);
    ASSERT_THAT(stamps, ElementsAre(IsNear2(0.75f, 0.75f)));
    EXPECT_THAT(CanvasAt(150, 25), Shows(RED));
    EXPECT_THAT(CanvasAt(147, 22), Shows(RED)) << "the pen is 8 pixels across, centred";
    EXPECT_EQ(CanvasAt(141, 25).a, 0);
    EXPECT_EQ(CanvasAt(150, 30).a, 0);
    const float yaw = map->LocalYaw();
    ExpectPixels({{690, 385, RED}, {600, 385, WHITE}});

    // The map has turned by 5 degrees a second, so the same point of the screen now lies farther along the canvas.
    Wait(2);
    EXPECT_NEAR(map->LocalYaw() - yaw, 2 * Paint3DController::TURN_SPEED, 0.2f);
    const float turned = map->LocalYaw();
    Tap({590, 360});
    Step(2);
    ASSERT_EQ(stamps.size(), 2u);
    const float u = (100 - 50 / std::cos(Radians(turned))) / 200;
    EXPECT_NEAR(stamps.back().x, u, 0.005f);
    EXPECT_NEAR(stamps.back().y, 0.5f, 1e-3f);
    EXPECT_THAT(CanvasAt(static_cast<int>(u * 200), 50), Shows(RED));
}

TEST_F(Paint3DControllerTest, OnlyAMeshThatPaintsIntoACanvasTakesAStampAndAMissDrawsNothing) {
    const Ref<SceneObject> plain = AddMesh("plain", std::make_shared<Material>());
    plain->SetLocalPosition({0, 200});
    Step();
    Tap({640, 560});
    Step(2);
    Tap({900, 360});
    Step(2);
    EXPECT_THAT(stamps, IsEmpty()) << "on a mesh without a canvas, and beside every mesh";

    plain->SetLocalPosition({0, 0});
    plain->SetLocalZ(-10);
    Tap({640, 360});
    Step(2);
    EXPECT_THAT(stamps, IsEmpty()) << "the plain mesh in front takes the touch";

    plain->Destroy();
    controller->pen = nullptr;
    Step();
    Tap({640, 360});
    Step(2);
    EXPECT_THAT(stamps, IsEmpty()) << "without a pen";
    EXPECT_EQ(CanvasAt(100, 50).a, 0);
}

TEST_F(Paint3DControllerTest, AStampOverTheEdgeOfAMeshThatWrapsRoundGoesOnAtTheOtherEdge) {
    const auto filter = mesh->GetComponent<MeshFilter>();
    controller->drawMat->SetColor("_Color", {1, 0, 0, 1});
    for (const bool wrapsRound : {false, true}) {
        SCOPED_TRACE(wrapsRound ? "wraps round" : "flat");
        filter->mesh->wrapsRound = wrapsRound;
        map->SetLocalYaw(0);
        controller->SetEnabled(false);  // so that the map stays put
        canvas->Clear(Color::CLEAR);
        // Two pixels in from the left edge, half way up: the pen reaches two pixels beyond it.
        Paint3DController::Stamp(*canvas, {0.01f, 0.5f}, *controller->pen, 1, *controller->drawMat, wrapsRound);
        EXPECT_THAT(CanvasAt(2, 50), Shows(RED));
        if (wrapsRound) {
            EXPECT_THAT(CanvasAt(199, 50), Shows(RED));
        } else {
            EXPECT_EQ(CanvasAt(199, 50).a, 0);
        }
        EXPECT_EQ(CanvasAt(196, 50).a, 0) << "no more than went over";
    }

    // Through a touch, the mesh says whether it wraps round.
    controller->SetEnabled(true);
    Step();
    canvas->Clear(Color::CLEAR);
    map->SetLocalYaw(0);
    Tap({542, 360});
    Step(2);
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_THAT(CanvasAt(199, 50), Shows(RED));
}
