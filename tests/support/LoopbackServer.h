#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free port of 127.0.0.1, for as long as the object lives. Paths without an answer get 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        /// As it was sent, so a form shows its field order.
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        /// The target of a redirect.
        std::string location;
        /// Leaves the size unannounced, so that the client learns it only by receiving.
        bool chunked = false;
    };

    /// Runs on a thread of the server.
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(const std::string& path = "") const;
    /// An address on which connections are refused.
    static std::string RefusingUrl();

    /// Each of these replaces the path's earlier answer, for GET and POST alike.
    void Answer(const std::string& path, Reply reply);
    void AnswerWith(const std::string& path, Handler handler);
    /// Accepts the request and never answers it.
    void StaySilent(const std::string& path);

    /// What has arrived, oldest first; only for `path` if one is given.
    std::vector<Request> Requests(const std::string& path = "") const;

private:
    struct State;
    std::unique_ptr<State> _state;
};
