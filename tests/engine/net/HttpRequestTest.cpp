/*
 * Runs HTTP requests against a server on the local machine and checks the body, the error and the
 * trace that each leaves. A request is started at once but finishes only in a later frame, so the
 * tests step the engine before they read a result, or await it in a routine.
 */
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

class Downloader : public Component {
public:
    // Takes the address by value, so that the coroutine owns its copy and does not depend on the
    // caller's temporary.
    Routine Download(std::string url) {
        const HttpRequest request = HttpRequest::Get(url);
        co_await request.Done();
        body = request->body;
    }

    std::string body;
};

class HttpRequestTest : public EngineTest {
protected:
    // Expects the request to be open before the step and done after it, whether it succeeds or
    // fails.
    HttpRequest Fetch(const std::string& url) {
        const HttpRequest request = HttpRequest::Get(url);
        EXPECT_FALSE(request->isDone);
        Step();
        EXPECT_TRUE(request->isDone);
        return request;
    }

    LoopbackServer server;
};

TEST_F(HttpRequestTest, PostsAFormInFieldOrder) {
    server.Answer("/init", {"welcome"});
    const HttpForm form = HttpForm().Add("z", "a&b=c d").Add("name", "공").Add("a", -1).Add("empty", "");
    const HttpRequest request = HttpRequest::Post(server.Url("/init"), form);
    Step();

    EXPECT_EQ(request->body, "welcome");
    const LoopbackServer::Request seen = server.Requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    // Fields keep the order in which they were added, a space becomes %20, the Korean syllable its
    // three UTF-8 bytes, and an empty value keeps its name.
    EXPECT_EQ(seen.body, "z=a%26b%3Dc%20d&name=%EA%B3%B5&a=-1&empty=");
    EXPECT_THAT(Traced("http"), ElementsAre(StartsWith("POST " + server.Url("/init")), StartsWith("200 ")));
}

TEST_F(HttpRequestTest, ARoutineAwaitsARedirectedDownload) {
    // All zero bytes, so a body that was cut at the first zero would come out empty.
    const std::string bytes(300'000, '\0');
    server.Answer("/old", {.status = 302, .location = "/new"});
    server.Answer("/new", {bytes});
    const auto downloader = Spawn<Downloader>();
    downloader->StartRoutine(downloader->Download(server.Url("/old")));
    Step();
    // Compared as a truth value, so that a failure does not print 300,000 bytes.
    EXPECT_TRUE(downloader->body == bytes);
}

TEST_F(HttpRequestTest, EveryMishapEndsInAnErrorWithoutABody) {
    Network::Get().limits.bodyBytes = 1000;
    // The file exists, so its address can only fail because of the protocol.
    dataFolder.Write("secret", "secret");
    const std::string file = "file://" + dataFolder.Path() + "/secret";
    server.Answer("/broken", {"sorry", 500});
    server.Answer("/huge", {std::string(1001, 'x')});
    // Sent in chunks, without a length in advance, so the limit has to be applied while the bytes
    // arrive.
    server.Answer("/unannounced", {.body = std::string(100'000, 'x'), .chunked = true});
    server.Answer("/circle", {.status = 302, .location = "/circle"});
    server.Answer("/to-file", {.status = 302, .location = file});
    server.Answer("/to-ftp", {.status = 302, .location = "ftp://127.0.0.1:1/"});

    const std::pair<std::string, std::string> cases[] = {
        {server.Url("/broken"), "status 500"},
        {server.Url("/huge"), "size exceeded"},
        {server.Url("/unannounced"), "size exceeded"},
        {server.Url("/circle"), "redirects"},
        {server.Url("/to-file"), "Unsupported protocol"},
        {server.Url("/to-ftp"), "Unsupported protocol"},
        {file, "Unsupported protocol"},
        {"", "Unsupported protocol"},
        {LoopbackServer::RefusingUrl(), "connect"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpRequest request = Fetch(url);
        EXPECT_THAT(request->error, HasSubstr(reason)) << url;
        EXPECT_THAT(request->body, IsEmpty()) << url;
    }
}

TEST_F(HttpRequestTest, SilenceEndsAtTheTimeLimit) {
    Network::Get().limits.seconds = 0.2f;
    server.StaySilent("/");
    EXPECT_THAT(Fetch(server.Url("/"))->error, HasSubstr("Timeout"));
}

TEST_F(HttpRequestTest, FramesGoOnDuringATransferAndAStoppedRoutineCancelsIt) {
    server.StaySilent("/");
    const auto downloader = Spawn<Downloader>();
    downloader->StartRoutine(downloader->Download(server.Url("/")));
    while (server.Requests().empty() && Traced("http").size() == 1) engine->Frame(0.01);
    // Destroying the object stops its routine and with it the transfer.
    downloader->object->Destroy();
    engine->Frame(0.01);
    Step();
    // Only the start is traced: a canceled request adds neither a status nor an error.
    EXPECT_THAT(Traced("http"), ElementsAre(StartsWith("GET ")));
}

}  // namespace
