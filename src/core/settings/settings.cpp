#include "core/settings/settings.h"

#include <fmt/format.h>

#include "base/files.h"
#include "engine/host/host.h"

namespace Ilvo {
namespace {

std::string BesideDataFolder(std::string_view file) {
    return fmt::format("{}/../{}", Engine::CurrentHost().Folders().data, file);
}

}  // namespace

std::string& Settings::kScriptStandalonePath() {
    static std::string path = Base::JoinPath(Engine::CurrentHost().Folders().persistent, "debug");
    return path;
}

std::string Settings::kResourceExternalPath() {
    return Engine::CurrentHost().Folders().persistent + "/data/";
}

std::string Settings::kResourceInstallPath() {
    return Engine::CurrentHost().Folders().packaged;
}

std::string Settings::kResourceLogAssetBundleOrderPath() {
    return BesideDataFolder(kResourceLogAssetBundleOrderFile);
}

std::string Settings::kResourceLogDirectBundleOrderPath() {
    return BesideDataFolder(kResourceLogDirectBundleOrderFile);
}

}  // namespace Ilvo
