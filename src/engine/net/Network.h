#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"

class HttpForm;
struct HttpResponse;

/// Runs the transfers behind `HttpRequest`. It speaks http and https only, redirects included, and verifies
/// certificates. Nothing is set up until the first transfer, so a game that plays offline pays nothing.
class Network : public Service<Network> {
public:
    /// A transfer that passes one of these ends in an error.
    struct Limits {
        /// By the wall clock, from the start to the last byte.
        float seconds = 20;
        size_t bodyBytes = 8 << 20;
        int redirects = 5;
    };

    Network();
    ~Network();

    /// A POST of `form`, or without one a GET. The transfer is dropped once nobody holds its response.
    std::shared_ptr<const HttpResponse> Start(const std::string& url, const HttpForm* form);

    /// Moves the transfers on without blocking and reports those that ended, in the order in which they started.
    void Poll();
    /// Blocks until the next `Poll` will report every transfer. This makes runs on a simulated clock repeatable.
    void WaitForTransfers();

    /// For the transfers that start from now on.
    Limits limits;

private:
    class Client;
    class Transfer;

    void Advance();

    std::unique_ptr<Client> _client;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};
