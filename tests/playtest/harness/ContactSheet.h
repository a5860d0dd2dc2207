#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "playtest/harness/Playtest.h"

class SkeletonView;
class Text;

/// Photographs skeletons with the real renderer, a cell at a time. The engine has to be running without a scene.
class ContactSheet {
public:
    explicit ContactSheet(Playtest& playtest);

    /// Eight evenly spaced moments of each of those animations, or of all if none is named.
    Bitmap OfAnimations(const std::string& skeleton, std::vector<std::string> animations);
    /// Each skeleton at rest, all at one scale.
    Bitmap OfCast(const std::vector<std::string>& skeletons);

    /// "ottu" for "cast/ottu/ottu.rig".
    static std::string ShortName(const std::string& skeleton);

private:
    /// All that the actor covers at the moments that are photographed, and its origin.
    Rect Extent(const std::string& animation);
    /// `area` of the actor's space at `zoom` pixels to the unit, in the middle of a cell of that width.
    Bitmap Photograph(const Rect& area, float zoom, int width, const std::string& caption);

    Playtest& _playtest;
    PixelRect _screen;
    Ref<SceneObject> _studio;  ///< Scaled so that its units are pixels.
    Ref<SceneObject> _ground;
    Ref<SkeletonView> _actor;
    Ref<Text> _caption;
};
