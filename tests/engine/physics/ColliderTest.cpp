/*
 * Checks collider geometry from bare outlines up to pointer messages. Shapes are first compared
 * directly; boxes and circles are then placed through scene objects and queried by point or by
 * ray. The last test pushes finger events into the input system and runs a frame after each, while
 * handlers write down the messages they get.
 */
#include "engine/input/InputSystem.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

class MouseLog : public Component, public MouseHandler {
public:
    void OnMouseEnter() override { text += "enter "; }
    void OnMouseDown() override { text += "down "; }
    void OnMouseDrag() override { text += "drag "; }
    void OnMouseUp() override { text += "up "; }
    void OnMouseExit() override { text += "exit "; }

    std::string text;

    COMPONENT(MouseLog)
};

using ColliderTest = EngineTest;

TEST(Shape, OverlapsByItsOutlineAndNotByItsBounds) {
    // A 30 by 30 square with a hollow 10 wide and 20 deep cut from its top, so a shape can lie
    // inside the bounds and touch nothing. A ball at (15, 20) is 5 from both sides: radius 4
    // misses, radius 5 counts as touching.
    const Shape cup{{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}};
    const struct {
        const char* name;
        Shape other;
        bool overlaps;
    } cases[] = {
        {"ball in the hollow", {{{15, 20}}, 4}, false},
        {"ball touching the sides", {{{15, 20}}, 5}, true},
        {"ball off the corner", {{{34, 34}}, 5}, false},
        {"ball within the wall", {{{5, 5}}, 1}, true},
        {"ball around it", {{{15, 20}}, 100}, true},
        {"bar across it", {{{-5, 20}, {35, 20}, {35, 21}, {-5, 21}}}, true},
        {"wedge in the hollow", {{{12, 40}, {18, 40}, {15, 12}}}, false},
        {"nothing", {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cup.Overlaps(c.other), c.overlaps) << c.name;
        EXPECT_EQ(c.other.Overlaps(cup), c.overlaps) << c.name;
    }

    float area = 0;
    for (const Shape& piece : cup.ConvexPieces(8)) area += piece.SignedArea();
    // The full square's 900 less the hollow's 200; a piece wound the other way would subtract its
    // area.
    EXPECT_EQ(area, 700);
}

TEST_F(ColliderTest, FollowsTheTransformAtOnceAndIsNothingWhileOff) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<BoxCollider> box = Spawn<BoxCollider>("box", parent);
    box->size = {100, 20};
    box->offset = {50, 0};
    parent->SetLocalScale({-2, 1});
    parent->SetPosition({500, 100});
    // The box spans 0 to 100 in its own x; the scale of -2 makes that 0 to -200, and the move by
    // 500 gives 300 to 500.
    EXPECT_EQ(box->Bounds(), (Rect{{300, 90}, {500, 110}}));
    EXPECT_TRUE(box->BoundsContain({500, 110}));
    EXPECT_TRUE(box->OverlapPoint({500, 110}));

    parent->SetRotation(45);
    EXPECT_TRUE(box->OverlapPoint({400, 0}));
    // The turned box runs from (500, 100) down to the left, so this point is about 71 units off
    // its axis but still within its bounds.
    EXPECT_FALSE(box->OverlapPoint({400, 100}));
    EXPECT_TRUE(box->BoundsContain({400, 100}));

    parent->SetActive(false);
    EXPECT_FALSE(box->OverlapPoint({400, 0}));
    EXPECT_FALSE(box->BoundsContain(box->object->Position()));
    EXPECT_FALSE(Physics::OverlapPoint({400, 0}));
}

TEST_F(ColliderTest, RaysHitNearestFirstAndARayWithoutDirectionTestsAPoint) {
    LoadScene(R"(
- {name: box, position: [400, 0], BoxCollider: {}}
- {name: ball, position: [200, 30], CircleCollider: {isTrigger: true}}
- {name: behind, position: [-200, 0], CircleCollider: {}}
)");
    const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0}, {5, 0});
    ASSERT_THAT(hits, SizeIs(2));
    // The ball's edge at height 0 is at 200 - sqrt(50² - 30²) = 160, so a ray of length 159 falls
    // just short.
    EXPECT_EQ(hits[0].point, Vec2(160, 0));
    EXPECT_EQ(hits[1].point, Vec2(350, 0));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 159));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 0}));
    EXPECT_EQ(Physics::Raycast({400, 0}, {0, 0}).collider, Find<Collider>("box"));
}

TEST_F(ColliderTest, TheFrontHandlerKeepsTheFirstFingerWhereverItGoes) {
    LoadScene(R"(
- {name: back, position: [100, 360], BoxCollider: {}, MouseLog: {}}
- {name: front, position: [100, 360], BoxCollider: {}, MouseLog: {}}
- {name: deaf, position: [100, 360], BoxCollider: {}}
)");
    // The second finger and the object without a handler must leave no trace. Moving to x 900
    // brings an exit, yet the drag goes on until the cancel sends up.
    for (const InputEvent& event : {InputEvent::FingerDown(1, {100, 360}), InputEvent::FingerDown(2, {100, 360}),
                                    InputEvent::FingerMove(1, {900, 360}), InputEvent::CancelAll()}) {
        InputSystem::Get().Push(event);
        Step();
    }
    Step();
    EXPECT_EQ(Find<MouseLog>("front")->text, "enter down drag exit drag up ");
    EXPECT_EQ(Find<MouseLog>("back")->text, "");
}

}  // namespace
