#pragma once

#include <string>

/// What came of a transfer.
struct HttpResponse {
    bool isDone = false;
    /// 0 if no server answered.
    int status = 0;
    /// Empty after a failure.
    std::string body;
    /// Why it failed: no connection, a bad certificate, a limit, or a status other than 2xx. Empty on success.
    std::string error;

    bool Failed() const { return !error.empty(); }
};
