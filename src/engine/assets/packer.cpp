#include "engine/assets/packer.h"

#include <algorithm>
#include <limits>

#include "base/digest.h"
#include "base/files.h"
#include "base/json.h"
#include "base/zip.h"
#include "engine/assets/formats.h"
#include "engine/assets/pack_plan.h"
#include "engine/host/app_info.h"

namespace Engine {
namespace {

constexpr std::string_view kManifestName = "manifest";
constexpr std::string_view kCompressedExtension = ".cmp";

/// A folder that is being brought up to date.
class Output {
public:
    explicit Output(std::string folder) : m_folder(std::move(folder)) {}

    /// A server may be serving the folder, so no file is ever seen half written.
    void Put(const std::string& path, std::string_view bytes) {
        const std::string target = Base::JoinContained(m_folder, path);
        if (!Base::FileExists(target) || Base::ReadBytes(target) != bytes) {
            Base::WriteAtomically(target, bytes);
        }
        m_written.insert(path);
    }

    void RemoveTheRest() const {
        for (const std::string& path : Base::ListFiles(m_folder)) {
            if (!m_written.contains(path)) {
                Base::RemoveFile(Base::JoinPath(m_folder, path));
            }
        }
    }

private:
    std::string m_folder;
    std::set<std::string> m_written;
};

std::string BuildBundle(const PlannedBundle& bundle) {
    Base::ZipWriter archive;
    for (const auto& [lowerCase, file] : bundle.files) {
        std::string bytes = Base::ReadBytes(file.sourcePath);
        if (bytes.size() > kLargestBundleAsset) {
            throw std::length_error(fmt::format("\"{}\" is larger than the {} bytes that an asset may have",
                                                file.sourcePath, kLargestBundleAsset));
        }
        archive.Add(file.path, std::move(bytes));
    }
    std::string bytes = "Torvik bundle 1\n";
    bytes.resize(kBundlePrefixSize);
    bytes += archive.Finish();
    if (bytes.size() > std::numeric_limits<std::int32_t>::max()) {
        throw std::length_error(fmt::format("The bundle \"{}\" is too large for a manifest", bundle.entry.name));
    }
    return bytes;
}

/// In the installed manifest, the bundles that ship are in the state "installed"; all others are "on the network".
std::string ManifestText(const std::vector<PackedBundle>& bundles, const std::vector<std::string>& orders,
                         bool installed) {
    Base::JsonArray entries;
    for (const PackedBundle& bundle : bundles) {
        Base::JsonArray assets;
        for (const std::string& asset : bundle.assets) {
            assets.push_back(Base::JsonObject{{"assetName", asset}});
        }
        entries.push_back(Base::JsonObject{
            {"assetBundleName", bundle.name},
            {"dir", bundle.dir},
            {"depends", Base::JsonArray(bundle.depends.begin(), bundle.depends.end())},
            {"assetsMetas", std::move(assets)},
            {"md5", bundle.md5},
            {"group", bundle.group},
            {"priority", bundle.priority},
            {"size", bundle.size},
            {"state", installed && bundle.shipped ? 1 : 0},
        });
    }
    return Base::WriteJson(
        Base::JsonObject{{"bundles", std::move(entries)}, {"orders", Base::JsonArray(orders.begin(), orders.end())}});
}

/// The file system's catalogue. A bundle without a `CatalogueName` is left out, and so is one that the package lacks.
std::string CatalogueText(const std::vector<PackedBundle>& bundles, bool installed) {
    std::string text = "#FILE_LIST_START\n";
    for (const PackedBundle& bundle : bundles) {
        if (bundle.CatalogueName() && (bundle.shipped || !installed)) {
            text += Base::WriteJson(Base::JsonObject{
                {"name", bundle.name},
                {"md5", Base::ToUpper(bundle.md5)},
                {"size", bundle.size},
                {"dependencies", Base::JsonArray(bundle.depends.begin(), bundle.depends.end())},
                {"assets", Base::JsonArray(bundle.assets.begin(), bundle.assets.end())},
            });
            text += '\n';
        }
    }
    return text + "#FILE_LIST_END\n";
}

void PutBundle(Output& folder, const PackedBundle& bundle, std::string_view bytes) {
    folder.Put(bundle.StoredPath(), bytes);
    if (const std::optional<std::string> name = bundle.CatalogueName()) {
        folder.Put(*name, bytes);
    }
}

/// Returns the MD5 of the compressed form.
std::string PublishManifest(Output& network, const std::string& name, const std::string& text) {
    Base::ZipWriter archive;
    archive.Add(name, text);
    const std::string compressed = archive.Finish();
    network.Put(name, text);
    network.Put(name + std::string(kCompressedExtension), compressed);
    return Base::Md5Hex(compressed);
}

void WriteApp(const std::string& source, const AppInfo& app, const std::string& appFolder) {
    const Base::JsonObject info{
        {"name", app.name}, {"identifier", app.identifier}, {"version", app.version}, {"bootScene", app.bootScene}};
    Output(appFolder).Put(std::string(kAppInfoFile), Base::WriteJson(info));

    const std::string resourceFolder = Base::JoinPath(source, kResourcesFolder);
    Output resources(Base::JoinPath(appFolder, kResourcesFolder));
    for (const std::string& path : Base::ListFiles(resourceFolder)) {
        if (!IsHiddenPath(path)) {
            resources.Put(path, Base::ReadBytes(Base::JoinPath(resourceFolder, path)));
        }
    }
    resources.RemoveTheRest();
}

/// Packing removes stale files from the application's folder, which therefore has to be one of its own making.
void CheckFolders(const std::string& source, const std::string& out, const std::string& appFolder) {
    if (!Base::FolderExists(source)) {
        throw Base::FileError(fmt::format("There is no folder \"{}\"", source));
    }
    const bool foreign =
        !Base::FileExists(Base::JoinPath(appFolder, kAppInfoFile)) && !Base::ListFiles(appFolder).empty();
    if (foreign || IsWithin(source, appFolder) || (IsWithin(source, out) && IsWithin(out, source))) {
        throw Base::FileError(fmt::format("Packing into \"{}\" would overwrite files that are not packed output", out));
    }
}

/// Clients ask for the manifest by the three numbers, so no other spelling would be found.
void CheckVersion(const std::string& version, const std::string& source) {
    const std::vector<std::string> numbers = Base::Split(version, ".");
    const auto plain = [](const std::string& text) {
        return Base::FormatNumber(Base::TryParse<int>(text).value_or(0)) == text;
    };
    if (numbers.size() != 3 || !std::ranges::all_of(numbers, plain)) {
        throw Base::FormatError(fmt::format("{}: the version \"{}\" is not of the form 1.0.0",
                                            Base::JoinPath(source, kAppInfoFile), version));
    }
}

}  // namespace

std::optional<std::string> PackedBundle::CatalogueName() const {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return std::nullopt;
    }
    return fmt::format("{}_{}{}", name.substr(0, dot), Base::ToUpper(md5), name.substr(dot));
}

const PackedBundle& PackResult::Get(std::string_view name) const {
    const auto found = std::ranges::find(bundles, name, &PackedBundle::name);
    if (found == bundles.end()) {
        throw std::out_of_range(fmt::format("There is no bundle \"{}\"", name));
    }
    return *found;
}

PackResult Pack(const std::string& source, const std::string& out) {
    const AppInfo app = ReadAppInfo(source);
    PackResult result{Base::JoinPath(out, "app"), Base::JoinPath(out, "network"), app.version};
    CheckFolders(source, out, result.appFolder);
    CheckVersion(app.version, source);
    const PackPlan plan = PlanPack(source, out);

    WriteApp(source, app, result.appFolder);
    Output network(result.networkFolder);
    Output package(Base::JoinPath(result.appFolder, kPackagedFolder));
    for (const PlannedBundle& planned : plan.bundles) {
        const std::string bytes = BuildBundle(planned);
        PackedBundle& bundle = result.bundles.emplace_back(planned.entry);
        bundle.md5 = Base::Md5Hex(bytes);
        bundle.size = std::ssize(bytes);
        PutBundle(network, bundle, bytes);
        if (bundle.shipped) {
            PutBundle(package, bundle, bytes);
        }
    }

    // The manifests come last, so that none names a file that is not there yet.
    const std::string manifest = ManifestText(result.bundles, plan.orders, false);
    result.compressedManifestMd5 = PublishManifest(network, app.version, manifest);
    PublishManifest(network, std::string(kManifestName), manifest);
    package.Put(std::string(kManifestName), ManifestText(result.bundles, plan.orders, true));
    const std::vector<std::string> numbers = Base::Split(app.version, ".");
    network.Put(fmt::format("FilesMD5_{}_{}.txt", numbers[1], numbers[2]), CatalogueText(result.bundles, false));
    package.Put("FilesMD5.txt", CatalogueText(result.bundles, true));
    package.RemoveTheRest();
    return result;
}

}  // namespace Engine
