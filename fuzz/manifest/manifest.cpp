// A manifest from the content network is read, and one that is taken is saved and read back to the same entries. The
// catalogue over it finds every bundle and asset that it lists, and it merges into an installed manifest.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "resources/manifest/catalogue.h"
#include "resources/manifest/resource_manifest.h"

namespace fs = std::filesystem;

namespace {

std::shared_ptr<Ilvo::ResourceManifest> Read(std::string bytes) {
    std::istringstream stream(std::move(bytes));
    try {
        return Ilvo::ResourceManifest::Load(stream);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto manifest = Read(std::string(reinterpret_cast<const char*>(data), size));
    if (!manifest) {
        return 0;
    }
    for (const auto& [name, meta] : manifest->resources()) {
        // A taken manifest has only paths that stay in their folders.
        std::ignore = meta->localPath();
        std::ignore = meta->installPath();
    }
    static const fs::path saved = fs::temp_directory_path() / ("torvik-fuzz-manifest-" + std::to_string(getpid()));
    manifest->Save(saved);
    const auto again = Ilvo::ResourceManifest::Load(saved, false);
    fs::remove(saved);
    if (!again || again->resources().size() != manifest->resources().size() || again->orders != manifest->orders) {
        std::abort();
    }
    for (const auto& [name, meta] : manifest->resources()) {
        const auto* other = again->resources().Find(name);
        if (!other || (*other)->md5 != meta->md5 || (*other)->size != meta->size || (*other)->dir != meta->dir ||
            (*other)->depends != meta->depends || (*other)->assets != meta->assets) {
            std::abort();
        }
    }
    Ilvo::Catalogue catalogue;
    catalogue.SetManifest(manifest);
    catalogue.cdns = {"http://a/", "http://b/"};
    for (const auto& [name, meta] : manifest->resources()) {
        if (!catalogue.GetResourceFileMetaByAsset(name) || catalogue.GetUrls(meta->remotePath()).size() != 2) {
            std::abort();
        }
        for (const std::string& asset : meta->assets) {
            if (!catalogue.GetResourceFileMetaByAsset(asset)) {
                std::abort();
            }
        }
    }
    // Installed: one bundle that stays and one that goes.
    const auto installed =
        Read(R"({"bundles":[{"assetBundleName":"a.engine3d","md5":"0123456789abcdef0123456789abcdef"},
                                              {"assetBundleName":"gone.engine3d","md5":"1"}]})");
    installed->Megre(manifest.get());
    if (installed->resources().size() != manifest->resources().size()) {
        std::abort();
    }
    Ilvo::ResourceManifest::_ReleaseAll();
    return 0;
}
