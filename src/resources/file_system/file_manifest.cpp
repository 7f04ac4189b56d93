/*
 * Turns catalogue text into entries keyed by name, and back into text. LoadManifest fetches the
 * text from a file or an address and hands it to LoadFromText, which walks the lines between the
 * signs and has ABFileInfo::Parse read each entry; LoadFromOldVersion does the same for fields
 * split by bars. Merge lays a newer catalogue over this one. Entries are held by shared pointer,
 * so one object can stand in several catalogues, and its locate decides which folder its path is
 * built from.
 */
#include "resources/file_system/file_manifest.h"

#include <boost/json/value_to.hpp>

#include <algorithm>

#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "core/logging/c_logger.h"
#include "engine/host/web_request.h"
#include "resources/file_system/file_system.h"

namespace Framework::FileSys {
namespace {

constexpr float kLoadTimeoutSeconds = 2;

std::vector<std::string> LinesOf(std::string_view text) {
    return Base::Split(text, "\r\n", Base::EmptyPieces::Drop);
}

// A missing member and a null one both come out as nothing; a member of the wrong type makes
// value_to throw.
template <class T>
std::optional<T> MemberOf(const Base::JsonObject& object, std::string_view key) {
    const Base::Json* member = object.if_contains(key);
    return member && !member->is_null() ? std::optional(boost::json::value_to<T>(*member)) : std::nullopt;
}

// Absent names become null, which MemberOf reads back as absent, while an empty list stays an
// empty array.
Base::Json ToJson(const NameList& names) {
    return names ? Base::Json(Base::JsonArray(names->begin(), names->end())) : Base::Json();
}

std::optional<std::string> TryRead(const std::string& path, bool isAddress) {
    if (isAddress) {
        const auto request = Engine::WebRequest::Get(path);
        request->SetTimeout(kLoadTimeoutSeconds);
        return request->Wait().Error() ? std::nullopt : std::optional(request->Text());
    }
    try {
        return Base::ReadText(path);
    } catch (const Base::FileError&) {
        return std::nullopt;
    }
}

/// In upper case, as the stored names spell it and as the file's digest is compared with it.
std::string Md5Of(std::string_view digits) {
    // An empty string passes, so an entry without an md5 is accepted.
    if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
        throw Base::FormatError(fmt::format("the md5 {:?} is not hex", digits));
    }
    return Base::ToUpper(digits);
}

}  // namespace

ABFileInfo ABFileInfo::Parse(std::string_view line) {
    const Base::Json json = Base::ParseJson(line, "catalogue entry");
    const Base::JsonObject& object = json.as_object();
    // Only the name is required, since value() throws without it. The line
    // {"name":"a.u","md5":"0af1"} gives the md5 "0AF1", size 0 and no lists.
    ABFileInfo info{
        .name = MemberOf<std::string>(object, "name").value(),
        .md5 = Md5Of(MemberOf<std::string>(object, "md5").value_or("")),
        .size = MemberOf<std::int64_t>(object, "size").value_or(0),
        .dependencies = MemberOf<NameList::value_type>(object, "dependencies"),
        .assets = MemberOf<NameList::value_type>(object, "assets"),
    };
    if (info.size < 0) {
        throw Base::FormatError(fmt::format("the size of {:?} is negative", info.name));
    }
    return info;
}

std::string ABFileInfo::ToString() const {
    return Base::WriteJson(Base::JsonObject{
        {"name", name},
        {"md5", md5},
        {"size", size},
        {"dependencies", ToJson(dependencies)},
        {"assets", ToJson(assets)},
    });
}

std::string BundleFileInfo::fileMD5Name() const {
    return FileSystem::StoredName(name, md5);
}

std::optional<std::string> BundleFileInfo::filePath() const {
    switch (locate) {
        case FileLocate::Local:
            return targetPath();
        case FileLocate::Package:
            return Base::JoinContained(FileSystem::PACKAGE_ROOT(), fileMD5Name());
        default:
            return std::nullopt;
    }
}

std::string BundleFileInfo::tempPath() const {
    return Base::JoinContained(FileSystem::TEMP_LOCAL_ROOT(), fileMD5Name());
}

std::string BundleFileInfo::targetPath() const {
    return Base::JoinContained(FileSystem::LOCAL_ROOT(), fileMD5Name());
}

std::shared_ptr<FileManifest> FileManifest::LoadManifest(const std::string& path, bool isStreamingAssets,
                                                         FileLocate locate) {
    const std::optional<std::string> text = TryRead(path, isStreamingAssets);
    if (!text) {
        return nullptr;
    }
    auto manifest = std::make_shared<FileManifest>();
    // The result is dropped, so text without a complete file list still gives a manifest; null
    // means only that nothing could be read.
    manifest->LoadFromText(*text, locate);
    return manifest;
}

bool FileManifest::LoadFromText(std::string_view text, FileLocate locate) {
    bool inFileList = false;
    bool inCopyList = false;
    bool ended = false;
    for (const std::string& line : LinesOf(text)) {
        // The sign looked for depends on the state, so each match flips it. A second start sign
        // sets ended back to false until its own end sign arrives, so true means that the last
        // list opened was also closed.
        if (line.starts_with(inFileList ? END_FILE_LIST_SIGN : START_FILE_LIST_SIGN)) {
            ended = inFileList;
            inFileList = !inFileList;
            continue;
        }
        if (inFileList) {
            AddLine(line, locate);
        }
        if (line.starts_with(inCopyList ? END_COPY_LIST_SIGN : START_COPY_LIST_SIGN)) {
            inCopyList = !inCopyList;
        } else if (inCopyList) {
            // The list is made with its first name, so a copy list without any stays absent.
            NameList& names = m_copyFileBundleNameList;
            (names ? *names : names.emplace()).emplace_back(Base::Trim(line));
        }
    }
    return ended;
}

void FileManifest::AddLine(std::string_view line, FileLocate locate) {
    try {
        // A taken name makes AddBundleFile throw, which is caught below, so the first entry of a
        // name wins.
        AddBundleFile(std::make_shared<BundleFileInfo>(ABFileInfo::Parse(line), locate));
    } catch (const std::exception&) {
        // A damaged line loses only itself.
    }
}

void FileManifest::LoadFromOldVersion(std::string_view text, FileLocate locate) {
    for (const std::string& line : LinesOf(text)) {
        const std::vector<std::string> fields = Base::Split(line, "|");
        if (fields.size() == 3 || fields.size() == 4) {
            // A size that is no number, or is negative, counts as 0: "a.u|0af1|-5" gives size 0
            // and the md5 "0AF1". A fourth field is accepted and ignored.
            const std::int64_t size = std::max<std::int64_t>(Base::TryParse<std::int64_t>(fields[2]).value_or(0), 0);
            const ABFileInfo entry{fields[0], Base::ToUpper(fields[1]), size};
            // Nothing is caught here, so after a duplicate's throw the entries before it remain in
            // the catalogue.
            AddBundleFile(std::make_shared<BundleFileInfo>(entry, locate));
        } else if (!Base::Trim(line).empty()) {
            Log::CLogger::LogError("FileSystem->ParseFileVerInfo Invalide line : " + line);
        }
    }
}

std::string FileManifest::SerializeToString() const {
    std::string text = fmt::format("{}\n", START_FILE_LIST_SIGN);
    for (const auto& [name, entry] : m_resouces) {
        text += entry->ToString() + '\n';
    }
    return text + fmt::format("{}\n", END_FILE_LIST_SIGN);
}

void FileManifest::Merge(const FileManifest& other) {
    for (const auto& [name, theirs] : other.m_resouces) {
        // An unknown name takes their entry, which both catalogues then share. For a known one
        // with the same md5 our object stays, and its locate with it: ours Local and theirs Remote
        // stays Local, so the copy on the device remains in use. Names that the other lacks are
        // left alone.
        BundleFileInfoPtr& ours = m_resouces.try_emplace(name, theirs).first->second;
        if (ours->md5 != theirs->md5) {
            m_resourceInvalids.push_back(std::exchange(ours, theirs));
            continue;
        }
        // Theirs are the newer lists, also where they have none.
        ours->dependencies = theirs->dependencies;
        ours->assets = theirs->assets;
    }
    m_copyFileBundleNameList = other.m_copyFileBundleNameList;
}

BundleFileInfoPtr FileManifest::GetFile(std::string_view name) const {
    const BundleFileInfoPtr* found = m_resouces.Find(name);
    return found ? *found : nullptr;
}

bool FileManifest::TryGetBundleFileInfo(std::string_view name, BundleFileInfoPtr& info) const {
    info = GetFile(name);
    return info != nullptr;
}

void FileManifest::AddBundleFile(BundleFileInfoPtr info) {
    // The pointer is copied and not moved, because the message below still needs its name.
    if (!m_resouces.try_emplace(Base::Require(info, "the bundle file").name, info).second) {
        throw std::invalid_argument(fmt::format("The catalogue has the file \"{}\" already", info->name));
    }
}

}  // namespace Framework::FileSys
