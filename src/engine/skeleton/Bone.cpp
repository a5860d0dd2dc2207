/*
 * Looks the bone's name up again on each call, so a handle follows the view to another skeleton if
 * that has a bone of the same name. Reads and writes go through `Index`, which checks the handle
 * before the puppet is touched.
 */
#include "engine/skeleton/Bone.h"

#include "engine/skeleton/Puppet.h"
#include "engine/skeleton/SkeletonView.h"

Bone::Bone(Ref<SkeletonView> view, std::string name) : _view(view), _name(std::move(name)) {}

Bone::operator bool() const {
    return _view && _view->Skeleton() && IndexOfName(_view->Skeleton()->GetRig().bones, _name) >= 0;
}

int Bone::Index() const {
    if (!*this) ThrowDeadReference(typeid(Bone*));
    return IndexOfName(_view->Skeleton()->GetRig().bones, _name);
}

Vec2 Bone::Position() const {
    const int index = Index();
    return _view->GetPuppet().CurrentPose().Frame(index).origin;
}

Vec2 Bone::WorldPosition() const {
    return _view->object->TransformPoint(Position());
}

void Bone::SetPosition(Vec2 position) const {
    const int index = Index();
    _view->GetPuppet().Pin(index, position);
}
