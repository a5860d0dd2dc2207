/*
 * Plays the touch, success and failure effects and examines the sprites they leave in the world.
 * Particles are found through the SpriteViews in the scene, so a test reads counts, alpha and
 * positions from the real objects. Effects hang under a parent object that has to vanish with
 * them, and the tests wait past the end to see that. The later tests drive the simulated finger,
 * with the camera moved aside so that screen and world positions differ.
 */
#include <map>
#include <set>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SpriteView.h"
#include "engine/tween/Animate.h"
#include "foundation/effects/TovanEffect.h"
#include "support/EngineTest.h"

using namespace Tovan;

namespace {

using Edge = TovanEffect::EffectColorType;

constexpr Vec2 SPOT{400, 300};

class TovanEffectTest : public EngineTest {
protected:
    static std::vector<Ref<SpriteView>> Particles() { return World::FindComponents<SpriteView>(); }
    // Sprites exist from the start of an effect, even while a delay keeps them at alpha 0, so
    // presence and visibility are counted apart.
    static int VisibleCount() {
        return std::ranges::count_if(Particles(), [](const auto& particle) { return particle->Alpha() > 0; });
    }

    Ref<TovanEffect> effects = TovanEffect::instance();
};

TEST_F(TovanEffectTest, EveryEffectShowsItsSpritesAndLeavesNothingBehind) {
    const auto leaf = Assets::Load<Sprite>("common/controls#star");
    const struct {
        const char* name;
        std::function<void()> show;
        size_t sprites;
        std::vector<std::string> sounds;
    } cases[] = {
        {"bling", [&] { effects->ShowBling(SPOT); }, 9, {"common/sounds#eff_success"}},
        {"half a silent bling", [&] { effects->ShowBling(SPOT, false, 100, 1, 0, 0.5f); }, 4},
        {"big with edges", [&] { effects->ShowBigBling(SPOT, false, 100, 1, 0, 1, Edge::Red); }, 18},
        {"sprites", [&] { effects->ShowSpriteParticle(SPOT, leaf); }, 9, {"common/sounds#eff_success"}},
        {"dropping sprites", [&] { effects->ShowSpriteParticle(SPOT, leaf, true, 150, false); }, 9},
        {"crosses", [&] { effects->ShowFailParticle(SPOT); }, 5, {"common/sounds#eff_success"}},
        {"twinkle", [&] { effects->ShowTwinkle(); }, 180, {"common/sounds#eff_twinkle"}},
        {"small twinkle",
         [&] {
             effects->ShowTwinkle(SPOT, {299, 100}, false, 1, 0, 1.25f, Edge::Blue);
         },
         26},
        {"click", [&] { effects->ShowEffect(SPOT); }, 1},
        {"background click", [&] { effects->ShowEffectNoStar(SPOT); }, 1},
        {"wrong click", [&] { effects->ShowFailEffect(SPOT); }, 2},
    };
    Wait(0.1);
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        // Drops the sounds of the previous case, so that a silent effect is compared with an empty
        // list.
        trace.clear();
        one.show();
        EXPECT_THAT(Particles(), SizeIs(one.sprites));
        EXPECT_EQ(Traced("sound"), one.sounds);
        Wait(0.25);
        EXPECT_GT(VisibleCount(), 0);
        Wait(2);
        EXPECT_THAT(Particles(), IsEmpty());
        for (const char* parent : {"Bling", "SpriteParticle", "Fail", "Twinkle"}) EXPECT_FALSE(World::Find(parent));
    }
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TovanEffectTest, StarsWaitForTheDelayAndThenFlyEveryWayFromTheirMovingParent) {
    const Ref<SceneObject> burst = effects->ShowBling(SPOT, true, 100, 1, 1);
    Wait(0.95);
    EXPECT_EQ(VisibleCount(), 0);

    const Ref<SceneObject> road = SceneObject::Create("road");
    burst->SetParent(road);
    // Moves the parent while the stars are in flight; the offsets below subtract the road's
    // position, so they stay right only if the stars move along.
    road->SetPosition({500, 0});
    std::map<int, Vec2> lastPlaces;
    const auto stars = burst->Children();
    for (int frame = 0; frame < 70; ++frame, Step()) {
        for (int k = 0; k < 9; ++k) {
            // A star's reference turns false once it is destroyed, so the map ends up with the
            // last place each star was seen at.
            if (stars[k]) lastPlaces[k] = stars[k]->Position() - (SPOT + road->Position());
        }
    }
    EXPECT_FALSE(burst);

    std::multiset<int> octants;
    for (const auto& [k, place] : lastPlaces) {
        EXPECT_NEAR(glm::length(place), 108, 17);
        // Turns a direction into one of eight sectors. Straight along negative y, atan2 gives
        // -PI/2, which is -2 sectors; adding 8 before the remainder gives 6 and keeps the result
        // from being negative.
        octants.insert(static_cast<int>(std::lround(std::atan2(place.y, place.x) / (PI / 4)) + 8) % 8);
    }
    // Nine stars share eight sectors, so at most one sector may hold two.
    for (int octant = 0; octant < 8; ++octant) EXPECT_GE(octants.count(octant), 1u) << octant;
}

TEST_F(TovanEffectTest, AnEdgeStaysBehindItsStar) {
    // An amount of 0.12 leaves a single star of the 9, and its edge makes the pair.
    effects->ShowBling(SPOT, false, 100, 1, 0, 0.12f, Edge::Purple);
    Wait(0.3);
    const auto pair = Particles();
    ASSERT_THAT(pair, SizeIs(2));
    const Ref<SpriteView> edge = pair[0], star = pair[1];
    EXPECT_EQ(edge->color, Color::FromBytes(158, 58, 255));
    EXPECT_LT(edge->order, star->order);
    EXPECT_EQ(edge->object->Position(), star->object->Position());
    EXPECT_EQ(edge->object->Rotation(), star->object->Rotation());
    EXPECT_FLOAT_EQ(edge->object->LocalScale().x, star->object->LocalScale().x * 1.5f);
}

TEST_F(TovanEffectTest, EachTwinkleFieldRemovesItselfAndOutlivesItsScene) {
    effects->ShowTwinkle();
    Wait(1);
    effects->ShowTwinkle();
    // The fields were started a second apart. After the next wait the first is two seconds old and
    // gone, while the second is halfway through.
    const auto fields = effects->object->Children();
    LoadScene("[]");

    Wait(1);
    EXPECT_FALSE(fields[0]);
    ASSERT_TRUE(fields[1]);
    EXPECT_EQ(fields[1]->Position(), Vec2(640, 360));
    EXPECT_NEAR(VisibleCount(), 80, 10);
    Wait(1);
    EXPECT_FALSE(fields[1]);
}

TEST_F(TovanEffectTest, KillAllStopsOtherTweensAndRemovesEveryTwinkleField) {
    const Tween slide = Animate(SceneObject::Create("door")).X(100).Over(5);
    effects->ShowTwinkle();
    effects->ShowTwinkle();
    Wait(0.5);
    effects->KillAllEffect();
    Step();
    // The slide has nothing to do with the effects: KillAllEffect ends tweens everywhere, so
    // callers lose their own animations as well.
    EXPECT_FALSE(slide);
    EXPECT_EQ(effects->object->ChildCount(), 0);
}

TEST_F(TovanEffectTest, TwinklesBurstsAndMarksAreOneDrawCall) {
    effects->ShowTwinkle();
    effects->ShowBling(SPOT);
    effects->ShowEffect(SPOT);
    Wait(0.2);
    // The counter is read after a picture is drawn, while sprites of all three effects are
    // present.
    Picture();
    EXPECT_EQ(Graphics::Get().Stats().drawCalls, 1);
}

TEST_F(TovanEffectTest, TheBackgroundMarkShowsOnlyInsideTheDesignScreen) {
    // The camera stands 100 to the right of the screen's middle, so a tap at 1200 means 1300 in
    // the world and is refused, while 1100 means 1200 and is accepted.
    Spawn<Camera>()->object->SetPosition({740, 360});
    Tap({1200, 300});
    effects->ShowEffectNoStarOnMousePos();
    EXPECT_THAT(Particles(), IsEmpty());

    Tap({1100, 300});
    effects->ShowEffectNoStarOnMousePos();
    ASSERT_THAT(Particles(), SizeIs(1));
    EXPECT_NEAR(Particles()[0]->object->Position().x, 1200, 0.01);
}

TEST_F(TovanEffectTest, AGaugeItemPopsInWithStarsWhereItIsSeen) {
    const Ref<SceneObject> shelf = SceneObject::Create("shelf");
    shelf->SetPosition(SPOT);
    const auto item = Spawn<SpriteView>("item", shelf);
    item->object->SetActive(false);

    // The item starts inactive, so the effect has to switch it on itself, at alpha 0 to keep it
    // from flashing before it pops in.
    effects->ShowGageItemEffect(item);
    EXPECT_TRUE(item->object->IsActive());
    EXPECT_EQ(item->Alpha(), 0);
    EXPECT_EQ(Find("Bling")->Position(), SPOT);
    Wait(0.75);
    EXPECT_EQ(item->Alpha(), 1);
    EXPECT_EQ(item->object->LocalScale(), Vec2(1));
}

TEST_F(TovanEffectTest, StarsPourOnlyWhileTheFingerRests) {
    effects->SetPressEnabled(true);
    const std::function<void()> endings[] = {
        [&] { finger.Up(); },
        [&] { finger.MoveTo(SPOT + Vec2(60, 0)); },
        [&] { LoadScene("[]"); },
        [&] { effects->SetPressEnabled(false); },
    };
    for (const auto& end : endings) {
        finger.Down(SPOT);
        // Drifting 40 units in a second still counts as resting, while the second ending, 60 units
        // from the start, does not.
        finger.MoveTo(SPOT + Vec2(40, 0), 1);
        EXPECT_GT(VisibleCount(), 5);
        end();
        Wait(0.7);
        EXPECT_EQ(VisibleCount(), 0);
        // Lifts the finger for the endings that left it down, so that the next round can press
        // again.
        finger.Up();
    }
}

TEST_F(TovanEffectTest, TheTrailFollowsTheFingerInTheWorldAndThenGoes) {
    // The camera shifts the view by 2000, so the finger's path from 400 to 500 lies at 2400 to
    // 2500 in the world, and 2450 is its middle.
    Spawn<Camera>()->object->SetPosition({2640, 360});
    effects->ActiveDragEffect();
    finger.Down(SPOT);
    Wait(0.3);
    EXPECT_THAT(Particles(), IsEmpty());

    finger.MoveTo(SPOT + Vec2(100, 0), 0.1);
    EXPECT_GE(Particles().size(), 4u);
    for (const auto& particle : Particles()) EXPECT_LT(glm::distance(particle->object->Position(), {2450, 300}), 120);

    finger.Up();
    Wait(2.8);
    EXPECT_THAT(Particles(), IsEmpty());
    // The holder outlasts its particles and goes only about three seconds after the finger lifts.
    EXPECT_TRUE(World::Find("DragEffect"));
    Wait(0.3);
    EXPECT_FALSE(World::Find("DragEffect"));
}

}  // namespace
