/*
 * Chooses by file suffix how a source becomes jobs, using a table searched from the top. Plain
 * data files are copied as they are, and files that serve only as input to others give no jobs.
 */
#include "tools/bake/Steps.h"

#include "tools/bake/Files.h"
#include "tools/bake/pictures/PictureStep.h"
#include "tools/bake/skeleton/SkeletonStep.h"
#include "tools/bake/sounds/SoundStep.h"

namespace {

constexpr const char* FONT_FOLDER = "/usr/share/fonts/truetype/nanum/";
constexpr const char* FONTS[] = {"NanumSquareRoundB.ttf", "NanumSquareRoundR.ttf"};

std::vector<Job> PlanCopy(const Source& source) {
    // The bytes themselves are the recipe, so any change to the file makes the job stale.
    return {Job::ForFile(source.path, source.Read())};
}

/// For files that only other sources read.
std::vector<Job> PlanNothing(const Source&) {
    return {};
}

// A longer suffix must stand above a shorter one that it ends in: "a.rig.yaml" also ends in
// ".yaml" and would otherwise be copied instead of baked.
struct Step {
    const char* suffix;
    std::vector<Job> (*plan)(const Source&);
};

/// The first suffix that matches wins.
constexpr Step STEPS[] = {
    {".defs.svg", PlanNothing},   {".svg", PlanPicture},       {".sounds.yaml", PlanSoundTable},
    {".clips.yaml", PlanClips},   {".abc", PlanNothing},       {".scm", PlanNothing},
    {".wav", PlanRecording},      {".flac", PlanRecording},    {".ogg", PlanRecording},
    {".md", PlanNothing},         {".rig.yaml", PlanSkeleton}, {".skeleton.yaml", PlanSkeleton},
    {".moves.yaml", PlanNothing}, {".yaml", PlanCopy},         {".csv", PlanCopy},
    {".xml", PlanCopy},           {".html", PlanCopy},         {".json", PlanCopy},
    {".txt", PlanCopy},
};

}  // namespace

std::vector<Job> PlanSource(const Source& source) {
    for (const Step& step : STEPS) {
        if (source.path.ends_with(step.suffix)) return step.plan(source);
    }
    // Letter case counts, so "a.SVG" ends here too.
    throw std::runtime_error("the baker does not know this kind of file");
}

std::vector<Job> PlanFonts() {
    std::vector<Job> jobs;
    for (const std::string font : FONTS) jobs.push_back(Job::ForFile("fonts/" + font, ReadBytes(FONT_FOLDER + font)));
    return jobs;
}
