/*
 * Draws one posed actor into a headless window and reads single pixels back, to check bending,
 * tinting, slots and batching together.
 */
#include "engine/graphics/Graphics.h"
#include "engine/platform/Window.h"
#include "engine/skeleton/SkeletonTest.h"

namespace {

/// A base class, because the window has to outlast the engine.
struct WithWindow {
    Window window{{.headless = true}};
};

// The order of the bases matters: the window is built before the engine and destroyed after it.
class SkeletonDrawingTest : public WithWindow, public SkeletonTest {};

TEST_F(SkeletonDrawingTest, DrawsBentAndTintedPartsInOneCall) {
    const auto view = Actor("animations: {1: {length: 1, tail2: {rotate: 90, alpha: 0.5}, show: {hat: tall}}}");
    view->object->SetPosition({400, 100});
    view->SetAnimation("1", true);
    const Bitmap picture = Graphics::Capture();
    EXPECT_EQ(picture.At(400, 200).r, 255);
    EXPECT_EQ(picture.At(400, 290).b, 255);
    // The tail bends at x 330 and its half of 50 now reaches up from 200 to 250. An alpha of 0.5
    // leaves about 128 of its green.
    EXPECT_NEAR(picture.At(330, 245).g, 128, 2) << "the tail's tip points up";
    EXPECT_EQ(picture.At(290, 200).g, 0) << "and has left its place";
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
}

}  // namespace
