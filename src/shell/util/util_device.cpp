/*
 * Answers the utility's questions about folders, files, the network and the simulated environment,
 * mostly by asking the current host or `NetworkManager`. The path functions differ by platform
 * and, for `DataPath`, by debug mode. `GetIPFromHostName` builds on `GetAllIPFromHostName`, which
 * guarantees at least one address or throws.
 */
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/graphics/texture.h"
#include "engine/host/operating_system.h"
#include "network/network_manager.h"
#include "script/host/game_lua_config.h"
#include "shell/util/util.h"

namespace Torvik::Lua::Util {
namespace {

using Engine::CurrentHost;
using Network::NetworkManager;

bool IsMobile() {
    return Engine::RunsOnIos() || Engine::RunsOnAndroid();
}

// A plain ASCII comparison, which does not depend on the locale and is well defined for negative
// `char` values, unlike `std::isdigit`.
bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// From 0 to 255, without a sign or a leading zero.
bool IsOctet(const std::string& text) {
    // Parsing as 8 bits bounds the value, and printing it again exposes other spellings: "01"
    // parses to 1, which prints as "1" and so is refused.
    const auto number = Base::TryParse<std::uint8_t>(text);
    return number && std::to_string(*number) == text;
}

}  // namespace

std::string DataPath() {
    const Engine::HostFolders& folders = CurrentHost().Folders();
    // Debug mode counts only off the phones; a phone uses the persistent folder either way. With
    // "/p" as that folder and "Abc" as the name, the result is "/p/abc/".
    if (GameLuaConfig::DebugMode && !IsMobile()) {
        return folders.data + "/StreamingAssets/";
    }
    return folders.persistent + "/" + Base::ToLower(GameLuaConfig::AppName) + "/";
}

std::string GetRelativePath() {
    // Off the phones this ignores debug mode and names the packaged folder, so it need not be the
    // place that `DataPath` gives.
    return IsMobile() ? "file:///" + DataPath() : "file://" + CurrentHost().Folders().packaged + "/";
}

std::string AppContentPath() {
    const std::string& data = CurrentHost().Folders().data;
    if (Engine::RunsOnIos()) {
        return data + "/Raw/";
    }
    // On Android the content lies inside the application's archive, and "!/" separates the archive
    // from the entry within it. The result is an address, not a folder that ordinary file calls
    // can open.
    return Engine::RunsOnAndroid() ? "jar:file://" + data + "!/assets/" : data + "/StreamingAssets/";
}

std::string FileLuaPath(std::string_view name) {
    // The suffix has to go before dots become slashes, or "a.b.lua" would end up as
    // "LuaUI/a/b/lua.lua". Lower case serves the test only: "A.B.LUA" gives "LuaUI/A/B.lua".
    if (Base::ToLower(name).ends_with(".lua")) {
        name = name.substr(0, name.rfind('.'));
    }
    return "LuaUI/" + Base::ReplaceAll(name, ".", "/") + ".lua";
}

std::string GetFileText(Text path) {
    return Base::ReadText(path);
}

bool WirteTexture(Engine::Handle<Engine::Texture> texture, Text path) {
    try {
        // The image is read and encoded in full before the write begins, so a failure in either
        // step does not touch the file.
        Base::WriteAtomically(path, texture->Read().EncodePng());
        return true;
    } catch (const std::exception& failure) {
        Base::LogError("写入图片到本地文件 {} 失败: {}", path, failure.what());
        return false;
    }
}

bool NetAvailable() {
    return CurrentHost().GetReachability() != Engine::Reachability::NotReachable;
}

bool IsWifi() {
    return CurrentHost().GetReachability() == Engine::Reachability::LocalNetwork;
}

std::string GetIP() {
    std::string address = NetworkManager::GetIP();
    Base::LogDebug("**** Try Get IP:{0}", address);
    return address;
}

bool IsIPAddress(std::string_view text) {
    // An address may begin and end anywhere, so one digit will do for each of its outer numbers.
    const std::vector<std::string> pieces = Base::Split(text, ".");
    for (std::size_t i = 0; i + 3 < pieces.size(); ++i) {
        const std::string& first = pieces[i];
        const std::string& last = pieces[i + 3];
        const bool hasEnds = !first.empty() && IsDigit(first.back()) && !last.empty() && IsDigit(last.front());
        if (hasEnds && IsOctet(pieces[i + 1]) && IsOctet(pieces[i + 2])) {
            return true;
        }
    }
    return false;
}

std::string GetIPFromHostName(Text hostName, bool rejectSeveral) {
    const std::vector<std::string> addresses = GetAllIPFromHostName(hostName);
    if (rejectSeveral && addresses.size() > 1) {
        throw std::invalid_argument("hostName: There is more that one IP address to the specified host.");
    }
    // `front` needs no check, as an empty list has already led to an exception. Unless
    // `rejectSeveral` is set, further addresses are ignored.
    return addresses.front();
}

std::vector<std::string> GetAllIPFromHostName(Text hostName) {
    std::vector<std::string> addresses = NetworkManager::Resolve(hostName);
    if (addresses.empty()) {
        throw std::invalid_argument("hostName: Unable to retrieve address from specified host name.");
    }
    return addresses;
}

std::string GetSimWinEnvironment() {
    if (!isSimWindows) {
        return {};
    }
    return isWindowsDevQA ? "EnvWinHalcyraQA" : "EnvWinHalcyra";
}

void SetBoardText(Text text) {
    CurrentHost().SetClipboard(text);
}

}  // namespace Torvik::Lua::Util
