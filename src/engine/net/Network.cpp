/*
 * Runs web transfers on one libcurl multi handle, without threads of its own. Start hands out the
 * strong reference to a response while its Transfer keeps a weak one, so letting go of the
 * response cancels the transfer. Advance drops abandoned transfers, lets curl work and notes the
 * results inside the transfers. Poll alone copies those results into the responses and then
 * removes the transfers, so what game code sees changes only there.
 */
#include "engine/net/Network.h"

#include <algorithm>
#include <optional>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/Trace.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/Url.h"

namespace {

constexpr char PROTOCOLS[] = "http,https";
constexpr int POLL_MILLISECONDS = 100;

}  // namespace

class Network::Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Client() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
};

// One request and its curl handle. Curl keeps raw pointers to this object, so its address must not
// change; the list therefore holds it by unique_ptr.
class Network::Transfer {
public:
    Transfer(CURLM* multi, std::string url, std::weak_ptr<HttpResponse> response)
        : _multi(multi), _url(std::move(url)), _response(std::move(response)) {}

    ~Transfer() {
        // There is no handle if Send ended before it made one.
        if (!_easy) return;
        // A handle has to leave the multi handle before it is freed. Leaving it also aborts a
        // transfer still under way.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
    }

    // A failure here is only noted with End, so the next Poll reports it like one from the
    // network.
    void Send(const HttpForm* form, const Limits& limits) {
        if (!Url::IsWeb(_url)) return End(CURLE_UNSUPPORTED_PROTOCOL);
        _easy = curl_easy_init();
        if (!_easy) return End(CURLE_FAILED_INIT);
        _maxBytes = limits.bodyBytes;
        curl_easy_setopt(_easy, CURLOPT_URL, _url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, long(limits.redirects));
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Curl takes 0 as no time limit, so anything below a millisecond is raised to 1: 0.0004
        // seconds gives 1, 20 seconds give 20000.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, long(limits.seconds * 1000)));
        curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.bodyBytes));
        // Otherwise cancelling would hold up the frame until a slow name lookup is over.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        // Lets Advance get from a finished curl handle back to its transfer.
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        // Curl copies the body, so the form need not outlive Start. Setting it also turns the
        // request into a POST.
        if (form) curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, form->Encoded().c_str());
        if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) End(CURLE_FAILED_INIT);
    }

    /// The first reason counts.
    void End(CURLcode result) { _result = _result.value_or(result); }
    bool HasEnded() const { return _result.has_value(); }
    bool IsAbandoned() const { return _response.expired(); }

    // Needs a result and a response that is still held. Poll sees to both: it calls this only for
    // ended transfers, right after Advance has dropped the abandoned ones.
    void Report() {
        const std::shared_ptr<HttpResponse> response = _response.lock();
        long status = 0;
        // Without a handle, or without an answer, the status stays 0.
        if (_easy) curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        response->isDone = true;
        response->status = int(status);
        // To curl a 404 is a success, so the status is checked apart: 404 / 100 is 4, which gives
        // the error "HTTP status 404" and leaves the body empty.
        if (*_result != CURLE_OK) {
            response->error = curl_easy_strerror(*_result);
        } else if (status / 100 != 2) {
            response->error = fmt::format("HTTP status {}", status);
        } else {
            response->body = std::move(_body);
        }
        Trace::Emit("http", response->Failed() ? fmt::format("failed {}: {}", _url, response->error)
                                               : fmt::format("{} {}", status, _url));
    }

private:
    /// A server need not announce its size, so the limit is also kept here.
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // A body of exactly the limit passes. With 8388600 bytes stored and a limit of 8388608, 8
        // more fit and 9 do not.
        if (self._body.size() + count > self._maxBytes) {
            // Noted before curl ends the transfer with a write error of its own; as the first
            // reason counts, the message names the size.
            self.End(CURLE_FILESIZE_EXCEEDED);
            return CURL_WRITEFUNC_ERROR;
        }
        self._body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    CURL* _easy = nullptr;
    std::string _url;
    std::weak_ptr<HttpResponse> _response;
    size_t _maxBytes = 0;
    std::string _body;
    std::optional<CURLcode> _result;
};

Network::Network() = default;

// Stands here because the unique_ptrs need the complete Client and Transfer. Members go in reverse
// order, so the transfers leave the multi handle before the client frees it.
Network::~Network() = default;

std::shared_ptr<const HttpResponse> Network::Start(const std::string& url, const HttpForm* form) {
    if (!_client) _client = std::make_unique<Client>();
    Trace::Emit("http", form ? fmt::format("POST {} {}", url, form->Encoded()) : "GET " + url);
    auto response = std::make_shared<HttpResponse>();
    _transfers.push_back(std::make_unique<Transfer>(_client->multi, url, response));
    _transfers.back()->Send(form, limits);
    return response;
}

void Network::Poll() {
    Advance();
    for (const auto& transfer : _transfers) {
        if (transfer->HasEnded()) transfer->Report();
    }
    // Uses the same test as the loop above, so each transfer is reported once and then gone.
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->HasEnded(); });
}

void Network::WaitForTransfers() {
    const auto hasEnded = [](const auto& transfer) { return transfer->HasEnded(); };
    // An empty list counts as ended, so this returns at once and does not touch a client that was
    // never made.
    for (Advance(); !std::all_of(_transfers.begin(), _transfers.end(), hasEnded); Advance()) {
        // Sleeps until a socket has something to do, at most 100 ms, so that curl's own timeouts
        // are noticed too.
        curl_multi_poll(_client->multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
}

void Network::Advance() {
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->IsAbandoned(); });
    // Also covers the time before the first Start, when there is no client yet.
    if (_transfers.empty()) return;
    int unused = 0;
    curl_multi_perform(_client->multi, &unused);
    // A message is valid only until its handle is removed, so no transfer may be destroyed inside
    // this loop.
    while (const CURLMsg* message = curl_multi_info_read(_client->multi, &unused)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->End(message->data.result);
    }
}
