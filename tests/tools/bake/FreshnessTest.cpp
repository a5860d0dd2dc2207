/*
 * Runs the bake program repeatedly over small source trees and checks which outputs a run makes
 * anew, leaves alone or removes. A test writes sources and bakes once for a baseline, then changes
 * something and bakes again, so the list from Bake() shows what that later run made. Sources and
 * baked files stay in place between runs, which is why the order of the steps matters.
 */
#include <filesystem>

#include "playtest/harness/BuildPaths.h"
#include "tools/bake/BakeTest.h"

namespace fs = std::filesystem;
using namespace testing;

using Freshness = BakeTest;

constexpr const char* DOT = "<g id='dot'><circle r='9'/></g>";

TEST_F(Freshness, DependsOnContentNotOnTimesOrPlaces) {
    Write("a.svg", Svg(DOT));
    Write("texts/b.csv", "1,2");
    EXPECT_THAT(Bake(), ElementsAre("a.0.png", "a.atlas.yaml", "texts/b.csv"));
    EXPECT_EQ(Baked("index.txt"),
              "a.0.png\na.atlas.yaml\nfonts/NanumSquareRoundB.ttf\nfonts/NanumSquareRoundR.ttf\ntexts/b.csv\n");

    // The same text is written again, so only the file's time can differ. The csv does change, but
    // keeps its length of three characters.
    Write("a.svg", Svg(DOT));
    Write("texts/b.csv", "1,3");
    EXPECT_THAT(Bake(), ElementsAre("texts/b.csv"));
    EXPECT_EQ(Baked("texts/b.csv"), "1,3");

    fs::remove(BakedPath("a.0.png"));
    EXPECT_THAT(Bake(), Contains("a.0.png"));

    const TemporaryFolder elsewhere;
    fs::copy(SourcePath(".."), elsewhere.Path(), fs::copy_options::recursive);
    const Outcome copy = Shell("cd '" + elsewhere.Path() + "' && '" + BuildPaths::BakeProgram() + "' --output baked");
    EXPECT_TRUE(copy.isGood);
    EXPECT_EQ(copy.output, "");
}

TEST_F(Freshness, FollowsBorrowedShapes) {
    Write("common/paint.defs.svg", Svg("<linearGradient id='p'><stop stop-color='red'/></linearGradient>"));
    Write("common/shapes.defs.svg", Svg("<defs><circle id='dot' r='9' fill='url(paint.defs.svg#p)'/></defs>"));
    // This href starts at the source root, the one in shapes.defs.svg at its own folder. Nothing
    // here names paint.defs.svg, so a new colour has to be followed through two files.
    Write("stage/a.svg", Svg("<g id='dot'><use href='common/shapes.defs.svg#dot'/></g>"));
    Write("stage/b.svg", Svg(DOT));
    Bake();
    const std::string red = Baked("stage/a.0.png");

    Write("common/paint.defs.svg", Svg("<linearGradient id='p'><stop stop-color='blue'/></linearGradient>"));
    EXPECT_THAT(Bake(), ElementsAre("stage/a.0.png", "stage/a.atlas.yaml"));
    EXPECT_NE(Baked("stage/a.0.png"), red);
}

TEST_F(Freshness, RemovesWhatIsNoLongerMade) {
    Write("old/a.txt", "a");
    // The readable cover gets a second page, b.1.png, which must vanish along with it.
    Write("b.svg", Svg(DOT + std::string("<g id='cover' data-readable='true'><circle r='9'/></g>")));
    EXPECT_THAT(Bake(), Contains("b.1.png"));

    fs::remove_all(SourcePath("old"));
    Write("b.svg", Svg(DOT));
    Bake();
    EXPECT_FALSE(fs::exists(BakedPath("old")));
    EXPECT_FALSE(fs::exists(BakedPath("b.1.png")));
    EXPECT_THAT(Baked("index.txt"), AllOf(Not(HasSubstr("old/")), Not(HasSubstr("b.1.png"))));
}

TEST_F(Freshness, EveryFaultIsReportedUntilItIsMended) {
    Write("a.svg", Svg(DOT));
    Bake();
    Write("a.svg", Svg("<g id='dot'/>"));
    Write("b.bmp", "");
    Write("c.txt", "fine");
    // The sources are the same in the second run, so a faulty file must not count as done after
    // the first.
    for (int run = 0; run < 2; ++run) {
        const Outcome outcome = TryBake();
        EXPECT_FALSE(outcome.isGood);
        EXPECT_THAT(outcome.output, AllOf(HasSubstr("a.svg:2: "), HasSubstr("b.bmp: ")));
    }
    EXPECT_EQ(Baked("c.txt"), "fine");
}
