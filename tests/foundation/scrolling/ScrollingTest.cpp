/*
 * Moves scenery tiles and belt items through simulated time and compares their places with
 * distances worked out from speed. A strip covers the screen by adding a tile whenever one
 * interval has passed and removing the one that left. The belt carries items to its end, where
 * they are destroyed or sent round again.
 */
#include <fmt/core.h>

#include "foundation/scrolling/ConveyorBelt.h"
#include "foundation/scrolling/ScrollingStrip.h"
#include "support/EngineTest.h"

namespace {

class ScrollingStripTest : public EngineTest {
protected:
    /// The strip hangs under an object of the scale 2.
    Ref<ScrollingStrip> Load(std::string_view type, float speed) {
        // The text goes through fmt, so doubled braces stand for the single ones of the scene
        // format.
        LoadScene(fmt::format(R"(
- name: scenery
  scale: [2, 2]
  {}: {{duplicateTargetObject: tile, maxMovementSpeed: {}, duplicateInterval: 1280, moveDirection: [-3, 0]}}
  children:
    - {{name: tiles, children: [{{name: tile}}]}}
)",
                              type, speed));
        return Find<ScrollingStrip>("scenery");
    }
};

TEST_F(ScrollingStripTest, TilesReplaceEachOtherOneIntervalApartInTheirOwnSpace) {
    // The local mover measures its interval inside the parent, whose scale of 2 turns 1280 into
    // 2560 in the world.
    for (const auto& [type, worldInterval] : {std::pair{"BackGroundMover", 1280}, {"BackGroundMoverLocal", 2560}}) {
        const auto strip = Load(type, 1000);
        const Ref<SceneObject> first = strip->duplicateTargetObject;
        Ref<SceneObject> copy;
        strip->onDuplicated.Listen(strip, [&](Ref<SceneObject> tile) { copy = tile; });
        // At a speed of 1000 an interval of 1280 takes 1.28 s, just inside the limit.
        ASSERT_TRUE(WaitUntil([&] { return !!copy; }, 1.3));
        EXPECT_FALSE(first);
        EXPECT_NEAR(strip->ActiveObjects()[0]->Position().x, 0, 0.01) << type;
        EXPECT_NEAR(copy->Position().x, worldInterval, 0.01) << type;
    }
}

TEST_F(ScrollingStripTest, StillCoversTheScreenAfterTenMinutes) {
    const auto strip = Load("BackGroundMover", 700);
    Wait(600);
    const Ref<SceneObject> newest = strip->ActiveObjects().back();
    ASSERT_TRUE(WaitUntil([&] { return strip->ActiveObjects().back() != newest; }));
    // In 600 s at 700 the strip travels 420000 units, about 328 intervals, so even a small error
    // in each replacement would add up to more than 2.
    EXPECT_NEAR(newest->Position().x, 0, 2);
    EXPECT_EQ(Find("tiles")->ChildCount(), 2);
}

TEST_F(ScrollingStripTest, SpeedRampsEvenlyAndANewChangeReplacesTheOld) {
    const auto strip = Load("BackGroundMover", 300);
    strip->StopMove(1.5f);
    Wait(0.5);
    // A third of the 1.5 s has passed, so a third of 300 is gone.
    EXPECT_NEAR(strip->CurrentMovementSpeed(), 200, 4);
    strip->StartMove(0);
    EXPECT_EQ(strip->CurrentMovementSpeed(), 300);
    // The replaced stop would have run out by now and brought the speed to zero.
    Wait(2);
    EXPECT_EQ(strip->CurrentMovementSpeed(), 300);

    // A negative speed makes the strip stand still instead of running backwards.
    strip->maxMovementSpeed = -300;
    strip->StartMove(0);
    const Vec2 place = Find("tiles")->Position();
    Wait(1);
    EXPECT_EQ(Find("tiles")->Position(), place);
}

class ConveyorBeltTest : public EngineTest {
protected:
    ConveyorBeltTest() {
        belt->endPos = {100, 0};
        belt->SetBeltSpeed(100, true);
        belt->onItemDestroyed.Listen(belt, [this] { ++destroyed; });
    }

    Ref<SceneObject> Add(float x, bool isLoop) {
        const Ref<SceneObject> item = SceneObject::Create("item");
        belt->AddItem(item, {0, 0}, {x, 0}, isLoop);
        return item;
    }

    Ref<ConveyorBelt> belt = Spawn<ConveyorBelt>();
    int destroyed = 0;
};

TEST_F(ConveyorBeltTest, ItemsThatArriveStartOverOrGo) {
    const auto first = Add(50, false);
    const auto second = Add(50, false);
    const auto third = Add(50, false);
    belt->SetLoop(2, true);
    // There is no item 7, and the call must leave the others alone.
    belt->SetLoop(7, true);
    Wait(0.7);
    EXPECT_FALSE(first || second);
    EXPECT_EQ(destroyed, 2);
    // The items need 0.5 s for the 50 units to the end; the looping one then starts at 0 and
    // covers 20 in the remaining 0.2 s.
    EXPECT_NEAR(third->Position().x, 20, 2);

    belt->SetBeltSpeed(0);
    Wait(2);
    // Without the second argument the belt slows down gradually, and the item still travels about
    // 50 units.
    EXPECT_NEAR(third->Position().x, 70, 4);
    belt->DestroyComponent();
    Step();
    // The belt owns its items: removing the belt removes them too.
    EXPECT_FALSE(third);
}

TEST_F(ConveyorBeltTest, ALoopingItemQueuesBehindTheLastOrElseStartsOver) {
    belt->isfillSameItem = true;
    belt->SetItemGap({-30, 0});
    const auto looping = Add(90, true);
    const auto passing = Add(40, false);
    Wait(0.3);
    // The looping item arrives after 0.1 s, when the other is at 50, and is put 30 behind it at
    // 20; both then move at the same speed.
    EXPECT_NEAR(looping->Position().x - passing->Position().x, -30, 0.01);
    Wait(0.8);
    EXPECT_FALSE(passing);
    // With nobody left to queue behind, it arrives again at 0.9 s, starts at 0 and has covered 20
    // by 1.1 s.
    EXPECT_NEAR(looping->Position().x, 20, 2);
}

}  // namespace
