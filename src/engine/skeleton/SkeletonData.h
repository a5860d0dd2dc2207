#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/graphics/Sprite.h"
#include "engine/skeleton/BakedSkeleton.h"
#include "engine/skeleton/PartMesh.h"

/// A skeleton file with its pictures, shared by every actor that is made from it.
class SkeletonData {
public:
    /// What it takes to draw one of the rig's parts.
    struct Picture {
        Asset<Sprite> sprite;
        PartMesh mesh;
        std::vector<Vec2> uvs;  ///< One for each of the mesh's points.
    };

    /// "X" is the file `X.skeleton.yaml`. "X.rig" is a bare rig, whose animations are its moves.
    static std::shared_ptr<SkeletonData> Load(const std::string& name);

    const std::string& Name() const { return _name; }
    const Rig& GetRig() const { return _baked.rig; }
    const std::vector<Animation>& Animations() const { return _baked.animations; }
    /// Null when there is none of that name.
    const Animation* FindAnimation(std::string_view name) const;
    /// Seconds of cross-fade.
    float DefaultMix() const { return _baked.mix; }
    /// In the order of the rig's parts.
    const std::vector<Picture>& Pictures() const { return _pictures; }

private:
    std::string _name;
    BakedSkeleton _baked;
    std::vector<Picture> _pictures;
};
