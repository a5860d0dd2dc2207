/*
 * Casts rays from a camera at flat canvases in space and checks which one is hit, how far away,
 * and at which texture coordinate. The fixture places the camera 1000 units in front of the plane
 * z = 0, and its helpers build a canvas and turn a screen point into a ray. Screen points coincide
 * with world x and y here, so the wanted coordinates can be worked out from a canvas's position
 * and size.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

class MeshColliderTest : public EngineTest {
protected:
    MeshColliderTest() {
        const Ref<Camera> made = Spawn<Camera>("camera");
        made->object->SetLocalPosition({640, 360});
        made->object->SetLocalZ(-1000);
        camera = made;
    }

    /// A canvas of 200 × 100 units facing the camera, its texture coordinates running from its bottom left.
    static Ref<MeshCollider> Canvas(std::string name, Vec2 position, float z) {
        // The mesh is put on the filter before the collider is added to the same object, so the
        // collider finds a complete quad from the start.
        const Ref<MeshFilter> filter = Spawn<MeshFilter>(std::move(name));
        filter->mesh = std::make_shared<Mesh>(Mesh::Quad({200, 100}));
        filter->object->SetLocalPosition(position);
        filter->object->SetLocalZ(z);
        return filter->object->AddComponent<MeshCollider>();
    }

    MeshRaycastHit HitThrough(Vec2 screenPoint, float length = Physics::ENDLESS) const {
        return Physics::Raycast(camera->ScreenPointToRay(screenPoint), length);
    }

    Ref<Camera> camera;
};

// Compares by distance, because turning and scaling leave rounding errors. The listener prints the
// actual pair when a check fails.
MATCHER_P2(IsNear2, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 1e-4f;
}

}  // namespace

TEST_F(MeshColliderTest, ARayThroughTheCameraGivesTheTextureCoordinateOfTheTouchedPoint) {
    const Ref<MeshCollider> canvas = Canvas("canvas", {400, 300}, 0);
    const MeshRaycastHit hit = HitThrough({450, 325});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, canvas);
    // The canvas covers x 300 to 500 and y 250 to 350, so (450, 325) gives 150 / 200 and 75 / 100.
    EXPECT_THAT(hit.textureCoord, IsNear2(0.75f, 0.75f));
    EXPECT_FLOAT_EQ(hit.distance, 1000);
    EXPECT_EQ(hit.point, Vec3(450, 325, 0));

    EXPECT_FALSE(HitThrough({520, 300})) << "beside it";
    EXPECT_FALSE(HitThrough({450, 325}, 999)) << "beyond the ray's length";

    struct Case {
        const char* what;
        float yaw;
        Vec2 scale;
        Vec2 screenPoint, wanted;
    };
    // Turning half round or mirroring moves the touched point from 50 right of the centre to 50
    // left of it, hence 0.25. At twice the size, (100, 50) from the centre is (50, 25) on the
    // mesh. A negative wanted x stands for no hit.
    const Case cases[] = {
        {"turned half round, seen from behind", 180, {1, 1}, {450, 325}, {0.25f, 0.75f}},
        {"turned a quarter, edge on", 90, {1, 1}, {450, 325}, {-1, -1}},
        {"twice the size", 0, {2, 2}, {500, 350}, {0.75f, 0.75f}},
        {"mirrored", 0, {-1, 1}, {450, 325}, {0.25f, 0.75f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        canvas->object->SetLocalYaw(test.yaw);
        canvas->object->SetLocalScale(test.scale);
        const MeshRaycastHit turned = HitThrough(test.screenPoint);
        if (test.wanted.x < 0) {
            EXPECT_FALSE(turned);
        } else {
            ASSERT_TRUE(turned);
            EXPECT_THAT(turned.textureCoord, IsNear2(test.wanted.x, test.wanted.y));
        }
    }

    canvas->SetEnabled(false);
    // Turn and scale go back to their first values, so that the ray would hit again and the miss
    // can come from nothing but the disabling.
    canvas->object->SetLocalYaw(0);
    canvas->object->SetLocalScale(1);
    EXPECT_FALSE(HitThrough({450, 325})) << "disabled";
}

TEST_F(MeshColliderTest, TheNearestOfTwoIsHitWhicheverWasEnabledFirst) {
    for (const bool isNearFirst : {true, false}) {
        SCOPED_TRACE(isNearFirst ? "near one first" : "far one first");
        // Each order begins with a restarted engine, so the fixture's camera has to be made anew
        // before a ray can be cast.
        Restart();
        const Ref<Camera> made = Spawn<Camera>("camera");
        made->object->SetLocalPosition({640, 360});
        made->object->SetLocalZ(-1000);
        camera = made;
        Ref<MeshCollider> near, far;
        if (isNearFirst) near = Canvas("near", {400, 300}, -10);
        far = Canvas("far", {500, 300}, 0);
        if (!isNearFirst) near = Canvas("near", {400, 300}, -10);

        const MeshRaycastHit hit = HitThrough({450, 300});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider, near);
        EXPECT_FLOAT_EQ(hit.distance, 990);
        // Both canvases cover x 450. The near one gives (450 - 300) / 200 = 0.75, whereas the far
        // one would give 0.25, so the coordinate also tells them apart.
        EXPECT_THAT(hit.textureCoord, IsNear2(0.75f, 0.5f));
        EXPECT_EQ(HitThrough({560, 300}).collider, far) << "where only the far one lies";
    }
}
