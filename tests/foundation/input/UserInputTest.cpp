/*
 * Presses on overlapping targets in the world and records which of them hear it and in what order.
 * UserInputController keeps a list of the enabled targets and walks it on a press, stopping at a
 * blocking one; a release goes back to the targets that the same pointer pressed. The fixture
 * joins the names into a string, with + for a press and - for a release, so one comparison covers
 * both choice and order.
 */
#include "engine/graphics/Screen.h"
#include "engine/input/InputSystem.h"
#include "foundation/camera/VisualBounds.h"
#include "foundation/input/UserInputController.h"
#include "support/EngineTest.h"

namespace {

constexpr Vec2 MIDDLE{640, 360};

class UserInputTest : public EngineTest {
protected:
    UserInputTest() {
        // The camera and the targets share one place, 1000 to the right of the screen's middle, so
        // a press in the middle hits them only if it is converted to the world.
        LoadScene(R"(
- {name: camera, position: [1640, 360], Camera: {}}
- {name: a, position: [1640, 360], CircleCollider: {radius: 50}, UserInput: {}, SortingGroup: {order: 5}}
- {name: b, position: [1640, 360], BoxCollider: {}, UserInput: {}}
- {name: c, position: [1640, 360], BoxCollider: {}, UserInput: {}, SortingGroup: {order: 10}}
- {name: shield, active: false, position: [1640, 360], RectTransform: {size: [50, 50]}, Image: {}}
)");
        for (const Ref<UserInput>& target :
             {a = Find<UserInput>("a"), b = Find<UserInput>("b"), c = Find<UserInput>("c")}) {
            // The target is captured by value, since the loop's reference ends long before the
            // press.
            target->onPressed.Listen(target, [this, target] { heard += "+" + target->object->Name(); });
            target->onReleased.Listen(target, [this, target] { heard += "-" + target->object->Name(); });
        }
    }

    // Reading empties the record, so each expectation covers only what happened since the last
    // one.
    std::string Heard() { return std::exchange(heard, {}); }
    std::string HeardOfTap(Vec2 at = MIDDLE) {
        Tap(at);
        return Heard();
    }
    void Mouse(InputEvent (*event)(MouseButton, Vec2), Vec2 at) {
        InputSystem::Get().Push(event(MouseButton::Left, Screen::ToWindow(at)));
        Step();
    }

    Ref<UserInput> a, b, c;
    std::string heard;
};

TEST_F(UserInputTest, APressGoesDownTheListToTheFirstTargetThatBlocks) {
    EXPECT_EQ(HeardOfTap(MIDDLE + Vec2(49)), "+a+b+c-a-b-c") << "the corner of a circle's box counts";
    EXPECT_EQ(HeardOfTap(MIDDLE + Vec2(51)), "");

    b->isBlock = true;
    // The listener lifts the block while the press is being handled, yet c must still hear
    // nothing: the block is read before the listener runs.
    b->onPressed.Listen(b, [this] { b->isBlock = false; });
    a->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(HeardOfTap(), "+b-b");

    Find("shield")->SetActive(true);
    EXPECT_EQ(HeardOfTap(), "");
}

TEST_F(UserInputTest, SortingServesTheFrontFirstAndDropsTargetsWithoutAGroup) {
    UserInputController::Instance()->SortingByOrderLayer();
    EXPECT_EQ(HeardOfTap(), "+c+a-c-a");
    b->SetEnabled(false);
    b->SetEnabled(true);
    // Sorting removed b for good; enabling it anew puts it at the end of the list, behind the
    // sorted ones.
    EXPECT_EQ(HeardOfTap(), "+c+a+b-c-a-b");
}

TEST_F(UserInputTest, EachFingerReleasesItsOwnPressWhereverItLifts) {
    a->isBlock = true;
    Finger second(*this, 1);
    finger.Down(MIDDLE);
    second.Down(MIDDLE);
    finger.MoveTo({100, 100});
    // The pointer left the target but still belongs to it; screen x 100 is 1100 in the world.
    EXPECT_EQ(PointerExtensionMethod::WrapPointer(a->PressedPointers()[0]).worldPosition, Vec2(1100, 100));
    finger.Up();
    EXPECT_TRUE(a->IsPressed());
    // Going to the background ends the second finger's touch, and the target must hear that as a
    // release.
    VisitBackground(1);
    Step();
    EXPECT_FALSE(a->IsPressed());
    EXPECT_EQ(Heard(), "+a+a-a-a");
}

TEST_F(UserInputTest, ATargetThatMissedItsReleaseIgnoresLaterClicks) {
    Mouse(InputEvent::MouseDown, MIDDLE);
    a->SetEnabled(false);
    // A target that is back before the release still gets it, unlike a, which is disabled when the
    // button goes up.
    c->SetEnabled(false);
    c->SetEnabled(true);
    Mouse(InputEvent::MouseUp, MIDDLE);
    EXPECT_EQ(Heard(), "+a+b+c-b-c");

    a->SetEnabled(true);
    EXPECT_FALSE(a->IsPressed());
    Mouse(InputEvent::MouseDown, {10, 10});
    Mouse(InputEvent::MouseUp, {10, 10});
    EXPECT_EQ(Heard(), "");
}

TEST_F(UserInputTest, TargetsDestroyedOrEnabledByAListenerMissThatPress) {
    c->SetEnabled(false);
    a->onPressed.Listen(a, [this] {
        // Changes the list from inside the press: b must be skipped although it was next, and c
        // has come too late for this press.
        b->object->Destroy();
        c->SetEnabled(true);
    });
    EXPECT_EQ(HeardOfTap(), "+a-a");
}

TEST_F(UserInputTest, VisualBoundsOutrankTheSortingOrder) {
    finger.Down(MIDDLE);
    const UIPointer pointer = PointerExtensionMethod::WrapPointer(a->PressedPointers()[0]);
    EXPECT_EQ(PointerExtensionMethod::GetTopColliderOrNull(pointer)->object, c->object);
    // The result is 5 - 10, so a negative value means that c lies in front of a.
    EXPECT_EQ(c->CompareTo(a), -5);

    b->object->AddComponent<VisualBounds>();
    EXPECT_EQ(PointerExtensionMethod::GetTopColliderOrNull(pointer)->object, b->object);
    // b has no sorting group, yet its VisualBounds put it before c with order 10.
    EXPECT_EQ(c->CompareTo(b), 1);

    EXPECT_THROW(PointerExtensionMethod::IsOverUI({}), std::invalid_argument);
}

}  // namespace
