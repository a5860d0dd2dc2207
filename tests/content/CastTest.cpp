#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/EngineTest.h"

namespace {

constexpr const char* DINOSAURS[] = {"carnotaurus",     "microraptor",  "compsognathus", "elasmosaurus", "mussaurus",
                                     "therizinosaurus", "velociraptor", "corythosaurus", "gallimimus",   "stegoceras"};
/// The rigs that scenes play by their moves' names: the friends, and the hatchling beside Mussaurus.
constexpr const char* OTHERS[] = {"ottu/ottu",   "tubalo/tubalo", "drisk/drisk", "siffa/siffa",
                                  "wenna/wenna", "bumo/bumo",     "pelko/pelko", "mussaurus/baby"};
/// Every character can do these, under these names.
constexpr const char* MOVES[] = {"idle", "walk", "run",  "happy", "cheer", "sad",  "angry",
                                 "eat",  "hurt", "roar", "talk",  "wave",  "dance"};
constexpr const char* EYES[] = {"open", "closed", "happy", "sad", "dizzy"};
constexpr const char* MOUTHS[] = {"closed", "smile", "open"};

std::vector<std::string> VariantsOf(const Rig& rig, std::string_view slot) {
    std::vector<std::string> names;
    if (const int index = IndexOfName(rig.slots, slot); index >= 0) {
        for (const RigVariant& variant : rig.slots[index].variants) names.push_back(variant.name);
    }
    return names;
}

std::vector<std::string> AnimationsOf(const SkeletonData& skeleton) {
    std::vector<std::string> names;
    for (const Animation& animation : skeleton.Animations()) names.push_back(animation.name);
    return names;
}

using CastTest = EngineTest;

TEST_F(CastTest, EveryCharacterHasTheSharedMovesAndFaces) {
    std::vector<std::string> rigs;
    for (const char* dinosaur : DINOSAURS) rigs.push_back(fmt::format("cast/{0}/{0}.rig", dinosaur));
    for (const char* other : OTHERS) rigs.push_back(fmt::format("cast/{}.rig", other));

    for (const std::string& rig : rigs) {
        SCOPED_TRACE(rig);
        const auto skeleton = SkeletonData::Load(rig);
        const std::vector<std::string> moves = AnimationsOf(*skeleton);
        for (const char* move : MOVES) EXPECT_THAT(moves, Contains(move));
        for (const char* eye : EYES) EXPECT_THAT(VariantsOf(skeleton->GetRig(), "eye"), Contains(eye));
        for (const char* mouth : MOUTHS) EXPECT_THAT(VariantsOf(skeleton->GetRig(), "mouth"), Contains(mouth));
    }
}

// The carousel plays "1" at rest and one of "2" to "4" with call 1 to 3 at a touch; the ending card plays Ottu's
// "1" to "4" in turn.
TEST_F(CastTest, TheNumberedAnimationsAndCallsThatScenesPlayAreThere) {
    for (const char* dinosaur : DINOSAURS) {
        SCOPED_TRACE(dinosaur);
        const auto carousel = SkeletonData::Load(fmt::format("cast/{}/carousel", dinosaur));
        EXPECT_THAT(AnimationsOf(*carousel), ElementsAre("1", "2", "3", "4"));
        for (int call = 1; call <= 3; ++call) {
            const auto clip = Assets::Load<AudioClip>(fmt::format("cast/{}/voice#call{}", dinosaur, call));
            // It sounds together with its animation, and should be over when the dinosaur is at rest again.
            EXPECT_LE(clip->Length(), carousel->FindAnimation(std::to_string(call + 1))->duration);
        }
        EXPECT_GT(Assets::Load<AudioClip>(fmt::format("cast/{}/voice#theme", dinosaur))->Length(), 16);
    }
    EXPECT_THAT(AnimationsOf(*SkeletonData::Load("cast/ottu/ending")), ElementsAre("1", "2", "3", "4"));
}

}  // namespace
