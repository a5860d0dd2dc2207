/*
 * Reads a baked skeleton and prepares one picture for each part of its rig: the sprite, the mesh
 * and the texture coordinates.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/core/Content.h"

namespace {

SkeletonData::Picture LoadPicture(const Rig& rig, const RigPart& part) {
    const Asset<Sprite> sprite = Assets::Load<Sprite>(part.sprite);
    // Flips y, as drawings run downwards: with the pivot at (40, 60), the sprite's point (5, 10)
    // is (45, 50) in the drawing.
    const Affine toDrawing = Affine::From(sprite->PivotInDrawing(), 0, {1, -1});
    const Affine toSprite = toDrawing.Inverse();
    SkeletonData::Picture picture{sprite, PartMesh(rig, part, toDrawing.Bounds(sprite->TrimmedBounds()))};
    for (const PartMesh::Point& point : picture.mesh.Points()) {
        picture.uvs.push_back(sprite->UvAt(toSprite.Point(point.inDrawing)));
    }
    return picture;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& name) {
    auto data = std::make_shared<SkeletonData>();
    // "hero" reads `hero.skeleton`; "hero.rig" is read as it stands.
    const bool hasKind = name.ends_with(".rig") || name.ends_with(".skeleton");
    data->_name = name;
    data->_baked = BakedSkeleton::FromBytes(Content::Read(hasKind ? name : name + ".skeleton"));
    // Needs the rig read above. Pictures keep the order of the parts, since `Puppet` uses one
    // index for both.
    for (const RigPart& part : data->GetRig().parts) data->_pictures.push_back(LoadPicture(data->GetRig(), part));
    return data;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const int index = IndexOfName(Animations(), name);
    // Points into this object's own list, so it is valid only while the data lives.
    return index < 0 ? nullptr : &Animations()[index];
}
