/*
 * Writes, reads and deletes named byte files in the data folder, with a restart between, and
 * checks that unsuitable names are refused by each call.
 */
#include <filesystem>

#include "engine/storage/DataFolder.h"
#include "support/EngineTest.h"

using DataFolderTest = EngineTest;

TEST_F(DataFolderTest, KeepsBytesByName) {
    // The length is given because the bytes contain a zero, at which a plain literal would be cut
    // off.
    const std::string bytes("\x89PNG\0\r\n", 7);
    EXPECT_FALSE(DataFolder::Read("ad.png?v=2"));
    EXPECT_TRUE(DataFolder::Write("ad.png?v=2", "a longer text that is replaced"));
    EXPECT_TRUE(DataFolder::Write("ad.png?v=2", bytes));
    Restart();
    EXPECT_EQ(DataFolder::Read("ad.png?v=2"), bytes);
    DataFolder::Delete("ad.png?v=2");
    EXPECT_FALSE(DataFolder::Exists("ad.png?v=2"));
}

TEST_F(DataFolderTest, ANameCannotLeaveTheFolderOrHitTheEnginesFiles) {
    // A real file for the bad names to find: without it, refused reads and deletes would look the
    // same as ones that found nothing.
    contentFolder.Write("outside", "secret");
    const std::string outside = contentFolder.Path() + "/outside";
    const std::string names[] = {
        "", "..", outside, "../.." + outside, "a\\b", std::string("a\0b", 3), "preferences.json", ".draft",
    };
    for (const std::string& name : names) {
        EXPECT_FALSE(DataFolder::Write(name, "x")) << name;
        EXPECT_FALSE(DataFolder::Read(name)) << name;
        DataFolder::Delete(name);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
    EXPECT_TRUE(std::filesystem::exists(outside));
}
