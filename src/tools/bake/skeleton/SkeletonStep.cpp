/*
 * Compiles a skeleton or rig YAML file into a rig with sampled animations and wraps the result in
 * one bake job. Both kinds of file pass through a RigReader first, and the rig it finishes is what
 * a MoveLibrary then builds moves against. A rig file gets an animation for each of its moves,
 * while a skeleton file names its animations itself and may borrow a rig file, which is read
 * before its own additions.
 */
#include "tools/bake/skeleton/SkeletonStep.h"

#include <fmt/format.h>

#include "tools/bake/skeleton/MoveLibrary.h"
#include "tools/bake/skeleton/Names.h"
#include "tools/bake/skeleton/RigReader.h"

namespace {

constexpr const char* RIG_SUFFIX = ".rig.yaml";

// Negates y in both the offset and the scale, while `flip` turns x only: scale 2, offset [3, 4]
// and flip give the offset (3, -4) and the scale (-2, -2).
Affine ReadPlacement(const SourceNode& file) {
    const float scale = file["scale"].Positive(1);
    const Vec2 offset = file["offset"] ? ReadPoint(file["offset"]) : Vec2();
    return Affine::From({offset.x, -offset.y}, 0, {file["flip"].Flag() ? -scale : scale, -scale});
}

void AddRigFile(const SourceNode& file, RigReader& reader) {
    // Placement keys are absent here: a rig borrowed by a skeleton is placed by the skeleton file.
    file.AllowKeys({"drawing", "size", "include", "lacks", "tune", "bones", "reach", "parts", "slots", "moves"});
    if (!file["drawing"]) reader.SetDrawing(file, file.File().Without(RIG_SUFFIX));
    reader.Add(file);
}

BakedSkeleton CompileRigFile(const SourceNode& file) {
    const Affine toObject = ReadPlacement(file);
    RigReader reader(toObject);
    AddRigFile(file, reader);
    BakedSkeleton baked{reader.Finish()};

    MoveLibrary moves(baked.rig, file.File().path);
    moves.AddFile(file);
    for (const std::string& name : moves.Names()) baked.animations.push_back(moves.Build(name).Sample(name, toObject));
    return baked;
}

BakedSkeleton CompileSkeletonFile(const SourceNode& file) {
    file.AllowKeys({"rig", "drawing", "scale", "flip", "offset", "mix", "hide", "animations", "size", "include",
                    "lacks", "tune", "bones", "reach", "parts", "slots", "moves"});
    std::optional<SourceNode> rigFile;
    if (file["rig"]) rigFile.emplace(SourceNode::Parse(FindSource(file["rig"], file["rig"].Text(), RIG_SUFFIX)));

    const Affine toObject = ReadPlacement(file);
    RigReader reader(toObject);
    if (rigFile) AddRigFile(*rigFile, reader);
    reader.Add(file);
    // Hiding waits until the parts of both files have been added, so that a pattern can match
    // either.
    for (const SourceNode& pattern : file["hide"].Items()) reader.Hide(pattern);
    BakedSkeleton baked{reader.Finish()};
    baked.mix = file["mix"].Number(baked.mix);

    MoveLibrary moves(baked.rig, file.File().path);
    if (rigFile) moves.AddFile(*rigFile);
    moves.AddFile(file);
    moves.AddOwn(file.Required("animations"));
    // A move that no animation plays is still checked.
    for (const auto& [name, node] : file["moves"].Entries()) moves.Build(name.Text());
    for (const auto& [name, node] : file["animations"].Entries()) {
        baked.animations.push_back(moves.Build(name.Text()).Sample(name.Text(), toObject));
    }
    return baked;
}

std::string Summary(const BakedSkeleton& baked) {
    std::string summary;
    for (const Animation& animation : baked.animations) {
        summary += fmt::format("{}: {:.2f} s", animation.name, animation.duration);
        for (const AnimationEvent& event : animation.events)
            summary += fmt::format(", {} at {:.2f}", event.name, event.time);
        summary += '\n';
    }
    return summary;
}

}  // namespace

BakedSkeleton CompileSkeleton(const Source& source) {
    const SourceNode file = SourceNode::Parse(source);
    return source.path.ends_with(RIG_SUFFIX) ? CompileRigFile(file) : CompileSkeletonFile(file);
}

std::vector<Job> PlanSkeleton(const Source& source) {
    // Compiling takes a few milliseconds, which is less than keeping track of all the files that it reads.
    const BakedSkeleton baked = CompileSkeleton(source);
    // The baked bytes also describe the job, and the closure holds its own copy of the product
    // because this local is gone by the time the job runs.
    const Product product{{{source.Without(".yaml"), baked.ToBytes()}}, Summary(baked)};
    return {{product.files[0].path, product.files[0].bytes, [product] { return product; }}};
}
