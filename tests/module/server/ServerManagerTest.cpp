/*
 * Runs the server client against a loopback server and checks the forms it sends, the replies it
 * reads and how it fails. The fixture points the shared address at that server, and a test scripts
 * an answer for a path before it sends the request. Init() turns the callback into a plain return
 * value, null for a failure. The client is a shared instance that remembers its last init reply,
 * so several tests compare that memory with what the callback received.
 */
#include "engine/net/Network.h"
#include "foundation/util/Util.h"
#include "module/Addresses.h"
#include "module/server/ServerManager.h"
#include "playtest/fixture/GameTest.h"
#include "support/LoopbackServer.h"

using namespace Tovan;

namespace {

using Tovan::Module::Server::InitResponse;
using Tovan::Module::Server::LogResponse;
using Tovan::Module::Server::Reply;
using Tovan::Module::Server::ServerManager;

// The loopback server is scripted and questioned by path, so these have to match what the client
// requests, down to the closing slash of the first.
constexpr char INIT[] = "/rpc/mobile/other/main/init/v2/";
constexpr char SHOW[] = "/rpc/mobile/advertise/show";
constexpr char CLICK[] = "/rpc/mobile/advertise/click";
constexpr char EVENT[] = "/rpc/mobile/advertise/event";

// Holds more than a plain reply: a key named unknown that must not upset the reader, a time too
// large for 32 bits, and popups whose view_order runs 2, 1. The second popup also lacks apple_id.
constexpr char FULL_REPLY[] = R"({
  "os": "android", "popup_period": 24, "review_period": 3, "time": 1767000000123, "unknown": [1, 2],
  "status_info": {"use_banner": 1, "use_interstitial": 0, "language": "korean", "version": "2.1", "version_code": 21,
                  "active": 1},
  "youtube_info": {"link": "https://video.example/watch", "img": "https://video.example/thumb.png"},
  "more_info": {"view_order": 1, "package": "com.maker.more", "apple_id": "123", "icon": "https://cdn.example/i.png"},
  "event_info": [{"tbl_key": "spring", "event_name": "spring-sale", "interval": 86400000,
                  "event_link": "https://maker.example/spring", "img_url": "https://cdn.example/spring.png",
                  "btn_text": "Look", "fix_date": 7}],
  "popup_list": [{"view_order": 2, "package": "com.maker.b", "apple_id": "", "img_text": "Try B",
                  "img_url": "https://cdn.example/", "img": "b.png", "fix_date": 99},
                 {"view_order": 1, "package": "com.maker.a", "img_text": "Try A", "img_url": "https://cdn.example/",
                  "img": "a.png", "fix_date": 99}]
})";

class ServerManagerTest : public GameTest {
protected:
    // The server member is built before this body runs, so its URL is ready. The address must be
    // set before a test sends a request.
    ServerManagerTest() { Addresses::server = server.Url(); }

    ServerManager& Client() { return *ServerManager::Instance(); }

    /// Sends the init request and waits for its answer.
    Reply<InitResponse> Init() {
        // Reply can itself be null, so the optional keeps "no answer yet" apart from "answered
        // with a failure".
        std::optional<Reply<InitResponse>> answer;
        Client().InitRequest(Callback<Reply<InitResponse>>::Unowned([&](Reply<InitResponse> reply) {
            EXPECT_FALSE(answer) << "a second answer";
            answer = reply;
        }));
        EXPECT_TRUE(WaitUntil([&] { return answer.has_value(); }, 10));
        // Two more steps give a wrongly repeated answer time to arrive while the local that the
        // callback refers to still exists.
        Step(2);
        // A timeout also comes out as null here, but the expectation above has then already failed
        // the test.
        return answer.value_or(nullptr);
    }

    LoopbackServer server;
};

TEST_F(ServerManagerTest, TheInitFormAndReplyFollowTheProtocol) {
    Util::instance()->SetLanguage("Korean");
    server.Answer(INIT, {FULL_REPLY});
    const Reply<InitResponse> reply = Init();

    // The language set as "Korean" goes out in lower case.
    EXPECT_EQ(server.Requests(INIT).at(0).body, "package_name=com.tovan.tendinoislands&os=android&language=korean");
    ASSERT_TRUE(reply);
    EXPECT_EQ(Client().initResponse(), reply);
    EXPECT_EQ(reply->status_info.version_code, 21);
    EXPECT_EQ(reply->youtube_info.link, "https://video.example/watch");
    EXPECT_EQ(reply->more_info.package, "com.maker.more");
    EXPECT_EQ(reply->more_info.icon, "https://cdn.example/i.png");
    EXPECT_EQ(reply->popup_period, 24);
    EXPECT_EQ(reply->time, 1767000000123);
    ASSERT_THAT(reply->popup_list, SizeIs(2));
    // Popups keep the order in which they were sent: com.maker.a has view_order 1 but stays
    // second.
    EXPECT_EQ(reply->popup_list[1].package, "com.maker.a");
    EXPECT_EQ(reply->popup_list[0].fix_date, 99);
    ASSERT_THAT(reply->event_info, SizeIs(1));
    EXPECT_EQ(reply->event_info[0].interval, 86400000);
    EXPECT_EQ(reply->event_info[0].btn_text, "Look");
    EXPECT_GE(Client().CurrentTimeMS(), reply->time);
}

TEST_F(ServerManagerTest, MissingPartsOfAReplyReadAsEmpty) {
    Util::instance()->SetLanguage("English");
    // popup_list is null and event_info is absent; both must read as empty lists rather than fail
    // the reply.
    server.Answer(INIT, {R"({"time": 5, "popup_list": null})"});
    const Reply<InitResponse> reply = Init();

    EXPECT_THAT(server.Requests(INIT).at(0).body, testing::EndsWith("&language=english"));
    ASSERT_TRUE(reply);
    EXPECT_THAT(reply->popup_list, IsEmpty());
    EXPECT_THAT(reply->event_info, IsEmpty());
    EXPECT_EQ(reply->status_info.version_code, 0);
    EXPECT_EQ(reply->more_info.icon, "");
}

TEST_F(ServerManagerTest, TheReportsCarryTheirFieldsInOrder) {
    Util::instance()->SetLanguage("English");
    for (const char* path : {SHOW, CLICK, EVENT}) server.Answer(path, {R"({"data": "ok"})"});
    std::vector<std::string> answers;
    // One callback serves the three reports and refers to the local list, so the test waits for
    // three answers before it goes on.
    const auto note = Callback<Reply<LogResponse>>::Unowned(
        [&](Reply<LogResponse> reply) { answers.push_back(reply ? reply->data : "failed"); });

    // All in one frame: each is delivered.
    Client().LogShowRequest(1, 0, 0, 0, "", note);
    Client().LogClickRequest(1, 0, 0, 0, "youtube", note);
    Client().LogEventRequest("spring-sale", "click", note);
    ASSERT_TRUE(WaitUntil([&] { return answers.size() == 3; }, 10));

    EXPECT_THAT(answers, Each("ok"));
    const std::string base = "package=com.tovan.tendinoislands&os=android&country=english";
    // The empty package name is still sent, as a key with nothing after the equals sign. The click
    // report has the same flags but calls that last key click_package.
    EXPECT_EQ(server.Requests(SHOW).at(0).body, base + "&home=1&list=0&banner=0&popup=0&popup_package=");
    EXPECT_EQ(server.Requests(CLICK).at(0).body, base + "&home=1&list=0&banner=0&popup=0&click_package=youtube");
    EXPECT_EQ(server.Requests(EVENT).at(0).body, base + "&event_name=spring-sale&type=click");
}

TEST_F(ServerManagerTest, EveryKindOfFailureAnswersNullOnceAndForgetsTheLastReply) {
    struct Case {
        const char* name;
        LoopbackServer::Reply reply;
    };
    // Each case breaks one thing. The body with status 500 is well formed, so the status alone
    // must fail it; 99999999999 is a whole number but exceeds the 32-bit limit of 2147483647; the
    // huge body is valid JSON, 10 bytes longer than MAX_REPLY_BYTES.
    const Case cases[] = {
        {"error status", {R"({"time": 1})", 500}},
        {"not found", {"", 404}},
        {"garbage", {"<html>maintenance</html>"}},
        {"empty body", {""}},
        {"a list", {"[1, 2]"}},
        {"truncated", {R"({"time": 1, "popup_list": [)"}},
        {"number as text", {R"({"time": "1767000000000"})"}},
        {"record as list", {R"({"status_info": [21]})"}},
        {"list as record", {R"({"popup_list": {"view_order": 1}})"}},
        {"item of wrong type", {R"({"event_info": ["spring"]})"}},
        {"deep wrong type", {R"({"popup_list": [{"view_order": "first"}]})"}},
        {"fraction for an int", {R"({"popup_period": 2.5})"}},
        {"out of range", {R"({"popup_period": 99999999999})"}},
        {"huge", {R"({"os": ")" + std::string(ServerManager::MAX_REPLY_BYTES, 'x') + R"("})"}},
    };
    for (const Case& test : cases) {
        // A good reply comes first in each round, so the null from initResponse() afterwards shows
        // that the failure cleared it, not that it was empty from the start.
        server.Answer(INIT, {FULL_REPLY});
        ASSERT_TRUE(Init()) << test.name;
        server.Answer(INIT, test.reply);
        EXPECT_EQ(Init(), nullptr) << test.name;
        EXPECT_EQ(Client().initResponse(), nullptr) << test.name;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error :"))) << test.name;
    }
}

TEST_F(ServerManagerTest, ARefusedOrSilentServerIsAFailedRequest) {
    // Shortens the request limit well below the 10 seconds that Init() waits, so the silent server
    // ends in a failed answer and not in a test timeout.
    Network::Get().limits.seconds = 0.3f;
    server.StaySilent(INIT);
    EXPECT_EQ(Init(), nullptr);
    Addresses::server = LoopbackServer::RefusingUrl();
    EXPECT_EQ(Init(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error :"), HasSubstr("Error :")));
}

TEST_F(ServerManagerTest, WithoutAServerThePackagedReplyAnswersAndNothingIsSent) {
    Addresses::server.clear();
    const Reply<InitResponse> reply = Init();
    std::optional<Reply<LogResponse>> logged;
    Client().LogShowRequest(1, 0, 0, 0, "", Callback<Reply<LogResponse>>::Unowned([&](auto r) { logged = r; }));
    // Must be an assertion that stops the test, since *logged below may not be read while the
    // optional is empty.
    ASSERT_TRUE(WaitUntil([&] { return logged.has_value(); }, 1));

    ASSERT_TRUE(reply);
    EXPECT_THAT(reply->popup_list, IsEmpty());
    EXPECT_THAT(reply->event_info, IsEmpty());
    EXPECT_EQ(reply->status_info.version_code, 0);
    // Looks inside the optional: the report must get a real reply, not just a call with null.
    EXPECT_TRUE(*logged);
    EXPECT_THAT(Traced("http"), IsEmpty());
    // The loopback server is still running, so a request sent to its old address would show up
    // here.
    EXPECT_THAT(server.Requests(), IsEmpty());
}

}  // namespace
