#pragma once

#include <vector>

#include "tools/bake/Job.h"
#include "tools/bake/Source.h"

/// Bakes "X.sounds.yaml" into its clips and the data object that lists them.
std::vector<Job> PlanSoundTable(const Source& source);

/// Bakes "X.clips.yaml" into its clips.
std::vector<Job> PlanClips(const Source& source);

/// A recording is baked with its table. This only rejects one that replaces no line.
std::vector<Job> PlanRecording(const Source& source);
