/*
 * Opens every scene and loads every listed content file, so that a mistake in the data fails here
 * rather than in play. Content::List supplies the files by suffix, NamesOf turns them into asset
 * names, and the typed loaders or the registered data object types then try them. Templates,
 * materials, atlases and skeletons report through the log, data files through a returned fault
 * text, and packaged paths through a plain yes or no.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/SkeletonData.h"
#include "playtest/fixture/GameTest.h"

namespace {

/// The asset names of all files of one kind.
std::vector<std::string> NamesOf(std::string_view suffix) {
    std::vector<std::string> names = Content::List(suffix);
    // Cuts by length alone, which works because the names were listed by that same suffix.
    for (std::string& name : names) name.resize(name.size() - suffix.size());
    return names;
}

/// A mistake is logged with its file and line, which fails the test, and the other files still get their turn.
template <class T>
void LoadAll(std::string_view suffix) {
    const std::vector<std::string> names = NamesOf(suffix);
    // Without this, a misspelt suffix would leave the loop nothing to do and the test would pass.
    EXPECT_THAT(names, Not(IsEmpty())) << suffix;
    for (const std::string& name : names) Guarded([&] { Assets::Load<T>(name); });
}

/// Why no type of the name that the file gives can load it; empty if one can.
std::string FaultOfDataFile(const std::string& file, const std::string& name) {
    const ContentNode content = Content::ReadYaml(file);
    // This text stays if the file has no entries or if no type answers to its first key.
    std::string fault = "it names no data object";
    for (const DataObjectType& type : DataObjectType::All()) {
        // Only the first key decides the type, so a type with another name is not tried and cannot
        // replace a useful fault.
        if (content.Entries().empty() || !type.describe().IsCalled(content.Entries().front().Key())) continue;
        try {
            type.load(name);
            return "";
        } catch (const ContentError& error) {
            // Several types may answer to one name; the last failure is reported, and only if none
            // of them loads.
            fault = error.what();
        }
    }
    return fault;
}

template <class T>
bool Loads(const ContentNode& name) {
    try {
        return !!Assets::Load<T>(name);
    } catch (const ContentError&) {
        return false;
    }
}

using ContentTest = GameTest;

TEST_F(ContentTest, EverySceneOpensAndRunsByItself) {
    const std::vector<std::string> scenes = Scenes::Names();
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        // A scene is opened by its name, so a name listed twice would be ambiguous.
        EXPECT_EQ(std::count(scenes.begin(), scenes.end(), scene), 1);
        Restart();
        OpenScene(scene);
        EXPECT_EQ(Scenes::Current(), scene);
        Wait(1);
        // Errors are taken in each round, so they are reported under the scene that logged them.
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST_F(ContentTest, EveryTemplateMaterialAtlasAndSkeletonLoads) {
    LoadAll<ObjectTemplate>(".template.yaml");
    LoadAll<Material>(".material.yaml");
    LoadAll<Atlas>(".atlas.yaml");
    LoadAll<SkeletonData>(".skeleton");
}

TEST_F(ContentTest, EveryDataFileAndSoundTableLoads) {
    for (const std::string& name : NamesOf(".data.yaml")) {
        EXPECT_EQ(FaultOfDataFile(name + ".data.yaml", name), "") << name;
    }
    for (const std::string& name : NamesOf(".sounds.yaml")) {
        // A sound table keeps ".sounds" in its asset name: "x.sounds.yaml" loads as "x.sounds",
        // while "x.data.yaml" loads as "x".
        EXPECT_EQ(FaultOfDataFile(name + ".sounds.yaml", name + ".sounds"), "") << name;
    }
}

TEST_F(ContentTest, EveryPackagedPathLeadsToAnAsset) {
    for (const std::string& file : Content::List(".resources.yaml")) {
        const ContentNode list = Content::ReadYaml(file);
        for (const ContentNode& name : list.Entries()) {
            EXPECT_TRUE(Resources::IsListed(name.Key()));
            // The list does not say what kind an asset is, so the types are tried in turn until
            // one loads.
            EXPECT_TRUE(Loads<Sprite>(name) || Loads<AudioClip>(name) || Loads<ObjectTemplate>(name) ||
                        Loads<Material>(name) || Loads<Atlas>(name) || Loads<SkeletonData>(name) ||
                        Loads<TextAsset>(name))
                << file << ": " << name.Key();
        }
    }
}

}  // namespace
