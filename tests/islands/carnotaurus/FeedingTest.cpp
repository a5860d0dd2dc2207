/*
 * Plays the feeding stage with simulated fingers: foods are taken from plates on a moving belt and
 * dropped on the mouth or elsewhere. SetUp brings the stage to its start, Serve picks a plate and
 * decides what lies on it, and Feed drags that food to the mouth. The tests then read the stage's
 * counter and the trace of sounds, animations and clears. Several tests set the counter directly,
 * to stand just before the event they are after.
 */
#include "engine/physics/Collider.h"
#include "islands/carnotaurus/CarnotaurusTest.h"

namespace {

using Tovan::Dino::Carnotaurus::Game1::Food;

class FeedingTest : public CarnotaurusTest {
protected:
    void SetUp() override { ReachFeeding(); }

    /// A plate well on the screen, whose food is made the given kind.
    Ref<Food> Serve(ECranoGame1_itemState kind, ECranoGame1_baditemState bad = ECranoGame1_baditemState::NONE) {
        for (const Ref<Food>& food : std::vector(feeding->generatedFoodList)) {
            // Remembering the served plates matters when several foods are served before any is
            // fed: without it, two calls in a row could hand out the same plate.
            if (food->isDie || food->IsDragged() || std::ranges::find(_served, food) != _served.end()) continue;
            const float x = food->itemObj->Position().x;
            // The belt carries plates past the edges, so only those with room on both sides are
            // used; they must stay within reach while the finger drags.
            if (x < 300 || x > 1150) continue;
            food->curItemState = kind;
            food->curBadItemState = bad;
            // Changing the kind alone leaves the old picture. A bomb is drawn by a skeleton, which
            // has to be switched on and given its asset here.
            if (kind == ECranoGame1_itemState::BOMB) {
                food->spineItem->object->SetActive(true);
                food->spineItem->SetSkeleton(food->bombSpineAsset);
            }
            _served.push_back(food);
            return food;
        }
        ADD_FAILURE() << "no plate on the screen";
        return {};
    }

    Vec2 Mouth() const { return feeding->foodCheckCollider->Bounds().Center(); }

    void DragTo(Ref<Food> food, Vec2 to, Finger& hand) {
        // The press lands on the food's position at this moment, since the plate rides on with the
        // belt; a position read earlier could miss it.
        hand.Down(ToScreen(food->itemObj->Position()));
        hand.MoveTo(ToScreen(to), 0.4);
        hand.Up();
    }
    void Feed(Ref<Food> food) { DragTo(food, Mouth(), finger); }

    // The null check comes first because an eaten food may have no item object left. A food counts
    // as back only when it is the plate's child again.
    bool IsOnPlate(Ref<Food> food) const { return food->itemObj && food->itemObj->Parent() == food->object; }

    std::vector<Ref<Food>> _served;
};

TEST_F(FeedingTest, EachFoodHasItsOwnAnswer) {
    struct Case {
        const char* what;
        ECranoGame1_itemState kind;
        ECranoGame1_baditemState bad;
        int countBefore;
        int countAfter;
        const char* animation;
        std::vector<const char*> sounds;
        bool staysOnPlate;
    };
    // Only meat raises the counter, and the other kinds lower it by one. The first row shows the
    // floor: a vegetable at 0 leaves 0, not -1. Vegetables are refused and return to the plate,
    // while the rest are swallowed.
    const std::vector<Case> cases = {
        {"a vegetable at 0", ECranoGame1_itemState::SOSO, {}, 0, 0, "carno 4", {"food_green", "wrong"}, true},
        {"the first meat", ECranoGame1_itemState::GOOD, {}, 0, 1, "carno 3", {"food_beef", "eff_success"}, false},
        {"a vegetable", ECranoGame1_itemState::SOSO, {}, 3, 2, "carno 4", {"food_green", "wrong"}, true},
        {"a poison mushroom",
         ECranoGame1_itemState::BAD,
         ECranoGame1_baditemState::POISON,
         3,
         2,
         "carno 5",
         {"food_mushroom"},
         false},
        {"a crab", ECranoGame1_itemState::BAD, ECranoGame1_baditemState::CRAB, 3, 2, "carno 7", {"food_crab"}, false},
        {"a bomb at 1", ECranoGame1_itemState::BOMB, {}, 1, 0, "carno 9", {"food_bomb"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        feeding->iCurAcquiredFood = c.countBefore;
        // Sounds are compared from this mark on, because "wrong" occurs in two cases and the
        // earlier one would otherwise satisfy the later.
        const auto soundsBefore = Traced("sound").size();
        const Ref<Food> food = Serve(c.kind, c.bad);
        Feed(food);
        Step();
        EXPECT_EQ(feeding->iCurAcquiredFood, c.countAfter);
        EXPECT_THAT(Traced("anim"), Contains(HasSubstr(c.animation)));
        const auto sounds = Traced("sound");
        const std::vector<std::string> fresh(sounds.begin() + soundsBefore, sounds.end());
        for (const char* sound : c.sounds) EXPECT_THAT(fresh, Contains(HasSubstr(sound)));
        EXPECT_EQ(IsOnPlate(food), c.staysOnPlate);
        Wait(2.5);  // the answer plays out
    }
}

TEST_F(FeedingTest, AFoodDroppedElsewhereGoesBackWithoutResettingTheIdleWatch) {
    const Ref<Food> food = Serve(ECranoGame1_itemState::GOOD);
    finger.Down(ToScreen(food->itemObj->Position()));
    finger.MoveTo({1280, 0}, 0.3);
    // The finger is in the very corner, yet the food stops 50 units short of both edges.
    EXPECT_EQ(food->itemObj->Position(), Vec2(1230, 50)) << "a dragged food left the screen";
    finger.MoveTo(ToScreen(Mouth() + Vec2(500, -100)), 0.3);
    finger.Up();
    EXPECT_TRUE(IsOnPlate(food));
    EXPECT_EQ(feeding->iCurAcquiredFood, 0);
    EXPECT_THAT(Traced("sound"), Contains(HasSubstr("feeding#wrong")));
    // The watch is due 10 s after the start and the drags have used up part of that. Had the miss
    // restarted it, the voice would come too late for this wait.
    EXPECT_TRUE(WaitForTrace("noTouch", 10)) << "the watch runs from the start, not from the miss";
}

TEST_F(FeedingTest, OnlyMeatIsPraisedAndEverySecondOneAloud) {
    for (int meat = 0; meat < 4; ++meat) {
        Feed(Serve(ECranoGame1_itemState::GOOD));
        if (meat == 1) Feed(Serve(ECranoGame1_itemState::BAD, ECranoGame1_baditemState::BEE));
        Wait(1);
    }
    // Four meats give two spoken praises, and the bee in between does not shift the turn. The
    // counter goes 1, 2, back to 1, then 2 and 3.
    EXPECT_EQ(CountTraced("sound", "food_beef"), 2);
    EXPECT_EQ(feeding->iCurAcquiredFood, 3);
}

TEST_F(FeedingTest, TheBeltSpeedsUpOnceAtTheSixthMeatAndKeepsItsSpacing) {
    const float firstX = feeding->generatedFoodList.front()->object->LocalPosition().x;
    EXPECT_FLOAT_EQ(firstX, 150);
    feeding->iCurAcquiredFood = 5;
    Feed(Serve(ECranoGame1_itemState::GOOD));
    EXPECT_FLOAT_EQ(feeding->conveyorMover->CurrentMovementSpeed(), 400);
    // The counter falls from 6 to 5 here and the next meat lifts it to 6 again, so the sixth is
    // reached twice while the speed-up sound may be heard only once.
    Feed(Serve(ECranoGame1_itemState::BAD, ECranoGame1_baditemState::OCTOPUS));
    Feed(Serve(ECranoGame1_itemState::GOOD));
    EXPECT_EQ(feeding->iCurAcquiredFood, 6);
    EXPECT_EQ(CountTraced("sound", "feeding#trail"), 1);

    Wait(4);
    std::vector<float> xs;
    for (const Ref<Food>& food : feeding->generatedFoodList) xs.push_back(food->object->LocalPosition().x);
    // Neighbours in the list must still be 300 apart after the change of speed; the 8 units allow
    // for movement within a frame.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 300, 8) << "plate " << i;
}

TEST_F(FeedingTest, TheLastMeatEndsTheGameOnceAndLeavesNothingBehind) {
    Finger second(*this, 1);
    Finger third(*this, 2);
    // One short of the goal, so either of the two meats alone would win.
    feeding->iCurAcquiredFood = static_cast<int>(feeding->gameData->maxNumOfFood) - 1;
    const Ref<Food> one = Serve(ECranoGame1_itemState::GOOD);
    const Ref<Food> other = Serve(ECranoGame1_itemState::GOOD);
    const Ref<Food> held = Serve(ECranoGame1_itemState::SOSO);
    // Land, Slide and Lift leave the frame to Step, which lets three fingers act within the same
    // one.
    finger.Land(ToScreen(one->itemObj->Position()));
    second.Land(ToScreen(other->itemObj->Position()));
    third.Land(ToScreen(held->itemObj->Position()));
    Step();
    finger.Slide(ToScreen(Mouth()));
    second.Slide(ToScreen(Mouth()));
    // This food is kept away from the mouth and still held when the game ends.
    third.Slide({900, 500});
    Step(3);
    finger.Lift();
    second.Lift();  // both reach the mouth in the same frame
    Step();

    EXPECT_TRUE(feeding->itemClickLockImage->IsLocked());
    EXPECT_TRUE(IsOnPlate(held)) << "the food still held goes back to its plate, to fade with it";
    EXPECT_NE(IsOnPlate(one), IsOnPlate(other)) << "only one of the two is eaten";
    EXPECT_TRUE(WaitForTrace("cast/carnotaurus/voice#call3", 1.6));
    EXPECT_TRUE(WaitForTrace("clear CarnoGame1Manager", 4.1));
    // The release comes only after the clear, when its food has long been taken from the finger.
    third.Lift();
    ASSERT_TRUE(WaitUntil([this] { return !feeding; }, 3));
    EXPECT_EQ(CountTraced("clear", "CarnoGame1Manager"), 1);
    EXPECT_EQ(CountTraced("sound", "voice#call3"), 1);
    EXPECT_THAT(World::FindComponents<Food>(true), IsEmpty());
    // A food in the mouth is no longer its plate's child, so the removal of the plate would not
    // take it along. The search by name finds such a leftover.
    for (const Ref<UserInput>& target : World::FindComponents<UserInput>(true)) {
        EXPECT_NE(target->object->Name(), "item") << "a food was left in the scene";
    }
}

TEST_F(FeedingTest, TheIdleHintBegsEveryEightSecondsUntilAFoodIsTaken) {
    Feed(Serve(ECranoGame1_itemState::GOOD));
    EXPECT_FALSE(feeding->dragHint->IsActive());
    const double eaten = Traced("sound").size();
    Wait(9.9);
    EXPECT_EQ(CountTraced("sound", "noTouch"), 0);
    // 9.9 s of silence plus at most 0.2 s brackets the 10 s delay; the repeat follows 8 s later.
    ASSERT_TRUE(WaitForTrace("noTouch", 0.2));
    EXPECT_TRUE(feeding->dragHint->IsActive());
    EXPECT_THAT(Traced("anim"), Contains(HasSubstr("feeding/carno 2 loop")));
    EXPECT_THAT(Traced("anim"), Contains(HasSubstr("feeding/tubalo 2 loop")));
    EXPECT_TRUE(WaitForTrace("noTouch", 8.1));

    Feed(Serve(ECranoGame1_itemState::GOOD));  // the watch starts anew

    // The hint begins while a food is held: there is still one voice, and the next press ends it.
    const Ref<Food> held = Serve(ECranoGame1_itemState::GOOD);
    finger.Down(ToScreen(held->itemObj->Position()));
    const int before = CountTraced("sound", "noTouch");
    // The voices fall at 10 s and 18 s, and a third would be due at 26 s. A second watch running
    // beside the first would raise the count.
    Wait(18.5);
    EXPECT_EQ(CountTraced("sound", "noTouch") - before, 2) << "at 10 s and at 18 s, and no second voice";
    finger.Up();
    Feed(Serve(ECranoGame1_itemState::BAD, ECranoGame1_baditemState::BEE));
    const int spoken = CountTraced("sound", "noTouch");
    // Shorter than the 10 s of a new watch, so any voice heard here could only come from the old
    // hint.
    Wait(9.5);
    EXPECT_EQ(CountTraced("sound", "noTouch"), spoken) << "the hint goes on after the press that should end it";
    EXPECT_GT(eaten, 0);
}

TEST_F(FeedingTest, TouchesWaitForTheSlideAndTheStart) {
    // SetUp has already gone past the slide, so the island is opened again and the reference to
    // its feeding stage is fetched anew.
    OpenIsland("Carnotaurus");
    feeding = StageAs<Feeding>(1);
    Reach(1);
    ASSERT_TRUE(WaitUntil([this] { return !feeding->generatedFoodList.empty(); }, 5));
    EXPECT_TRUE(feeding->itemClickLockImage->IsLocked()) << "the plates are not to be taken while they slide in";
    EXPECT_EQ(feeding->generatedFoodList.size(), 6u);
    EXPECT_TRUE(WaitUntil([this] { return !feeding->itemClickLockImage->IsLocked(); }, 1.2));
    EXPECT_TRUE(WaitForTrace("narr_enter", 1.2));
    EXPECT_TRUE(feeding->dragHint->IsActive()) << "nothing shows what to do";
}

}  // namespace
