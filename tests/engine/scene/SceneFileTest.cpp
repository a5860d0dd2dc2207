/*
 * Loads scenes and templates from YAML text and checks the objects, references and error messages
 * that come of it. The classes at the top supply fields of many kinds, such as enums, records,
 * events, assets and templates, each made known to the loader by the macro at its end. The fixture
 * writes the content files, with a gate template that uses nearly all those kinds, and the tests
 * override, copy or break it. The last tests hold scene changes back and call methods by name.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace park {

// Declared early because the gate holds a reference to it before it is defined.
class Keeper;

// The values have gaps and a negative one, so a name's place in the list cannot serve as its
// value.
enum class Side { None = -1, Left, Right, Far = 100 };

struct Knock {
    float loudness = 0;
    Ref<SceneObject> at;
    RECORD(Knock, loudness, at)
};

struct Tuning {
    int count = 0;
    DATA_OBJECT(Tuning, count)
};

class Fence : public Component {
public:
    Color color;
    COMPONENT(Fence, color)
};

class Gate : public Fence {
public:
    Event<int> onOpen;
    Ref<Transform> door;
    Ref<Keeper> keeper;
    Side side = Side::Left;
    std::vector<Knock> knocks;
    Asset<Tuning> tuning;
    Template<Fence> spare;

    // Lists just the class's own fields; color comes from the base class and can be set under Gate
    // all the same.
    COMPONENT(Gate, onOpen, door, keeper, side, knocks, tuning, spare)
};

class Keeper : public Component {
public:
    std::vector<int> heard;

private:
    // Private, yet events and messages reach it by name because the macro lists it.
    void Hear(int number) { heard.push_back(number); }
    Routine HearLater(int number) {
        co_await Seconds(1);
        Hear(number);
    }

    COMPONENT(Keeper, Hear, HearLater)
};

}  // namespace park

using namespace park;

class SceneFileTest : public EngineTest {
protected:
    SceneFileTest() {
        WriteContent("park/tuning.data.yaml", "Tuning: {count: 7}");
        WriteContent("park/plank.template.yaml", "Fence: {color: '#ff0000'}");
        // Contains itself as a child, so loading must notice the circle instead of going on for
        // ever.
        WriteContent("park/loop.template.yaml", "children: [{use: loop}]");
        // Plain names such as tuning and plank find the files beside this template. The first
        // onOpen entry passes on the event's number, the second always passes 9 to a routine, and
        // the third switches the door off.
        WriteContent("park/gate.template.yaml", R"(
position: [1, 2]
Gate:
  color: "#00ff00"
  door: ./door
  keeper: keeper
  side: None
  knocks: [{loudness: 2, at: door}]
  tuning: tuning
  spare: plank
  onOpen: [{on: keeper, call: Hear}, {on: keeper, call: HearLater, with: 9}, {on: door, call: SetActive, with: false}]
children:
  - {name: door, position: [10, 0]}
  - {name: keeper, Keeper: }
)");
    }
};

TEST_F(SceneFileTest, TemplatesAreFilledAndOverridden) {
    LoadScene(R"(
- use: park/gate
  Gate: {side: Far}
  children: [{name: door, scale: 2}, {name: sign}]
)");
    const auto gate = Find<Gate>("gate");
    ASSERT_TRUE(gate);
    // The override touches side alone, so the template's green color stays.
    EXPECT_EQ(gate->side, Side::Far);
    EXPECT_EQ(gate->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(gate->tuning->count, 7);
    // The template's place (1, 2) plus the door's own (10, 0).
    EXPECT_EQ(gate->door->Position(), Vec2(11, 2));
    EXPECT_EQ(gate->door->LocalScale(), Vec2(2));
    // An entry with a known child's name changes that child, and a new name adds one: door, keeper
    // and sign.
    EXPECT_EQ(gate->object->ChildCount(), 3);
    EXPECT_EQ(Instantiate(gate->spare)->color, (Color{1, 0, 0, 1}));
}

TEST_F(SceneFileTest, ACopyRefersToItselfAndKeepsOutsideReferences) {
    LoadScene(R"(
- {name: outside}
- {use: park/gate, Gate: {knocks: [{at: door}, {at: /outside}]}}
)");
    const auto original = Find<Gate>("gate");
    const auto copy = Instantiate(original, {}, Vec2(100, 0));
    EXPECT_EQ(copy->door->Position(), Vec2(110, 0));
    // A reference inside the copied tree must point to the copy's own door, while one to an
    // outside object stays as it was.
    EXPECT_EQ(copy->knocks[0].at, copy->object->Find("door"));
    EXPECT_EQ(copy->knocks[1].at, Find("outside"));

    copy->onOpen(4);
    Wait(1);
    // The 4 is heard at once and the 9 a second later. The original's keeper must hear nothing, so
    // the copy's listeners have to point into the copy too.
    EXPECT_THAT(copy->keeper->heard, ElementsAre(4, 9));
    EXPECT_FALSE(copy->door->AsObject()->IsActive());
    EXPECT_THAT(original->keeper->heard, IsEmpty());
}

TEST_F(SceneFileTest, MistakesNameFileLineAndWhatWasExpected) {
    const std::pair<std::string, std::string> CASES[] = {
        {"Gaet: {}", "unknown component 'Gaet'"},
        {"Gate: {colour: 1}", "no field 'colour'; expected one of enabled, color"},
        {"Gate: {side: Up}", "one of None, Left, Right"},
        {"Gate: {door: ./nothing}", "no object './nothing'"},
        {"Gate: {keeper: .}", "with a park.Keeper"},
        {"Gate: {tuning: park/missing}", "no content file"},
        {"Gate: {onOpen: {call: Shout}}", "lists a method 'Shout'"},
        {"Gate: {onOpen: {call: SetActive}}", "expected 'with'"},
        {"position: [1, x]", "expected a number"},
        {"use: park/nothing", "no template"},
        {"name: again", "given twice"},
        {"scale: ]", "illegal"},
    };
    for (const auto& [line, problem] : CASES) {
        LoadScene("- name: thing\n  " + line);
        // One mistake must give exactly one error, with no further ones following from it.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("Test.scene.yaml:2: "), HasSubstr(problem))));
    }
    LoadScene("- use: park/loop");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("uses itself")));
}

TEST_F(SceneFileTest, AHeldSceneWaitsAndOnlyKeptObjectsSurviveIt) {
    WriteContent("deep/Park.scene.yaml", "- use: park/gate");
    const auto kept = SceneObject::Create("kept");
    const auto lost = SceneObject::Create("lost");
    kept->KeepAcrossScenes();

    // The next request replaces this one before it is shown, so it counts as failed.
    const auto abandoned = Scenes::Load("Park");
    const auto load = Scenes::Load("Park");
    load->AllowActivation(false);
    Step(5);
    EXPECT_TRUE(abandoned->HasFailed());
    // A load held back stops at 0.9, and the old scene's objects remain until it is allowed.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(lost);

    load->AllowActivation(true);
    Step();
    EXPECT_TRUE(load->IsDone() && kept && !lost && Find("gate"));

    // A weak pointer does not keep the asset alive, so it shows whether anything else still does
    // after the empty scene has come.
    const std::weak_ptr<Tuning> tuning = Find<Gate>("gate")->tuning;
    LoadScene("[]");
    EXPECT_TRUE(tuning.expired()) << "a scene's assets go with it";
}

TEST_F(SceneFileTest, AnAllowedSceneWaitsForWhatHoldsItBackButNotForever) {
    WriteContent("deep/Park.scene.yaml", "- use: park/gate");
    bool isBusy = true;
    // The condition is asked again while a scene waits, so changing the variable later is enough
    // to let it through.
    Scenes::Get().HoldActivationWhile([&] { return isBusy; });
    const auto first = Scenes::Load("Park");
    Step();
    EXPECT_TRUE(first->IsDone()) << "the first scene has nothing before it to show";

    const auto freed = Scenes::Load("Park");
    Wait(Scenes::HOLD_LIMIT / 2);
    EXPECT_FALSE(freed->IsDone());
    isBusy = false;
    Step();
    EXPECT_TRUE(freed->IsDone());

    isBusy = true;
    const auto stuck = Scenes::Load("Park");
    // The limit counts from this load's own start, so the time the previous one waited does not
    // shorten it. The next wait ends 0.1 s past the limit, and the scene comes although the
    // condition still holds.
    Wait(Scenes::HOLD_LIMIT - 0.5);
    EXPECT_FALSE(stuck->IsDone());
    Wait(0.6);
    EXPECT_TRUE(stuck->IsDone());
}

TEST_F(SceneFileTest, MessagesAndRepeatedCallsFindMethodsByName) {
    const auto keeper = Spawn<Keeper>();
    keeper->object->SendMessage("Hear", 3);
    keeper->object->SendMessage("Hear", "a text is not a number");
    // An argument of the wrong type counts as finding no receiver: the method is not called and a
    // warning is logged.
    EXPECT_THAT(keeper->heard, ElementsAre(3));
    EXPECT_THAT(Traced("warning"), ElementsAre(HasSubstr("no receiver")));
}
