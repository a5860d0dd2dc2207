#pragma once

#include <vector>

#include "engine/skeleton/BakedSkeleton.h"
#include "tools/bake/Job.h"
#include "tools/bake/Source.h"

/// Reads `X.skeleton.yaml`, or `X.rig.yaml` as a skeleton that has an animation for each move.
BakedSkeleton CompileSkeleton(const Source& source);

/// Bakes `X.skeleton.yaml` to `X.skeleton` and `X.rig.yaml` to `X.rig`.
std::vector<Job> PlanSkeleton(const Source& source);
