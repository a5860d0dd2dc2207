/*
 * Checks where a single instance comes from and how long it lasts. Lazy goes with its scene when
 * it was placed there, but stays once instance() had to create it. Lasting survives scene loads,
 * and a later duplicate loses its component. Aloof overrides Awake with an empty body, so its test
 * shows that Instance() finds it again without the base's Awake.
 */
#include "foundation/core/PersistentSingleton.h"
#include "foundation/core/Singleton.h"
#include "support/EngineTest.h"

using namespace Tovan;

namespace probes {

class Lazy : public Singleton<Lazy> {
    COMPONENT(Lazy)
};

class Lasting : public PersistentSingleton<Lasting> {
    COMPONENT(Lasting)
};

class Aloof : public PersistentSingleton<Aloof> {
    void Awake() override {}
    COMPONENT(Aloof)
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, OneFromASceneGoesWithItAndACreatedOneStays) {
    LoadScene("- {name: placed, Lazy: {}}");
    EXPECT_EQ(Lazy::instance()->object->Name(), "placed");

    LoadScene("- name: empty");
    const Ref<Lazy> created = Lazy::instance();
    EXPECT_EQ(created->object->Name(), "Lazy");
    LoadScene("- {name: placed, Lazy: {}}");
    EXPECT_EQ(Lazy::instance(), created);
}

TEST_F(SingletonTest, ADuplicateLosesItsComponentAndTheFirstOutlivesTheScene) {
    LoadScene("[{name: first, Lasting: {}}, {name: second, Lasting: {}}]");
    LoadScene("- name: empty");
    EXPECT_EQ(Lasting::Instance()->object->Name(), "first");
    EXPECT_FALSE(Find<Lasting>("second"));

    Lasting::Instance()->object->Destroy();
    // The destroyed object is looked for only after a frame has passed; the next Instance() then
    // creates a fresh one named after its type.
    Step();
    EXPECT_FALSE(Lasting::IsInstanceExist());
    EXPECT_EQ(Lasting::Instance()->object->Name(), "Lasting");
}

TEST_F(SingletonTest, OneThatSkipsItsBaseIsStillRegistered) {
    const Ref<Aloof> first = Aloof::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(Aloof::Instance(), first);
}

}  // namespace probes
