/*
 * Checks that stripping removes only colour tags that work: a closing tag without an opening one,
 * an unknown colour and an unfinished tag stay as text, and Korean letters come through whole.
 */
#include <gtest/gtest.h>

#include "engine/core/ColorTag.h"

namespace {

TEST(ColorTag, AStrippedLineKeepsAllButTheTagsThatATextWouldColourWith) {
    const struct {
        const char* marked;
        const char* plain;
    } cases[] = {
        {"<color=red>Error :</color> no reply", "Error : no reply"},
        {"<color=#12ab34>a<color=#12ab34cc>b</color></color></color>", "ab</color>"},
        {"a</color> <color=bogus>b</color> <color=red", "a</color> <color=bogus>b</color> <color=red"},
        {"두 <color=blue>공룡</color>", "두 공룡"},
    };
    for (const auto& line : cases) EXPECT_EQ(ColorTag::Stripped(line.marked), line.plain) << line.marked;
}

}  // namespace
