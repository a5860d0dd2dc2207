#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/Trace.h"
#include "engine/platform/SystemDevice.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::HasSubstr, testing::Not;

/// Puts a fake opener in front of the search path, which writes its arguments down and what it is told to print,
/// and fails; gathers the warnings logged meanwhile.
class SystemDeviceTest : public testing::Test {
protected:
    SystemDeviceTest() : _path(std::getenv("PATH")) {
        folder.Write("xdg-open",
                     "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\necho 'no browser here' >&2\nexit 3\n");
        std::filesystem::permissions(folder.Path() + "/xdg-open", std::filesystem::perms::owner_all);
        setenv("PATH", (folder.Path() + ":" + _path).c_str(), 1);
        Trace::SetListener([this](std::string_view kind, std::string_view detail) {
            const std::lock_guard lock(mutex);
            if (kind == "warning") warnings.emplace_back(detail);
        });
    }

    ~SystemDeviceTest() override {
        Trace::SetListener(nullptr);
        setenv("PATH", _path.c_str(), 1);
    }

    /// Waits, for at most 10 s, for the opener's failure to be logged.
    std::vector<std::string> AwaitWarnings() {
        for (int tries = 0; tries < 1000; ++tries) {
            {
                const std::lock_guard lock(mutex);
                if (!warnings.empty()) return warnings;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }

    TemporaryFolder folder;
    std::mutex mutex;
    std::vector<std::string> warnings;

private:
    std::string _path;
};

TEST_F(SystemDeviceTest, HandsTheAddressOverWholeAndSilencesTheOpener) {
    const std::string address = "https://example.org/a b;echo $HOME`id`";
    // The opener's output would land in this file if it were passed on.
    const std::string errors = folder.Path() + "/stderr";
    const int saved = dup(STDERR_FILENO);
    const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    SystemDevice().Open(address);
    const std::vector<std::string> logged = AwaitWarnings();
    dup2(saved, STDERR_FILENO);
    close(file);
    close(saved);

    EXPECT_THAT(logged, testing::ElementsAre(HasSubstr("Cannot open " + address)));
    std::ifstream arguments(folder.Path() + "/xdg-open.args");
    std::string line;
    ASSERT_TRUE(std::getline(arguments, line));
    EXPECT_EQ(line, address);
    EXPECT_FALSE(std::getline(arguments, line));
    std::ifstream printed(errors);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(printed), {}), Not(HasSubstr("no browser")));
}

}  // namespace
