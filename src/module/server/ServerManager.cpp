/*
 * Posts forms to the promotion server and turns the replies into records. The requests build their
 * forms on `BaseForm` and start `Send`, which waits for the reply, or reads the packaged one when
 * offline, and gives the result of `Parse` to the callback. The init reply is also kept with its
 * time of arrival, from which `CurrentTimeMS` counts on.
 */
#include "module/server/ServerManager.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/Application.h"
#include "foundation/util/Util.h"
#include "module/Addresses.h"

namespace Tovan::Module::Server {

namespace {

constexpr char INIT_PATH[] = "/rpc/mobile/other/main/init/v2/";
constexpr char SHOW_PATH[] = "/rpc/mobile/advertise/show";
constexpr char CLICK_PATH[] = "/rpc/mobile/advertise/click";
constexpr char EVENT_PATH[] = "/rpc/mobile/advertise/event";
/// It has the keys of both kinds of reply.
constexpr char OFFLINE_REPLY[] = "module/offline-reply.json";

// `nullptr_t` converts to every `Reply<Record>`, so one function serves all record types.
std::nullptr_t Failure(std::string_view reason) {
    Log::Error("<color=red>Error :</color> {}", reason);
    return nullptr;
}

}  // namespace

const std::string& ServerManager::REAL_SERVER() {
    return Addresses::server;
}

const std::string& ServerManager::PackageName() {
    return Application::Identifier();
}

const std::string& ServerManager::AppVersion() {
    return Application::Version();
}

int64_t ServerManager::CurrentTimeMS() const {
    if (!_initResponse) return 0;
    // From seconds to milliseconds: 2.5 seconds after the reply this is 2500.
    const auto elapsed = static_cast<int64_t>(1000 * (Time::Now() - _initTime));
    // Capping the server's value first keeps the sum from overflowing: with `time` at INT64_MAX
    // and 2500 elapsed, the cap is INT64_MAX - 2500 and the sum exactly INT64_MAX.
    return std::min(_initResponse->time, INT64_MAX - elapsed) + elapsed;
}

void ServerManager::InitRequest(Callback<Reply<InitResponse>> callback) {
    // Stores the reply before the caller hears of it, so `initResponse()` and `CurrentTimeMS()`
    // are already up to date inside the callback. A failure stores null over an earlier good
    // reply, and the clock then gives 0.
    const auto keep = [this, callback](Reply<InitResponse> reply) {
        _initTime = Time::Now();
        _initResponse = reply;
        callback(reply);
    };
    StartRoutine(Send<InitResponse>(INIT_PATH, BaseForm("package_name", "language"), {this, keep}));
}

void ServerManager::LogShowRequest(int home, int list, int banner, int popup, const std::string& popupPackage,
                                   Callback<Reply<LogResponse>> callback) {
    StartRoutine(Send(SHOW_PATH, PlaceForm(home, list, banner, popup).Add("popup_package", popupPackage), callback));
}

void ServerManager::LogClickRequest(int home, int list, int banner, int popup, const std::string& clickPackage,
                                    Callback<Reply<LogResponse>> callback) {
    StartRoutine(Send(CLICK_PATH, PlaceForm(home, list, banner, popup).Add("click_package", clickPackage), callback));
}

void ServerManager::LogEventRequest(const std::string& eventName, const std::string& type,
                                    Callback<Reply<LogResponse>> callback) {
    StartRoutine(Send(EVENT_PATH, LogBaseForm().Add("event_name", eventName).Add("type", type), callback));
}

HttpForm ServerManager::BaseForm(std::string_view packageKey, std::string_view languageKey) {
    // Worked out anew for each form, so a change of language shows in the next request.
    Language = Util::instance()->isKorean() ? "korean" : "english";
    return HttpForm().Add(packageKey, PackageName()).Add("os", OS()).Add(languageKey, Language);
}

HttpForm ServerManager::PlaceForm(int home, int list, int banner, int popup) {
    return LogBaseForm().Add("home", home).Add("list", list).Add("banner", banner).Add("popup", popup);
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when a reference could dangle.
template <class Record>
Routine ServerManager::Send(std::string path, HttpForm form, Callback<Reply<Record>> callback) {
    if (Addresses::IsOffline()) {
        // Without this wait the callback would run before the request call had returned, unlike
        // with a real server.
        co_await NextFrame();
        callback(Parse<Record>(Content::Read(OFFLINE_REPLY)));
        co_return;
    }
    const std::string url = SERVER() + path;
    if (ShowLog) Log::Info("<color=blue>Request :</color> url:{}\n{}", url, form.Encoded());
    const HttpRequest request = HttpRequest::Post(url, form);
    co_await request.Done();
    callback(request->Failed() ? Failure(request->error) : Parse<Record>(request->body));
}

template <class Record>
Reply<Record> ServerManager::Parse(const std::string& body) const {
    // Checked before the logging and parsing, so an oversized body costs neither. The limit is
    // 1,048,576 bytes, and a body of exactly that size passes.
    if (body.size() > MAX_REPLY_BYTES) return Failure("the reply is too long");
    if (ShowLog) Log::Info("<color=green>Response :</color> {}", body);
    const std::optional<Json> json = Json::Parse(body);
    auto record = std::make_shared<Record>();
    // A record that was only partly filled is dropped here and never reaches the callback.
    if (!json || !record->Read(*json)) return Failure("the reply is not the expected JSON");
    return record;
}

}  // namespace Tovan::Module::Server
