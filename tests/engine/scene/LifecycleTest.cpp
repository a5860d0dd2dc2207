/*
 * Records lifecycle callbacks, routine progress and event deliveries as lines of text and compares
 * them in order. Components append their object's name and a word to one shared list, and the
 * fixture hands that list over and empties it, so each check sees what happened since the one
 * before. Tests spawn witnesses or load a scene, advance frames or time, and then read the list.
 * Later tests cover repeated calls, the cap on long frames and changes of parent.
 */
#include "engine/core/Routines.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

std::vector<std::string> calls;
// Stands after the list because globals in one file are initialised from top to bottom.
const RunState callsState(calls);

class Witness : public Component {
public:
    void Note(std::string_view what) const { calls.push_back(object->Name() + ' ' + std::string(what)); }

    // Waits after the last number too, so Count(2) takes two seconds and whoever awaits it goes on
    // only then.
    Routine Count(int to) {
        for (int i = 1; i <= to; ++i) {
            Note(std::to_string(i));
            co_await Seconds(1);
        }
    }
    // Waits in turn for a nested routine, a started one, a condition, unscaled time and the end of
    // a frame; a wait that never ended would keep the last note from appearing.
    Routine Story() {
        co_await Count(2);
        co_await StartRoutine(Count(1));
        co_await Until([this] { return isReady; });
        co_await RealSeconds(1);
        co_await EndOfFrame();
        Note("the end");
    }
    Routine StopItself() {
        // A routine's body begins inside StartRoutine, before the caller has stored the handle.
        // Waiting one frame makes sure that running is set.
        co_await NextFrame();
        running.Stop();
        // Stopping does not cut the code off at once; it runs on to the next wait and is not
        // resumed from there.
        Note("still here");
        co_await NextFrame();
        Note("never");
    }
    Routine Follow() {
        co_await NextFrame();
        other->Note("never");
    }
    void Tick() { Note("tick"); }

    Ref<Witness> other;
    RoutineHandle running;
    bool isReady = false;

    COMPONENT(Witness, other, Tick)
};

class Diarist : public Witness {
    void Awake() override { Note("wakes"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("starts"); }
    void FixedUpdate() override { Note("steps"); }
    void Update() override { Note("updates"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("off"); }
    // Reads the other object's name during destruction, so the log shows whether references still
    // hold then.
    void OnDestroy() override { Note(other ? "goes with " + other->object->Name() : "goes"); }

    COMPONENT(Diarist)
};

class LifecycleTest : public EngineTest {
protected:
    // Exchanging leaves the list empty, so a second call returns just what was added since.
    static std::vector<std::string> Calls() { return std::exchange(calls, {}); }
};

}  // namespace

TEST_F(LifecycleTest, ASceneWakesInFileOrderBeforeAnythingStarts) {
    // Matches the physics step of 0.02 s, so a frame holds one fixed step.
    framesPerSecond = 50;
    LoadScene(R"(
- {name: a, Diarist: {other: b}, children: [{name: b, Diarist: {other: a}}]}
- {name: c, active: false, Diarist: }
)");
    // Loading includes the first frame. The first object wakes and is enabled before the second
    // wakes, but neither starts until both are awake. The inactive one stays silent.
    EXPECT_THAT(Calls(), ElementsAre("a wakes", "a on", "b wakes", "b on", "a starts", "b starts", "a steps", "b steps",
                                     "a updates", "b updates", "a late", "b late"));
    Find("c")->SetActive(true);
    Find("c")->SetActive(false);
    // Switched off again before a frame came, it never starts.
    EXPECT_THAT(Calls(), ElementsAre("c wakes", "c on", "c off"));

    const auto b = Find("b");
    Find("a")->Destroy();
    // Already due to go as a child of a; the second request must not repeat its callbacks.
    b->Destroy();
    EXPECT_TRUE(b) << "destruction waits for the end of the frame";
    Step();
    // Both still take part in the whole frame. All are switched off before the first is destroyed,
    // and b can still name a after a's own callback has run.
    EXPECT_THAT(Calls(), ElementsAre("a steps", "b steps", "a updates", "b updates", "a late", "b late", "a off",
                                     "b off", "a goes with b", "b goes with a"));
    EXPECT_FALSE(b);
    // A new object may take the old one's place, but an old reference must not match it.
    EXPECT_FALSE(SceneObject::Create("takes the vacant slot") == b);
}

TEST_F(LifecycleTest, RoutinesWaitForEachKindOfThing) {
    const auto a = Spawn<Witness>("a");
    a->StartRoutine(a->Story());
    EXPECT_THAT(Calls(), ElementsAre("a 1"));
    // A second is 60 frames at the default rate, so the next number comes in the 60th and not
    // before.
    Step(59);
    EXPECT_THAT(Calls(), IsEmpty());
    Step(1);
    EXPECT_THAT(Calls(), ElementsAre("a 2"));
    Wait(5);
    EXPECT_THAT(Calls(), ElementsAre("a 1"));

    Time::SetScale(0);
    a->isReady = true;
    a->StartRoutine(a->Count(2));
    Wait(2);
    // With the time scale at 0 the new count stops after its first number, while the story gets
    // through its wait in real seconds.
    EXPECT_THAT(Calls(), ElementsAre("a 1", "a the end"));
}

TEST_F(LifecycleTest, RoutinesEndWithTheirObjectsAndMayStopThemselves) {
    const auto a = Spawn<Witness>("a");
    const auto b = Spawn<Witness>("b");
    const auto c = Spawn<Witness>("c");
    a->running = a->StartRoutine(a->StopItself());
    // Here a starts a routine whose method belongs to b. It must end with b, although a lives on.
    a->StartRoutine(b->Count(9));
    c->StartRoutine(c->Count(9));
    b->object->Destroy();
    c->object->SetActive(false);
    EXPECT_FALSE(c->StartRoutine(c->Count(9)));
    // Switching the object on again does not revive routines that ended when it was switched off.
    c->object->SetActive(true);
    Wait(3);
    EXPECT_THAT(Calls(), ElementsAre("b 1", "c 1", "a still here"));
    EXPECT_THAT(Traced("warning"), ElementsAre(HasSubstr("inactive")));
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(LifecycleTest, ADeadReferenceStopsOnlyItsOwnCallback) {
    const auto a = Spawn<Witness>("a");
    a->other = Spawn<Witness>("b");
    a->other->object->Destroy();
    Step();
    Event<> event;
    // Using the dead reference ends this listener and logs an error; the next listener must still
    // be called.
    event.Listen(a, [a] { a->other->Note("never"); });
    event.Listen(a, &Witness::Tick);
    event();
    a->StartRoutine(a->Follow());
    Step(2);
    EXPECT_THAT(Calls(), ElementsAre("a tick"));
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("Witness"))));
}

TEST_F(LifecycleTest, ListenersMayChangeTheListAndEndWithTheirOwners) {
    const auto a = Spawn<Witness>("a");
    const auto b = Spawn<Witness>("b");
    Event<std::string> event;
    // Declared first and captured by reference, because the listener needs an id that exists only
    // once Listen has returned.
    ListenerId first{};
    first = event.Listen(a, [&](const std::string& word) {
        // The listener removes itself and goes on running, so its captures must outlive the
        // removal. It also drops b's tick before its turn and adds a listener that first hears the
        // second event.
        event.Remove(first);
        event.Remove(b, &Witness::Tick);
        event.Listen(a, &Witness::Note);
        a->Note("heard " + word);
    });
    event.Listen(b, &Witness::Tick);
    event.Listen(b, &Witness::Note);
    event("one");
    b->object->Destroy();
    Step();
    event("two");
    EXPECT_THAT(Calls(), ElementsAre("a heard one", "b one", "a two"));
}

TEST_F(LifecycleTest, RepeatedCallsKeepTheirRateAndLongFramesAreCapped) {
    const auto a = Spawn<Witness>("a");
    framesPerSecond = 15;
    a->InvokeRepeating("Tick", 1, 0.25f);
    Wait(11);
    // The first call is at 1 s and then one each quarter second: 10 / 0.25 + 1 = 41. A frame lasts
    // 1/15 s, so restarting the interval at each late call would stretch it to 4 frames and give
    // 38.
    EXPECT_THAT(Calls(), SizeIs(41));
    a->CancelInvoke("Tick");
    engine->Frame(30);
    Wait(1);
    // The 30 s frame counts for 0.1 s, so 11 + 0.1 + 1 makes 12.1.
    EXPECT_NEAR(Time::Now(), 12.1, 1e-6);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPlaceUnderAMirroredParent) {
    const auto parent = SceneObject::Create("parent");
    parent->SetLocalPosition({100, 0});
    parent->SetLocalScale({-2, 2});
    parent->SetLocalRotation(90);
    const auto child = SceneObject::Create("child");
    child->SetLocalPosition({100, 50});
    child->SetLocalRotation(30);
    const Affine before = child->LocalToWorld();

    child->SetParent(parent);
    // A point off the child's origin is compared, so a change in turn, size or mirroring would
    // show as well as a shift.
    EXPECT_LT(glm::distance(child->TransformPoint({3, 4}), before.Point({3, 4})), 1e-3f);
    parent->MoveBy({5, 0});
    EXPECT_NEAR(child->Position().x, 105, 1e-3f);
    // The parent is already above the child, so this would close a circle; it is refused with one
    // error.
    parent->SetParent(child);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}
