#pragma once

#include <vector>

#include "tools/bake/Job.h"
#include "tools/bake/Source.h"

/// The jobs that bake `source`, chosen by its suffix. This runs for every source in every build, on any thread, so
/// slow work belongs in the jobs. Throws when the source is bad.
std::vector<Job> PlanSource(const Source& source);

/// The jobs that copy the game's fonts from the system.
std::vector<Job> PlanFonts();
