#include "support/EngineTest.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/Scenes.h"

namespace {

Ref<SceneObject> FindAmong(const Transform::ObjectList& objects, std::string_view name) {
    for (const auto& object : objects) {
        if (object->Name() == name) return object.get();
        if (const auto found = FindAmong(object->OwnedChildren(), name)) return found;
    }
    return {};
}

}  // namespace

EngineTest::EngineTest() {
    Log::SetLevel(LogLevel::Off);
    Trace::SetListener([this](std::string_view kind, std::string_view detail) { trace.emplace_back(kind, detail); });
    Restart();
}

EngineTest::~EngineTest() {
    engine.reset();
    Trace::SetListener(nullptr);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors were logged";
}

void EngineTest::Restart(uint64_t seed) {
    engine.reset();
    engine = std::make_unique<Engine>(EngineOptions{
        .contentFolders = {contentFolder.Path(), BAKED_CONTENT_DIR}, .dataDir = dataFolder.Path(), .seed = seed});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine->AwaitBackgroundWork();
        engine->Frame(1 / framesPerSecond);
    }
}

void EngineTest::Wait(double seconds) {
    Step(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

void EngineTest::OpenScene(const std::string& name) {
    Scenes::Load(name);
    Step();
}

void EngineTest::LoadScene(std::string_view yaml) {
    WriteContent("Test.scene.yaml", yaml);
    OpenScene("Test");
}

Ref<SceneObject> EngineTest::Find(std::string_view name) {
    return FindAmong(World::Roots(), name);
}

std::vector<std::string> EngineTest::Traced(std::string_view kind) const {
    std::vector<std::string> details;
    for (const auto& line : trace) {
        if (line.first == kind) details.push_back(line.second);
    }
    return details;
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::vector<std::string> errors = Traced("error");
    std::erase_if(trace, [](const auto& line) { return line.first == "error"; });
    return errors;
}
