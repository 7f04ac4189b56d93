/*
 * Reads a version record, a JSON object, into `RemoteVersion` or into `RemoteInfo` and
 * `LaunchVersionFields`, and builds download addresses from a list of bases. Both readers go
 * through `Record`, whose getters throw `Base::FormatError` for a missing key or a value of the
 * wrong kind. Keys that may be absent are tested with `Has` first, and their fields otherwise stay
 * as they were.
 */
#include "resources/version/remote_version.h"

#include <algorithm>
#include <utility>

#include "base/json.h"
#include "base/log.h"

namespace {

// Wraps the parsed record for typed reads. The public getters return copies, so their results may
// outlive the record.
class Record {
public:
    explicit Record(std::string_view text) : m_json(Base::ParseJson(text, "version record")) {
        if (!m_json.is_object()) {
            throw Base::FormatError("The version record is not a JSON object");
        }
    }

    [[nodiscard]] bool Has(std::string_view key) const { return m_json.get_object().contains(key); }
    [[nodiscard]] bool Flag(std::string_view key) const { return Expect(At(key).if_bool(), key, "a boolean"); }
    [[nodiscard]] std::string Text(std::string_view key) const { return TextOf(At(key), key); }
    // These numbers come as text: "12" gives 12, but a bare 12 is refused by `Text`.
    [[nodiscard]] int VersionNumber(std::string_view key) const {
        const std::string text = Text(key);
        if (const auto number = Base::TryParse<int>(text)) {
            return *number;
        }
        throw Base::FormatError(
            fmt::format("The version record's \"{}\" must hold a whole number, not {:?}", key, text));
    }

    template <class T = int>
    [[nodiscard]] T Integer(std::string_view key) const {
        // `in_range` keeps the cast from cutting a number down: 3000000000 passes for
        // `std::int64_t`, but is refused for a 32-bit `int`.
        const std::int64_t* wide = At(key).if_int64();
        return static_cast<T>(Expect(wide && std::in_range<T>(*wide) ? wide : nullptr, key, "an integer"));
    }

    [[nodiscard]] std::vector<std::string> Texts(std::string_view key) const {
        std::vector<std::string> texts;
        // One element that is not text refuses the whole list; an empty array gives an empty list.
        for (const Base::Json& item : Expect(At(key).if_array(), key, "an array")) {
            texts.push_back(TextOf(item, key));
        }
        return texts;
    }

    /// One element, as JSON text, of an array that is itself stored as JSON text.
    [[nodiscard]] std::string EmbeddedElement(std::string_view key, int index) const {
        // The text is parsed a second time. For the text ["a","b"] and index 1 the result is "b",
        // quotes included; an index past the end throws.
        const Base::Json embedded = Base::ParseJson(Text(key), key);
        const Base::JsonArray& array = Expect(embedded.if_array(), key, "the text of an array");
        return Base::WriteJson(Expect(array.if_contains(index), key, fmt::format("an element {}", index)));
    }

private:
    template <class T>
    static const T& Expect(const T* content, std::string_view key, std::string_view what) {
        // Null stands for a failed lookup or a wrong type. The reference returned is good only as
        // long as the JSON that it points into.
        if (!content) {
            throw Base::FormatError(fmt::format("The version record's \"{}\" must hold {}", key, what));
        }
        return *content;
    }

    static std::string TextOf(const Base::Json& json, std::string_view key) {
        return std::string(Expect(json.if_string(), key, "text"));
    }

    const Base::Json& At(std::string_view key) const {
        // An absent key fails here, with "a value", before its type is looked at.
        return Expect(m_json.get_object().if_contains(key), key, "a value");
    }

    Base::Json m_json;
};

/// The file system's reader opens local paths too, and a server must not be able to point it at one.
std::vector<std::string> NetworkBasesOf(std::vector<std::string> bases) {
    std::erase_if(bases, [](const std::string& base) {
        // Lower case is just for the test; the base is kept as written.
        const std::string lower = Base::ToLower(base);
        if (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("ftp://")) {
            return false;
        }
        Base::LogWarning("The version record's \"cdn_url\" holds {:?}, which is not a network address", base);
        return true;
    });
    return bases;
}

}  // namespace

namespace Framework::FileSys {

void RemoteVersion::ParseRemoteVersionStr(std::string_view text) {
    const Record record(text);
    CENTER_SERVER_STATE = record.Flag("success");
    // Without success the record is read for its time alone, and the versions and addresses keep
    // what they held.
    if (!CENTER_SERVER_STATE) {
        CENTER_SERVER_USE_TIME = record.Integer<std::int64_t>("_timestamp");
        return;
    }
    REMOTE_APP_NO = record.VersionNumber("app");
    REMOTE_CHANEL_NO = record.VersionNumber("cha");
    REMOTE_RES_NO = record.VersionNumber("res");
    APP_UPDATE_TYPE = APPUPDATETYPE{record.Integer("update_type")};
    // The list can end up empty, and then `GetRemoteResUrls` returns no addresses.
    REMOTE_RES_URLS = NetworkBasesOf(record.Texts("cdn_url"));
    MARKET_URL = record.Text("app_link");
    if (record.Has("loginserver")) {
        LOGIN_SERVER = record.Text("loginserver");
    }
    if (record.Has("topupserver")) {
        PAY_CALLBACK_URL = record.Text("topupserver");
    }
}

std::vector<std::string> RemoteVersion::GetRemoteResUrls(std::string_view path) {
    return Ilvo::AddressesOf(REMOTE_RES_URLS, path);
}

std::vector<std::string> RemoteVersion::GetRemoteResUrls(std::string_view fileName, std::string_view md5) {
    return GetRemoteResUrls(StoredName(fileName, md5));
}

std::string RemoteVersion::StoredName(std::string_view fileName, std::string_view md5) {
    // The last dot counts: `ui.main.bundle` with `ab12` becomes `ui.main_ab12.bundle`.
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) {
        throw Base::FormatError(fmt::format("The file name {:?} has no extension", fileName));
    }
    return fmt::format("{}_{}{}", fileName.substr(0, dot), md5, fileName.substr(dot));
}

}  // namespace Framework::FileSys

namespace Ilvo {

// Gives just the three numbers, such as 3.1.27, with no scheme or host.
std::string RemoteInfo::manifestURL() const {
    return fmt::format("{}.{}.{}", versionApp, versionChannel, versionResource);
}

void ReadRemoteInfo(std::string_view text, RemoteInfo& info, LaunchVersionFields& fields,
                    const std::function<void()>& loginServerRead) {
    const Record record(text);
    info.versionApp = record.VersionNumber("app");
    info.versionChannel = record.VersionNumber("cha");
    info.versionResource = record.VersionNumber("res");
    info.cdns = record.Texts("cdn_url");
    if (info.cdns.empty()) {
        throw Base::FormatError("The version record's \"cdn_url\" must hold an address");
    }
    if (record.Has("update_type")) {
        info.updateMode = AppUpdateMode{record.Integer("update_type")};
    }
    // This has to come before `loginserver`, which uses it as an index: with 1, the second element
    // is taken. Without `serverState`, the value already in `fields` decides.
    if (record.Has("serverState")) {
        fields.versionState = record.Integer("serverState");
    }
    if (record.Has("languages")) {
        fields.versionLanguages = record.Text("languages");
    }
    if (record.Has("loginserver")) {
        fields.versionServer = record.EmbeddedElement("loginserver", fields.versionState);
        // Runs when `versionServer` is set but `versionUseENLanguages` is not yet; an empty
        // function is skipped.
        if (loginServerRead) {
            loginServerRead();
        }
    }
    if (record.Has("ext1")) {
        fields.versionUseENLanguages = Base::Split(record.Text("ext1"), "|");
    }
}

std::vector<std::string> AddressesOf(const std::vector<std::string>& bases, std::string_view path) {
    std::vector<std::string> addresses;
    addresses.reserve(bases.size());
    for (const std::string& base : bases) {
        // Keeps the order of the bases. The slash is added here, so a base is expected without one
        // at its end.
        addresses.push_back(fmt::format("{}/{}", base, path));
    }
    return addresses;
}

}  // namespace Ilvo
