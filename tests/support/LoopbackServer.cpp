/*
 * Serves canned replies to HTTP clients and records what they asked. The constructor binds the
 * port before it starts the listening thread, and returns once the server runs, so a test can send
 * requests at once. A request is logged, its path's handler is looked up and run, and the Reply is
 * turned into a response. The test's thread and the server's threads share the handler map and the
 * request log under one mutex.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>

namespace {

constexpr char HOST[] = "127.0.0.1";
constexpr char CONTENT_TYPE[] = "application/octet-stream";

void Send(LoopbackServer::Reply reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (!reply.chunked) return response.set_content(reply.body, CONTENT_TYPE);
    // The provider runs after this function has returned, so it owns the body. It sends everything
    // in one write and then ends the stream.
    response.set_chunked_content_provider(CONTENT_TYPE,
                                          [body = std::move(reply.body)](size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size());
                                              sink.done();
                                              return true;
                                          });
}

}  // namespace

struct LoopbackServer::State {
    Reply Serve(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const auto found = handlers.find(request.path);
        if (found == handlers.end()) return {.status = 404};
        // The handler is copied and run without the lock: a silent path's handler takes the same
        // mutex, which would deadlock, and one slow reply would hold up the others.
        const Handler handler = found->second;
        lock.unlock();
        return handler(request);
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    // Keeps clients that honour this variable from sending loopback requests to a proxy.
    setenv("no_proxy", HOST, 1);
    const auto serve = [state = _state.get()](const httplib::Request& in, httplib::Response& out) {
        Send(state->Serve({in.method, in.path, in.get_header_value("Content-Type"), in.body}), out);
    };
    httplib::Server& server = _state->server;
    // An idle connection would hold up the server's end for its keep-alive time.
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    _state->port = server.bind_to_any_port(HOST);
    if (_state->port < 0) throw std::runtime_error("cannot listen on loopback");
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(_state->mutex);
        _state->isClosing = true;
    }
    // Silent handlers must wake before the server stops, because the listening thread cannot be
    // joined while a request is still being handled.
    _state->closing.notify_all();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string("http://") + HOST + ":" + std::to_string(_state->port) + path;
}

std::string LoopbackServer::RefusingUrl() {
    return std::string("http://") + HOST + ":1";
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    AnswerWith(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::AnswerWith(const std::string& path, Handler handler) {
    std::lock_guard lock(_state->mutex);
    _state->handlers[path] = std::move(handler);
}

void LoopbackServer::StaySilent(const std::string& path) {
    AnswerWith(path, [state = _state.get()](const Request&) {
        std::unique_lock lock(state->mutex);
        state->closing.wait(lock, [state] { return state->isClosing; });
        // This reply comes only once the destructor has set the flag.
        return Reply{.status = 503};
    });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    std::lock_guard lock(_state->mutex);
    std::vector<Request> found = _state->requests;
    if (!path.empty()) std::erase_if(found, [&](const Request& request) { return request.path != path; });
    return found;
}
