/*
 * Drags a scope's window over a dark picture towards a hidden target and checks how the target
 * appears, when it is found and where the window goes. Begin fills a scene template with the kind
 * of scope and extra settings, then gathers the events in one string. Search places the window and
 * presses on its centre; the finger stays down, so the distance from finger to target is from then
 * on also that from window to target, until the window snaps.
 */
#include <cmath>

#include <fmt/core.h>

#include "engine/graphics/SpriteView.h"
#include "foundation/util/TextureTools.h"
#include "kits/scope/TovanScope.h"
#include "support/EngineTest.h"

namespace {

using Tovan::TextureTools;

// A picture under the night, a target on it, and a scope of the kind that each test sets.
constexpr std::string_view SCENE = R"(
- {name: bright, position: [640, 360], SpriteView: {sprite: kits/rubbing/rubbing#glade}}
- {name: target, position: [900, 300], SpriteView: {sprite: kits/rubbing/rubbing#egg, color: "#ffffff00"}}
- {name: night, position: [640, 360], SpriteView: {sprite: kits/scope/scope#night}}
- name: scope
  TovanScope:
    EScopeType: KIND
    type01: {spriteBlackCircle: kits/scope/scope#circle, maskOutLine: kits/scope/scope#ring, maskGage: kits/scope/scope#gauge}
    type02: {spriteBlackCircle: kits/scope/scope#circle}
    common: {arrowUpSprite: kits/scope/scope#arrow COMMON}
)";

// Has to match the target's position in the scene text.
constexpr Vec2 TARGET{900, 300};

class ScopeTest : public EngineTest {
protected:
    /// `common` adds to the scope's common settings.
    void Begin(std::string_view kind, std::string_view common = "") {
        std::string scene(SCENE);
        scene.replace(scene.find("KIND"), 4, kind);
        // The text lands inside the braces behind the arrow sprite, so an addition has to begin
        // with a comma, as in ", ETouchType: Center".
        scene.replace(scene.find("COMMON"), 6, common);
        LoadScene(scene);
        scope = Find<TovanScope>("scope");
        scope->common.targetFind.Listen(scope, [this] { events += "find "; });
        scope->common.inBound.Listen(scope, [this] { events += "in "; });
        scope->common.outBound.Listen(scope, [this] { events += "out "; });
        scope->SetBackGround(Find("bright"), Find("night"));
    }
    void Search(Vec2 from = {300, 300}) {
        scope->SetMask(from, Find("target"));
        finger.Down(from);
        Step();
    }
    float TargetAlpha() const { return Find<SpriteView>("target")->Alpha(); }
    Vec2 Window() const { return scope->object->Position(); }

    Ref<TovanScope> scope;
    std::string events;
};

TEST_F(ScopeTest, TheFirstKindShowsTheTargetNearerTheWindowAndFindsItAfterTheGaugeFills) {
    Begin("Type01");
    Search();
    const struct {
        float distance;
        float alpha;
    } steps[] = {{200, 0}, {130, 0.5f}, {80, 1}};
    // At 200 the window is outside the hint circle, at 130 it is halfway through the fade, and at
    // 80 the fade is complete.
    for (const auto& step : steps) {
        finger.MoveTo(TARGET - Vec2(step.distance, 0));
        Step();
        EXPECT_NEAR(TargetAlpha(), step.alpha, 0.01f) << step.distance;
    }
    EXPECT_EQ(scope->Gauge(), 0) << "80 units is not near enough for the gauge";
    finger.MoveTo(TARGET - Vec2(40, 0));
    Step();
    Wait(1);
    // The gauge gains a half in each second, so it needs two to fill; the further 1.1 seconds take
    // it past full.
    EXPECT_NEAR(scope->Gauge(), 0.5f, 0.02f);
    EXPECT_EQ(events, "in ");
    Wait(1.1);
    EXPECT_EQ(events, "in find ");
    finger.MoveTo(TARGET - Vec2(300, 0));
    Step();
    finger.Up();
    EXPECT_EQ(events, "in find ") << "nothing after the find";
}

TEST_F(ScopeTest, LeavingTheFindingCircleEmptiesTheGaugeAndCrossingTheHintCircleIsToldOnce) {
    Begin("Type01");
    Search();
    finger.MoveTo(TARGET - Vec2(40, 0));
    Step();
    Wait(1);
    // At 120 units the window has left the finding circle but not the hint circle, so the gauge
    // drops to 0 and no "out" is raised.
    finger.MoveTo(TARGET - Vec2(120, 0));
    Step();
    EXPECT_EQ(scope->Gauge(), 0);
    Wait(1.5);
    EXPECT_EQ(scope->Gauge(), 0);
    finger.MoveTo(TARGET - Vec2(40, 0));
    Step();
    Wait(0.5);
    // Half a second fills a quarter; had the earlier half been kept, this would read 0.75.
    EXPECT_NEAR(scope->Gauge(), 0.25f, 0.02f) << "from empty again";
    finger.MoveTo(TARGET - Vec2(250, 0));
    Step();
    finger.MoveTo(TARGET - Vec2(260, 0));
    Step();
    EXPECT_EQ(events, "in out ");
    EXPECT_EQ(TargetAlpha(), 1) << "it keeps its alpha outside";
}

TEST_F(ScopeTest, EqualHintAndFindDistancesShowTheTargetAtOnceWithin) {
    Begin("Type01");
    // The fade now has a width of zero, and dividing by it would give infinity or NaN instead of a
    // full alpha.
    scope->type01.hintDistance = 80;
    Search();
    finger.MoveTo(TARGET - Vec2(79, 0));
    Step();
    EXPECT_EQ(TargetAlpha(), 1);
    EXPECT_FALSE(std::isnan(TargetAlpha()));
}

TEST_F(ScopeTest, TheSecondKindSnapsOntoTheTargetWithin80AndPunchesItsHoleThere) {
    Begin("Type02");
    Search();
    finger.MoveTo(TARGET - Vec2(81, 0));
    Step();
    EXPECT_EQ(events, "");
    finger.MoveTo(TARGET - Vec2(79, 0));
    Step();
    EXPECT_EQ(events, "find ");
    // The window sits on the target although the finger is 79 units to its left.
    EXPECT_EQ(Window(), TARGET);
    const Bitmap& dark = Find<SpriteView>("night")->sprite->GetTexture()->Pixels();
    EXPECT_EQ(dark.At(900, 300).a, 0) << "the hole, at its centre";
    // The hole from the start of the search, at (300, 300), has been filled again.
    EXPECT_EQ(dark.At(300, 300).a, 255) << "only one hole";
    finger.MoveTo(TARGET - Vec2(300, 0));
    Step();
    EXPECT_EQ(events, "find ");
}

TEST_F(ScopeTest, AHoleIsClippedToTheDarkLayersOwnPictureWhateverItsSize) {
    Begin("Type02");
    const Ref<SpriteView> night = Find<SpriteView>("night");
    night->sprite = TextureTools::ToSprite(Texture::Create(300, 200, Color::BLACK));
    // The centre is only 10 pixels from two edges of the 300 × 200 picture, so a hole with a
    // larger radius hangs over them.
    scope->SetMask({290, 190}, Find("target"));
    const Bitmap& dark = night->sprite->GetTexture()->Pixels();
    EXPECT_EQ(dark.At(290, 190).a, 0);
    EXPECT_EQ(dark.At(10, 10).a, 255);
    scope->ClearDraw();
    EXPECT_EQ(dark.At(290, 190).a, 255);
}

TEST_F(ScopeTest, APressTakesTheWindowAsItsTouchTypeSays) {
    // A smooth press keeps the offset between finger and window: pressed at 250 with the window at
    // 300, a move to 1260 asks for 1310 and stops at the screen's edge, 1280. Pressed at 100 the
    // offset is 200, so a move to 1200 asks for 1400.
    const struct {
        const char* type;
        Vec2 press;
        Vec2 moveTo;
        Vec2 windowAfterMove;
    } cases[] = {
        {"InsideSmooth", {420, 300}, {700, 300}, {300, 300}},    // 120 away: not taken
        {"InsideSmooth", {250, 300}, {1260, 600}, {1280, 600}},  // kept on the screen
        {"OutsideSmooth", {100, 300}, {1200, 300}, {1280, 300}},
        {"Center", {350, 300}, {1200, 500}, {1200, 500}},  // the centre on the finger
    };
    for (const auto& press : cases) {
        SCOPED_TRACE(fmt::format("{} {}", press.type, press.press.x));
        Begin("Type01", fmt::format(", ETouchType: {}", press.type));
        scope->SetMask({300, 300}, Find("target"));
        finger.Down(press.press);
        Step();
        // This type moves the window at the press itself, before any drag.
        if (std::string_view(press.type) == "Center") EXPECT_EQ(Window(), press.press);
        finger.MoveTo(press.moveTo, 0.3);
        Step();
        EXPECT_EQ(Window(), press.windowAfterMove);
        finger.Up();
    }
}

TEST_F(ScopeTest, TheArrowsGoAtTheFirstPressAndComeBackWithTheNextSearch) {
    Begin("Type01");
    scope->SetMask({300, 300}, Find("target"));
    const Ref<SceneObject> up = scope->object->Find("ArrowUp");
    EXPECT_TRUE(up->IsActive());
    EXPECT_EQ(up->LocalPosition(), Vec2(0, 180));
    // A press far from the window is enough to hide the arrows.
    finger.Tap({1000, 600});
    EXPECT_FALSE(up->IsActive());
    scope->SetMask({300, 300}, Find("target"));
    EXPECT_TRUE(up->IsActive());
    Wait(0.5);
    EXPECT_NEAR(up->LocalPosition().y, 200, 0.5f) << "bobbing outwards";
}

}  // namespace
