/*
 * Starts and stops the engine around each test on temporary folders, and looks up objects by name
 * through the whole scene tree.
 */
#include "support/EngineTest.h"

#include "playtest/harness/BuildPaths.h"

namespace {

// Depth first: a match deep under an earlier root wins over a later root of the same name.
Ref<SceneObject> FindAmong(const Transform::ObjectList& objects, std::string_view name) {
    for (const auto& object : objects) {
        if (object->Name() == name) return object.get();
        if (const auto found = FindAmong(object->OwnedChildren(), name)) return found;
    }
    return {};
}

}  // namespace

EngineTest::EngineTest() {
    Restart();
}

EngineTest::~EngineTest() {
    // Stopped before the check, so errors logged while shutting down count too.
    Stop();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors were logged";
}

void EngineTest::Restart(uint64_t seed) {
    Start({.contentFolders = {contentFolder.Path(), BuildPaths::BakedContent()},
           .dataDir = dataFolder.Path(),
           .seed = seed});
}

void EngineTest::LoadScene(std::string_view yaml) {
    WriteContent("Test.scene.yaml", yaml);
    OpenScene("Test");
}

Ref<SceneObject> EngineTest::Find(std::string_view name) {
    return FindAmong(World::Roots(), name);
}
