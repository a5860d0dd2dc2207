/*
 * Writes the sources of a made-up animal into a temporary folder, runs the real baker on them as a
 * separate process, and loads the result into a view. The constructor writes the drawing, the rig
 * and the shared moves; a test adds only its own skeleton file. Many tests rely on the exact
 * numbers here, so a changed coordinate shifts their expected positions.
 */
#include "engine/skeleton/SkeletonTest.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/Content.h"
#include "playtest/harness/BuildPaths.h"

SkeletonTest::SkeletonTest() {
    sources.Write("animal.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -200 400 200">
  <g id="body" data-frame="-20 -120 40 40"><rect x="-20" y="-120" width="40" height="40" fill="#f00"/></g>
  <g id="tail" data-frame="-120 -105 100 10"><rect x="-120" y="-105" width="100" height="10" fill="#0f0"/></g>
  <g id="hat-tall" data-frame="-5 -200 10 80"><rect x="-5" y="-200" width="10" height="80" fill="#00f"/></g>
</svg>)");
    sources.Write("animal.rig.yaml", R"(
size: 200
include: [shared]
tune: {tail2: 2}
bones:
  body: {at: [0, -100]}
  tail1: {parent: body, at: [-20, -100]}
  tail2: {parent: tail1, at: [-70, -100]}
  thigh: {parent: body, at: [0, -80]}
  shin: {parent: thigh, at: [10, -40]}
  heel: {parent: shin, at: [0, 0]}
  foot: {at: [0, 0]}
reach:
  - {bones: [thigh, shin], target: foot}
parts:
  tail: [tail1, tail2]
  body: body
  hat-*: body
slots:
  hat: [none, tall]
)");
    // Its size is half the rig's, so that tests notice when distances are not scaled. The rig has
    // no wing; `optional` lets `slide` name one without failing the bake.
    sources.Write("shared.moves.yaml", R"(
size: 100
optional: [wing*]
moves:
  rest: {length: 1}
  slide: {length: 1, body: {x: [0, 50 linear]}, wing*: {rotate: 9}, events: {0: go, 0.5: half, 1: stop}}
  lift: {length: 0.5, tail2: {y: -5}}
)");
}

std::string SkeletonTest::Bake(std::string_view yaml) {
    sources.Write("test.skeleton.yaml", yaml);
    // The log goes into the content folder so that Content can read it back, and it takes both
    // output streams. The quotes keep paths with spaces whole for the shell.
    const int status = std::system(fmt::format("'{0}' --content '{1}' --output '{2}' >'{2}/log' 2>&1",
                                               BuildPaths::BakeProgram(), sources.Path(), contentFolder.Path())
                                       .c_str());
    return status == 0 ? "" : "failed: " + Content::Read("log");
}

Ref<SkeletonView> SkeletonTest::Actor(const std::string& yaml) {
    EXPECT_EQ(Bake("rig: animal\n" + yaml), "");
    const Ref<SkeletonView> view = Spawn<SkeletonView>("actor");
    view->SetSkeleton(Assets::Load<SkeletonData>("test"));
    return view;
}
