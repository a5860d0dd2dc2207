/*
 * Starts transfers on the shared Network and wraps their responses; a null form makes a GET.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/Network.h"

HttpRequest HttpRequest::Get(const std::string& url) {
    return HttpRequest(Network::Get().Start(url, nullptr));
}

HttpRequest HttpRequest::Post(const std::string& url, const HttpForm& form) {
    return HttpRequest(Network::Get().Start(url, &form));
}
