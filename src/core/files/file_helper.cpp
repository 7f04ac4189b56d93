/*
 * Reads text from plain files, web addresses and built-in resources, copies them to disk, and
 * keeps MD5 sums beside files. The prefix of a path selects the source. Helpers in the anonymous
 * namespace throw on failure, and the public reading and copying calls turn that into an error
 * string, empty on success.
 */
#include "core/files/file_helper.h"

#include <filesystem>
#include <limits>

#include "base/digest.h"
#include "base/file_writer.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/assets/built_in.h"
#include "engine/host/web_request.h"
#include "engine/maths/random.h"

namespace Framework::FileSys {
namespace {

constexpr std::string_view kResourcePrefix = "RES::";
// Counts all tries, the first included, so a failed request is repeated once.
constexpr int kWebTries = 2;
constexpr float kWebTimeoutSeconds = 30;

std::string CachePath(const std::string& path) {
    return path + std::string(FileHelper::CacheMd5Ext);
}

std::shared_ptr<Engine::WebRequest> SendRequest(const std::string& url) {
    auto request = Engine::WebRequest::Get(url);
    request->SetTimeout(kWebTimeoutSeconds);
    request->Send();
    return request;
}

std::string Download(const std::string& url) {
    // Has no end condition because the body always leaves by returning or throwing. If both tries
    // fail, the second one's error is thrown.
    for (int attempt = 1;; ++attempt) {
        const auto request = SendRequest(url);
        const std::optional<std::string> error = request->Wait().Error();
        if (!error) {
            return request->Body();
        }
        if (attempt == kWebTries) {
            throw Base::FileError(*error);
        }
    }
}

std::string ReadResource(std::string_view name) {
    if (std::optional<std::string> bytes = Engine::BuiltIn::Read(name)) {
        return std::move(*bytes);
    }
    throw Base::FileError(fmt::format("There is no built-in resource \"{}\"", name));
}

bool IsPlainFile(std::string_view path) {
    return !FileHelper::NeedWebRequest(path) && !FileHelper::IsResourceRequest(path);
}

std::string ReadSource(const std::string& path) {
    if (IsPlainFile(path)) {
        return Base::ReadBytes(path);
    }
    // The prefix is cut off before the lookup: `RES::a/b` asks for `a/b`.
    return FileHelper::NeedWebRequest(path) ? Download(path) : ReadResource(path.substr(kResourcePrefix.size()));
}

/// Without holding the whole file in memory.
void CopyPlainFile(const std::string& source, const std::string& destination) {
    // The copy is made under a neighbouring name and swapped in at the end, so a failure midway
    // leaves the old destination as it was.
    const std::string partial = destination + ".copying";
    try {
        std::filesystem::copy_file(source, partial, std::filesystem::copy_options::overwrite_existing);
        // The source may be one of the package's read-only files.
        std::filesystem::permissions(partial, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        Base::SyncFile(partial);
        Base::ReplaceFile(partial, destination);
    } catch (const std::runtime_error&) {
        // Filesystem errors are runtime errors too, so a half-made copy is removed for them as
        // well before the failure goes on.
        Base::RemoveFile(partial);
        throw;
    }
}

/// The message of the action's failure, or nothing.
template <class Action>
std::string ErrorOf(const Action& action) {
    // Only runtime errors become text. Others, such as `std::bad_alloc`, pass through to the
    // caller.
    try {
        action();
        return "";
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
}

}  // namespace

// Expects the extension without its dot. A file with no extension counts as a bundle.
bool FileHelper::IsBundleFile(std::string_view extension) {
    return extension.empty() || extension == "engine3d";
}

bool FileHelper::NeedWebRequest(std::string_view path) {
    return IsRemoteRequest(path) || path.starts_with("file:///") || path.starts_with("jar:");
}

bool FileHelper::IsRemoteRequest(std::string_view path) {
    return path.starts_with("http://") || path.starts_with("https://") || path.starts_with("ftp://");
}

bool FileHelper::IsResourceRequest(std::string_view path) {
    return path.starts_with(kResourcePrefix);
}

void FileHelper::CreateDirectoriesByPath(const std::string& filePath) {
    // A bare file name has no parent folder, and then there is nothing to create.
    if (const std::string folder = Base::ParentPath(filePath); !folder.empty()) {
        Base::CreateFolders(folder);
    }
}

std::string FileHelper::ReadAllText(const std::string& path, std::string& error) {
    std::string bytes;
    // When the read throws, `bytes` stays empty, so the caller gets an empty text along with the
    // error.
    error = ErrorOf([&] { bytes = ReadSource(path); });
    return std::string(Base::StripBom(bytes));
}

std::string FileHelper::ReadAllText(const std::vector<std::string>& paths, std::string& error) {
    // Lets an empty list of paths return an empty text without an error. If every path fails, the
    // last one's error remains.
    error.clear();
    for (const std::string& path : paths) {
        if (std::string text = ReadAllText(path, error); error.empty()) {
            return text;
        }
    }
    return "";
}

// The list and the callback are taken by value because the coroutine may outlive the caller's own
// copies.
Engine::Task FileHelper::ReadAllText(std::vector<std::string> paths,
                                     Base::Action<const std::string&, const std::string&> callback) {
    std::string text;
    std::string error;
    for (const std::string& path : paths) {
        if (NeedWebRequest(path)) {
            // The first try must not depend on `error`, which is still empty for the first path;
            // only the repeat does.
            for (int attempt = 0; attempt == 0 || (attempt < kWebTries && !error.empty()); ++attempt) {
                const auto request = SendRequest(path);
                co_await request;
                error = request->Error().value_or("");
                text = error.empty() ? request->Text() : "";
            }
        } else {
            // Plain files and resources are read at once, without suspending.
            text = ReadAllText(path, error);
        }
        if (error.empty()) {
            break;
        }
    }
    if (callback) {
        callback(text, error);
    }
}

std::optional<std::vector<std::string>> FileHelper::ReadAllLines(const std::string& path, std::string& error) {
    const std::string text = ReadAllText(path, error);
    if (!error.empty()) {
        // Nothing, rather than an empty list, tells a failed read from an empty file.
        return std::nullopt;
    }
    return IsPlainFile(path) ? Base::SplitLines(text) : Base::Split(text, "\n");
}

void FileHelper::Copy(const std::string& srcPath, const std::string& dstPath, std::string& error) {
    if (NeedWebRequest(dstPath)) {
        error = "FileHelper->Copy dstPath is url : " + dstPath;
        return;
    }
    error = ErrorOf([&] {
        CreateDirectoriesByPath(dstPath);
        // The stored sum goes before the file changes. Should the copy then fail, the sum is
        // merely absent and cannot describe the wrong contents.
        RawDeleteFileMd5Cache(dstPath);
        if (IsPlainFile(srcPath)) {
            CopyPlainFile(srcPath, dstPath);
        } else {
            // The source is read completely before writing begins, so a failed download does not
            // touch the destination.
            Base::WriteAtomically(dstPath, ReadSource(srcPath));
        }
    });
}

void FileHelper::RawDeleteFileMd5Cache(const std::string& path) {
    Base::RemoveFile(CachePath(path));
}

// Stores the sum exactly as given. `CalcFileMd5` and `CalcMd5` give upper case, so a sum from
// elsewhere should be in upper case too if it is to compare equal.
void FileHelper::RawWriteFileMd5Cache(const std::string& path, std::string_view md5) {
    Base::WriteBytes(CachePath(path), md5);
}

std::string FileHelper::ReadFileMd5Cache(const std::string& path) {
    return Base::FileExists(CachePath(path)) ? Base::ReadText(CachePath(path)) : "";
}

// An empty result means that the file does not exist.
std::string FileHelper::CalcFileMd5(const std::string& path) {
    return Base::FileExists(path) ? Base::ToUpper(Base::Md5HexOfFile(path)) : "";
}

std::string FileHelper::CalcMd5(std::string_view bytes) {
    return Base::ToUpper(Base::Md5Hex(bytes));
}

std::string FileHelper::GenerateRandomURLParam(int count) {
    Engine::Random random;
    std::string parameter = "?";
    for (int i = 0; i < count; ++i) {
        const int drawn = random.Integer(0, std::numeric_limits<int>::max());
        // An odd draw gives a letter and an even one a digit: 27 becomes `B` (27 % 26 = 1) and 28
        // becomes `8`. A count of zero or less leaves just the question mark.
        parameter += static_cast<char>(drawn % 2 == 1 ? 'A' + drawn % 26 : '0' + drawn % 10);
    }
    return parameter;
}

}  // namespace Framework::FileSys
