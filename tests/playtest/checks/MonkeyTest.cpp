#include <gmock/gmock.h>

#include "support/Shell.h"

using testing::HasSubstr;

namespace {

ShellResult Monkey(const std::string& arguments) {
    return RunShell("'" PLAYTEST_PROGRAM "' monkey " + arguments);
}

std::string Tail(const std::string& output) {
    constexpr size_t LENGTH = 3000;
    return output.size() > LENGTH ? output.substr(output.size() - LENGTH) : output;
}

void ExpectEachToPass(std::initializer_list<const char*> runs) {
    for (const char* arguments : runs) {
        const ShellResult result = Monkey(arguments);
        EXPECT_EQ(result.status, 0) << arguments << ":\n" << Tail(result.output);
    }
}

TEST(Monkey, LeavesNoDeadEndInShortRunsOverEveryScene) {
    ExpectEachToPass({
        "--minutes 15 --seed 100 --lang en --fps 60",
        "--minutes 15 --seed 200 --lang ko --fps 15",
        "--minutes 15 --seed 300 --lang en --fps 144",
    });
}

TEST(Monkey, ReplaysTheVisitsThatFoundFaults) {
    ExpectEachToPass({
        // The back key opened the pause popup in the frame in which the ending's fade began.
        "--scene Microraptor --seed 122 --fps 60 --lang ko --minutes 0",
        // The carousel counted the ring among the icons and tried to hang the ring on itself.
        "--scene MainScene --seed 1012 --fps 15 --minutes 0",
        // A tap on the middle dinosaur's icon let go of the row's joints, and the row came to rest with no start.
        "--scene MainScene --seed 600007 --fps 144 --lang ko --minutes 0",
        // In a pause the Microraptor's flapping made its pose's tweens anew each frame, on a clock that stood still,
        // until the frames took seconds each.
        "--scene Microraptor --seed 39000194 --fps 90 --lang en --minutes 0",
    });
}

TEST(Monkey, TheSameSeedGivesTheSameTraceByteForByte) {
    const auto trace = [](const std::string& arguments) {
        const ShellResult result = Monkey(arguments + " 2>/dev/null");
        EXPECT_EQ(result.status, 0) << arguments << ":\n" << Tail(result.output);
        return result.output;
    };
    const std::string first = trace("--minutes 5 --seed 7 --fps 30");
    EXPECT_THAT(first, HasSubstr(" scene "));
    EXPECT_EQ(trace("--minutes 5 --seed 7 --fps 30"), first);
    EXPECT_NE(trace("--minutes 5 --seed 8 --fps 30"), first);
}

}  // namespace
