#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpResponse.h"

/// A transfer under way. It always ends, at the earliest in the next frame, and is cancelled when its last handle
/// goes, so a routine that is stopped takes its transfer with it.
///
///     const HttpRequest request = HttpRequest::Get(url);
///     co_await request.Done();
///     if (!request->Failed()) Show(request->body);
class HttpRequest {
public:
    [[nodiscard]] static HttpRequest Get(const std::string& url);
    [[nodiscard]] static HttpRequest Post(const std::string& url, const HttpForm& form);

    /// For `co_await`.
    Until Done() const {
        return Until([response = _response] { return response->isDone; });
    }

    const HttpResponse* operator->() const { return _response.get(); }

private:
    explicit HttpRequest(std::shared_ptr<const HttpResponse> response) : _response(std::move(response)) {}

    std::shared_ptr<const HttpResponse> _response;
};
