#include "engine/platform/Application.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedDevice.h"
#include "support/EngineTest.h"

namespace {

class RecordingDevice : public SimulatedDevice {
public:
    void Open(const std::string& address) override { opened.push_back(address); }

    std::vector<std::string> opened;
};

class EchoHost : public Host {
    HostResult Call(const std::string& method, const std::vector<std::string>&) override {
        // The reply is addressed by object and method name, so the test must spawn its player
        // under the name bridge.
        if (method == "ping") HostBridge::Reply("bridge", "OnPong");
        return 42;
    }
};

class PingPlayer : public Component {
public:
    void OnPong() {
        ++pongs;
        // Calls again from within the reply, which shows whether messages sent during delivery
        // wait for the next frame.
        HostBridge::Call("ping");
    }

    int pongs = 0;

    COMPONENT(PingPlayer, OnPong)
};

class PlatformTest : public EngineTest {
protected:
    // The platform takes ownership; the raw pointer is kept just to read and set the device while
    // the platform holds it.
    PlatformTest() { Platform::Get().SetDevice(std::unique_ptr<Device>(device)); }

    RecordingDevice* device = new RecordingDevice;
};

TEST_F(PlatformTest, TheHostAnswersCallsAtOnceAndByMessageInALaterFrame) {
    EXPECT_EQ(HostBridge::Ask("getVersion", -1), -1);
    Platform::Get().SetHost(std::make_unique<EchoHost>());
    EXPECT_EQ(HostBridge::Ask("getVersion", -1), 42);
    // The host answers 42, a number, so a caller asking for a bool gets its fallback.
    EXPECT_EQ(HostBridge::Ask("getVersion", false), false);

    const auto player = Spawn<PingPlayer>("bridge");
    HostBridge::Call("ping", {"once"});
    EXPECT_EQ(player->pongs, 0);
    Step(3);
    // One pong a frame: a reply sent during delivery is not delivered in the same round, or this
    // would never end.
    EXPECT_EQ(player->pongs, 3);
    EXPECT_THAT(Traced("host"), Contains("ping once"));
}

TEST_F(PlatformTest, OnlyWebAddressesAndPackagedPagesAreOpened) {
    for (const char* address : {"", "file:///etc/passwd", "javascript:x://y", "--help", "http://", "http:///etc",
                                "example.org", "https://a b", "https://a\nb"}) {
        EXPECT_FALSE(Application::OpenUrl(address)) << address;
    }
    EXPECT_FALSE(Application::OpenPackagedPage("../../../../etc/passwd"));
    // The single error comes from the page path; refused web addresses are reported by the return
    // value alone.
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    WriteContent("our terms.html", "");
    EXPECT_TRUE(Application::OpenUrl("HTTPS://example.org/?a=$(b)"));
    EXPECT_TRUE(Application::OpenPackagedPage("our terms.html"));
    // The web address arrives unchanged, capitals and signs included, whereas a space in a page's
    // file name is encoded.
    EXPECT_THAT(device->opened,
                ElementsAre("HTTPS://example.org/?a=$(b)", "file://" + contentFolder.Path() + "/our%20terms.html"));
}

TEST_F(PlatformTest, LocalTicksCountFromYearOneInTheLocalZone) {
    device->startMilliseconds = 946'684'800'000;  // 1 January 2000, which is day 730119
    device->utcOffsetSeconds = 9 * 3600;
    engine->Frame(2);
    // The wide integer is needed because 730119 × 86400 is about 63 thousand million, too much for
    // 32 bits. The zone adds 9 hours and the frame 2 seconds, at ten million ticks a second.
    EXPECT_EQ(Application::LocalTicks(), (730'119 * int64_t{86'400} + 9 * 3600 + 2) * 10'000'000);
}

}  // namespace
