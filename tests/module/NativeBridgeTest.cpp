/*
 * Checks how the one native bridge comes into being, passes host replies on to listeners and
 * behaves with no host set. The tests reach it through NativeManager, as a message bridge for
 * calls out or as an event source for replies in, and judge it by the host trace, the logged
 * errors and a listener's count.
 */
#include "engine/platform/Application.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Platform.h"
#include "module/native/AndroidManager.h"
#include "module/native/DummyNativeManager.h"
#include "module/native/NativeManager.h"
#include "playtest/fixture/GameTest.h"

namespace {

using namespace Tovan::Module::Native;

class Listener : public Component {
public:
    void Hear() { ++heard; }
    int heard = 0;

    COMPONENT(Listener)
};

class NativeBridgeTest : public GameTest {
protected:
    NativeBridgeTest() { LoadScene("- {name: camera, Camera: {}}"); }
};

TEST_F(NativeBridgeTest, TheFirstUseMakesTheOneBridgeAndStartsTheHostOnce) {
    EXPECT_FALSE(World::Find(NativeManager::OBJECT_NAME));
    const Ref<NativeEvent> events = NativeManager::NativeEvent();
    EXPECT_EQ(events->object, World::Find(NativeManager::OBJECT_NAME));
    // Both accessors lead to the same AndroidManager, seen through two interfaces.
    EXPECT_EQ(dynamic_cast<AndroidManager*>(NativeManager::NativeBridge().Get()), events.Get());
    LoadScene("- {name: camera, Camera: {}}");
    EXPECT_EQ(NativeManager::NativeEvent(), events) << "it lasts across scenes";
    // Three entries for the whole test: neither the later accessor calls nor the scene change
    // start the host again.
    EXPECT_THAT(Traced("host"), ElementsAre("currentActivity", "getInstance", "init desktop"));
}

TEST_F(NativeBridgeTest, EachListenerHearsEachEndOfTheIntro) {
    const Ref<Listener> listener = Spawn<Listener>();
    const Ref<NativeEvent> events = NativeManager::NativeEvent();
    events->AddIntroVideoListener(listener.Get(), &Listener::Hear);
    // Adding the same method twice registers it twice, so a single reply raises the count by two.
    events->AddIntroVideoListener(listener.Get(), &Listener::Hear);
    HostBridge::Reply(NativeManager::OBJECT_NAME, "OnIntroVideoFinished");
    Step();
    EXPECT_EQ(listener->heard, 2);

    // Removal takes off one of the two registrations, so the next two replies add one each: 2 + 2
    // = 4.
    events->RemoveIntroVideoListener(listener.Get(), &Listener::Hear);
    HostBridge::Reply(NativeManager::OBJECT_NAME, "OnIntroVideoFinished");
    HostBridge::Reply(NativeManager::OBJECT_NAME, "OnIntroVideoFinished");
    Step();
    EXPECT_EQ(listener->heard, 4);

    events->RemoveIntroVideoListener(listener.Get(), &Listener::Hear);
    HostBridge::Reply(NativeManager::OBJECT_NAME, "OnIntroVideoFinished");
    Step();
    EXPECT_EQ(listener->heard, 4) << "an end without listeners is ignored";
}

TEST_F(NativeBridgeTest, WithoutAHostNothingIsAskedAndTheVersionIsZero) {
    // This has to come before the bridge is first asked for, because that first use starts the
    // host.
    Platform::Get().SetHost(nullptr);
    const Ref<INativeMessageBridge> bridge = NativeManager::NativeBridge();
    EXPECT_EQ(bridge->GetVersionCode(), 0);
    bridge->OpenWebView("https://site.example");
    bridge->ShowIntroVideo();
    bridge->ShowAppPage("com.example.app");
    EXPECT_THAT(TakeErrors(), ElementsAre("_utilInstance is Null", "_utilInstance is Null"));
    EXPECT_THAT(Traced("host"), IsEmpty());
    EXPECT_THAT(Traced("open"), IsEmpty());
}

TEST_F(NativeBridgeTest, TheAdvertisingCallsAskNothingOfTheHost) {
    for (const Ref<INativeMessageBridge> bridge :
         {NativeManager::NativeBridge(), Spawn<DummyNativeManager>().As<INativeMessageBridge>()}) {
        // The list of bridges is built before the first pass, so the native bridge's start-up
        // calls are already in the trace and would fail the check for an empty one.
        trace.clear();
        int closed = 0;
        bridge->InterstitialAd("show", Callback<>::Unowned([&] { ++closed; }));
        EXPECT_EQ(closed, 1) << "before it returns";
        bridge->BannerAd("show");
        EXPECT_EQ(bridge->GetBannerHeight(), 0);
        EXPECT_EQ(bridge->GetBannerHeight(100, 720), 0);
        EXPECT_THAT(Traced("host"), IsEmpty());
    }
}

TEST_F(NativeBridgeTest, TheHostAnswersWithTheBuildsVersion) {
    EXPECT_EQ(NativeManager::NativeBridge()->GetVersionCode(), Application::VersionCode());
    // Without this, the line above would also pass with both sides at 0, the value a bridge
    // without a host gives.
    EXPECT_GT(Application::VersionCode(), 0);
}

}  // namespace
