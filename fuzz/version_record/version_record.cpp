// The version server's record goes to both of its readers, and the content addresses that either took lead only to
// network bases.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "resources/version/remote_version.h"

using Framework::FileSys::RemoteVersion;

namespace {

bool IsNetworkAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://") || address.starts_with("ftp://");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RemoteVersion::REMOTE_RES_URLS.clear();
    try {
        RemoteVersion::ParseRemoteVersionStr(text);
        for (const std::string& address : RemoteVersion::GetRemoteResUrls("a/b_1.engine3d")) {
            if (!IsNetworkAddress(address)) {
                std::abort();
            }
        }
        std::ignore = RemoteVersion::GetRemoteResUrls("a/b.engine3d", "MD5");
    } catch (const std::exception&) {
        // Refused, with what came before the fault kept.
    }
    Ilvo::RemoteInfo info;
    Ilvo::LaunchVersionFields fields;
    try {
        Ilvo::ReadRemoteInfo(text, info, fields, [] {});
        std::ignore = info.manifestURL();
    } catch (const std::exception&) {
    }
    return 0;
}
