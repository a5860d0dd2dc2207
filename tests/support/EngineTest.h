#pragma once

#include <gmock/gmock.h>

#include "playtest/harness/Playtest.h"
#include "support/TemporaryFolder.h"

// One by one, because the whole namespace would bring a second `Ref`.
using testing::AllOf, testing::Contains, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
    testing::Not, testing::SizeIs, testing::StartsWith;

/// A test on the real engine with the baked content; `Playtest` gives it the clock, a finger and the trace.
/// Every logged error that the test does not take with `TakeErrors` fails it.
class EngineTest : public testing::Test, public Playtest {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins another with the same content and data folder, as a new process would.
    void Restart(uint64_t seed = 1);

    /// Adds a file to the content, in front of the baked files.
    void WriteContent(const std::string& path, std::string_view text) const { contentFolder.Write(path, text); }
    /// Loads a scene given as YAML and runs its first frame.
    void LoadScene(std::string_view yaml);

    /// A new object with a `T` on it.
    template <class T>
    static Ref<T> Spawn(std::string name = "object", Ref<Transform> parent = {}) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<T>();
    }
    /// The first object of that name, active or not.
    static Ref<SceneObject> Find(std::string_view name);
    template <class T>
    static Ref<T> Find(std::string_view name) {
        return Find(name)->GetComponent<T>();
    }

    TemporaryFolder contentFolder;
    TemporaryFolder dataFolder;
};
