#pragma once

#include "engine/net/HttpForm.h"
#include "foundation/core/PersistentSingleton.h"
#include "module/server/InitResponse.h"
#include "module/server/LogResponse.h"

namespace Tovan::Module::Server {

/// Null when the request has failed.
template <class Record>
using Reply = std::shared_ptr<const Record>;

/// The promotion server's client. Every request calls back exactly once, in a later frame; a failure, which includes
/// a reply that is not the expected JSON, is logged as an error. With no server set nothing is sent, and a packaged
/// reply answers.
class ServerManager : public PersistentSingleton<ServerManager> {
public:
    /// Replies are read within one frame, so a longer one counts as a failure.
    static constexpr size_t MAX_REPLY_BYTES = 1 << 20;

    /// Logs each request and reply.
    bool ShowLog = false;
    /// Of the last form: "korean" or "english".
    std::string Language;
    // Nothing uses these.
    int VersionCode = 0;
    Action AllOrderedResponseDone;

    /// The base address, whose host and port are a setting (`Addresses::server`); empty when the game plays offline.
    static const std::string& REAL_SERVER();
    static const std::string& SERVER() { return REAL_SERVER(); }
    static const char* OS() { return "android"; }
    static const std::string& PackageName();
    static const std::string& AppVersion();

    /// Null before the first reply, and after a failure.
    Reply<InitResponse> initResponse() const { return _initResponse; }
    /// The server's clock now, in Unix milliseconds; 0 without a reply.
    int64_t CurrentTimeMS() const;

    void InitRequest(Callback<Reply<InitResponse>> callback);
    void LogShowRequest(int home, int list, int banner, int popup, const std::string& popupPackage,
                        Callback<Reply<LogResponse>> callback = {});
    void LogClickRequest(int home, int list, int banner, int popup, const std::string& clickPackage,
                         Callback<Reply<LogResponse>> callback = {});
    /// `type` is "show" or "click".
    void LogEventRequest(const std::string& eventName, const std::string& type,
                         Callback<Reply<LogResponse>> callback = {});

private:
    void Awake() override { object->KeepAcrossScenes(); }

    /// Who is asking. The init request and the reports call the same values by different names.
    HttpForm BaseForm(std::string_view packageKey, std::string_view languageKey);
    HttpForm LogBaseForm() { return BaseForm("package", "country"); }
    HttpForm PlaceForm(int home, int list, int banner, int popup);

    template <class Record>
    Routine Send(std::string path, HttpForm form, Callback<Reply<Record>> callback);
    template <class Record>
    Reply<Record> Parse(const std::string& body) const;

    Reply<InitResponse> _initResponse;
    /// The game clock, in seconds, when the last init request ended.
    double _initTime = 0;

    COMPONENT(ServerManager)
};

}  // namespace Tovan::Module::Server
