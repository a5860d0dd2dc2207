/*
 * Checks what Preferences holds in memory against what reaches the disk: at the end of a frame,
 * when the app leaves, after a restart, and when the file is broken or cannot be written. The
 * tests look at the file directly through OnDisk, because the getters would answer from memory
 * even if nothing had been saved.
 */
#include <cmath>
#include <csignal>

#include <sys/resource.h>

#include "engine/core/Files.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace {

class PreferencesTest : public EngineTest {
protected:
    std::string OnDisk(const std::string& name = "preferences.json") const {
        return ReadFile(dataFolder.Path() + "/" + name).value_or("(missing)");
    }
};

/// While it lives, no file can grow beyond a few bytes. Unlike a permission, this also stops root.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard one stays as it was, so that the destructor may
        // raise the limit again without privileges.
        const rlimit tiny{8, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the engine can handle.
        std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("whole float", 2);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetString("text", "한국어 \"\n");
    Preferences::SetInt("deleted", 1);
    Preferences::DeleteKey("deleted");
    // Neither fits JSON, and neither may cost the other values.
    Preferences::SetFloat("not a number", NAN);
    Preferences::SetString("not UTF-8 \xff", "\xfe");
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), -3);
    // A whole number may look like an integer in the file, and must still be readable as a float.
    EXPECT_EQ(Preferences::GetFloat("whole float"), 2);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "한국어 \"\n");
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_EQ(Preferences::GetInt("text", 7), 7);
}

TEST_F(PreferencesTest, AChangeIsOnDiskByTheEndOfItsFrame) {
    Step();
    // A frame without changes writes no file at all.
    EXPECT_EQ(OnDisk(), "(missing)");
    Preferences::SetInt("consent", 1);
    Step();
    EXPECT_THAT(OnDisk(), HasSubstr("consent"));
}

TEST_F(PreferencesTest, TheNewestChangeOfAFrameIsOnDiskOnceTheAppGoesToTheBackgroundOrEnds) {
    // Frames run straight on the engine, so that nothing else waits for the disk before the app leaves.
    const auto leave = [this](const std::string& how) {
        if (how == "background") engine->SetInBackground(true);
        if (how == "end") engine.reset();
    };
    for (const std::string how : {"background", "end"}) {
        SCOPED_TRACE(how);
        Restart();
        Preferences::SetString("language", "Korean");
        engine->Frame(0.02);
        // Changed again one frame later, when the first value may still be on its way to the disk.
        // The file is read straight after leaving, so leaving has to wait until this newer value
        // is written.
        Preferences::SetString("language", "English " + how);
        engine->Frame(0.02);
        leave(how);
        EXPECT_THAT(OnDisk(), HasSubstr("English " + how));
    }
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAside) {
    // The last two are valid JSON but not a flat object of plain values. In the last, `consent`
    // could be read by itself, yet the file is refused as a whole.
    for (const std::string broken : {"", R"({"consent":1,"lang)", "\x01\xff", "[1]", R"({"consent":1,"x":{}})"}) {
        SCOPED_TRACE(broken);
        dataFolder.Write("preferences.json", broken);
        trace.clear();
        Restart();
        EXPECT_THAT(Traced("warning"), ElementsAre(HasSubstr("set aside")));
        EXPECT_FALSE(Preferences::HasKey("consent"));
        Preferences::SetInt("fresh", 1);
        EXPECT_TRUE(Preferences::Save());
        // The old bytes are kept beside the new file, and each round replaces the copy from the
        // round before.
        EXPECT_EQ(OnDisk("preferences.json.unreadable"), broken);
    }
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileAndIsTriedAgainLater) {
    Preferences::SetString("language", "Korean");
    Step();
    const std::string before = OnDisk();
    {
        const FullDisk full;
        Preferences::SetString("language", "English");
        Step(10);
    }
    EXPECT_EQ(OnDisk(), before);
    // Ten frames ran on the full disk, but the failure is reported once and not in each of them.
    EXPECT_THAT(Traced("warning"), SizeIs(1));
    EXPECT_EQ(Preferences::GetString("language"), "English");
    Restart();
    EXPECT_EQ(Preferences::GetString("language"), "English");
}

TEST_F(PreferencesTest, ValuesLastForTheRunWhenTheFolderCannotBeMade) {
    // Ends the old engine first; otherwise the new one would be constructed while it still exists.
    engine.reset();
    dataFolder.Write("file", "");
    // A folder cannot be made beneath a regular file, whatever the permissions are.
    engine = std::make_unique<Engine>(EngineOptions{.dataDir = dataFolder.Path() + "/file/data"});
    Preferences::SetInt("consent", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Preferences::GetInt("consent"), 1);
}

}  // namespace
