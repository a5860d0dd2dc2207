#pragma once

#include <string>
#include <vector>

#include "tools/bake/Job.h"
#include "tools/bake/Source.h"

/// Bakes "X.svg" into "X.atlas.yaml" and its pages.
std::vector<Job> PlanPicture(const Source& source);

/// A PNG file of the drawing's viewBox on a pale sky, one pixel to the unit, for its author to look at.
std::string PreviewPicture(const Source& source);
