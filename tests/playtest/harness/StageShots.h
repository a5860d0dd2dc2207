#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"

class Playtest;

/// Pictures of one stage at its start, middle and end. Where the middle lies is known only at the end, so a few
/// evenly spread pictures are kept until then.
class StageShots {
public:
    /// Takes the first picture. The files are `stem` followed by "-start.png", "-middle.png" and "-end.png".
    StageShots(Playtest& playtest, std::string stem);

    /// After each frame in which the stage can be seen.
    void Update();
    /// When the stage is over. If it is already out of sight, the latest picture stands for its end.
    void Finish(bool isInSight);

private:
    Playtest& _playtest;
    std::string _stem;
    std::vector<Bitmap> _pictures;
    /// In seconds.
    double _interval = 0.5;
    double _nextDue = 0;
};
