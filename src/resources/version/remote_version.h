#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"

// The version server's record, a JSON object, has two readers. Each throws `Base::FormatError` for a missing key or a
// value of the wrong type, and what it has stored until then stays. Main thread only.

namespace Framework::FileSys {

/// The record as the file system reads it. `FileSystem` derives from this, so these are its statics.
struct RemoteVersion {
    enum class APPUPDATETYPE : std::int32_t { IGNORE = 0, FORCE = 1, RECOMMEND = 2 };

    /// Whether the server is serving. If it is not, it sends the time below and nothing else.
    static inline bool CENTER_SERVER_STATE = false;
    static inline std::int64_t CENTER_SERVER_USE_TIME = 0;
    static inline int REMOTE_APP_NO = 0;
    static inline int REMOTE_CHANEL_NO = 0;
    static inline int REMOTE_RES_NO = 0;
    static inline APPUPDATETYPE APP_UPDATE_TYPE = APPUPDATETYPE::IGNORE;
    /// The content network's bases, best first. One that is not a network address is left out, with a warning.
    static inline std::vector<std::string> REMOTE_RES_URLS;
    static inline std::optional<std::string> MARKET_URL;
    static inline std::optional<std::string> LOGIN_SERVER;
    static inline std::optional<std::string> PAY_CALLBACK_URL;

    [[nodiscard]] static int CHANEL_NO() { return REMOTE_CHANEL_NO; }

    static void ParseRemoteVersionStr(std::string_view text);

    /// The file's address under each base.
    [[nodiscard]] static std::vector<std::string> GetRemoteResUrls(std::string_view path);
    /// The same for the file's `StoredName`.
    [[nodiscard]] static std::vector<std::string> GetRemoteResUrls(std::string_view fileName, std::string_view md5);
    /// "a.b.c" becomes "a.b_MD5.c". Throws for a name without a dot.
    [[nodiscard]] static std::string StoredName(std::string_view fileName, std::string_view md5);
};

}  // namespace Framework::FileSys

namespace Ilvo {

/// The launcher gives "update_type" other meanings than the file system does.
enum class AppUpdateMode : std::int32_t { FORCE = 1, IGNORE = 2, RECOMMEND = 3 };

/// The launcher's copy of the record.
struct RemoteInfo : Base::Object {
    int versionApp = 0;
    int versionResource = 0;
    int versionChannel = 0;
    std::vector<std::string> cdns;
    std::optional<std::string> manifestMD5;
    std::optional<std::string> urlServer;
    /// None of the members until the server sends one.
    AppUpdateMode updateMode{};

    /// "app.channel.resource": the remote manifest's name, and the resource version.
    [[nodiscard]] std::string manifestURL() const;
};

/// What the record tells the launcher besides. A key that is absent leaves its field as it is.
struct LaunchVersionFields {
    /// Which of the record's login servers is meant.
    int versionState = 0;
    std::string versionLanguages = "EN|CHS";
    /// That login server, as JSON text.
    std::optional<std::string> versionServer;
    std::vector<std::string> versionUseENLanguages{"JP", "CHS"};
};

/// The launcher's reader. It also refuses a record without a content address, and calls `loginServerRead` as soon as
/// it has stored a login server.
void ReadRemoteInfo(std::string_view text, RemoteInfo& info, LaunchVersionFields& fields,
                    const std::function<void()>& loginServerRead = {});

/// For each base in order: the base, "/" and `path`.
[[nodiscard]] std::vector<std::string> AddressesOf(const std::vector<std::string>& bases, std::string_view path);

}  // namespace Ilvo
