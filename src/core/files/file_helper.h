#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "engine/loop/task.h"

namespace Framework::FileSys {

/// Reads from wherever a path points: a web address (see `NeedWebRequest`), a built-in resource ("RES::" and its name)
/// or a plain file. An address is tried twice, for up to 30 seconds each time.
///
/// Reading and copying do not throw: they set `error`, which is empty after a success. Built-in resources belong to the
/// main thread; the rest works on any.
class FileHelper {
public:
    static constexpr std::string_view CacheMd5Ext = ".mdc";

    [[nodiscard]] static bool IsBundleFile(std::string_view extension);
    /// "http://", "https://", "ftp://", "file:///" or "jar:".
    [[nodiscard]] static bool NeedWebRequest(std::string_view path);
    /// The first three of those.
    [[nodiscard]] static bool IsRemoteRequest(std::string_view path);
    [[nodiscard]] static bool IsResourceRequest(std::string_view path);

    /// Makes the folders that lead to the file. Throws `Base::FileError`.
    static void CreateDirectoriesByPath(const std::string& filePath);

    /// Blocks. Empty after a failure.
    static std::string ReadAllText(const std::string& path, std::string& error);
    /// The first source that can be read; if none can, `error` is the last one's.
    static std::string ReadAllText(const std::vector<std::string>& paths, std::string& error);
    /// The same without blocking. Calls back once, with the text and the error.
    static Engine::Task ReadAllText(std::vector<std::string> paths,
                                    Base::Action<const std::string&, const std::string&> callback);
    /// Only a plain file has its "\r"s taken off. Nothing after a failure.
    static std::optional<std::vector<std::string>> ReadAllLines(const std::string& path, std::string& error);

    /// Byte for byte, to a plain file, which keeps its old content if the copy fails.
    static void Copy(const std::string& srcPath, const std::string& dstPath, std::string& error);

    // The MD5 of a file may be kept beside it, in a file that ends in `CacheMd5Ext`. These throw `Base::FileError`.
    static void RawDeleteFileMd5Cache(const std::string& path);
    static void RawWriteFileMd5Cache(const std::string& path, std::string_view md5);
    /// Empty when none is kept.
    [[nodiscard]] static std::string ReadFileMd5Cache(const std::string& path);

    // Each gives 32 upper-case digits.
    /// Empty when there is no such file.
    [[nodiscard]] static std::string CalcFileMd5(const std::string& path);
    [[nodiscard]] static std::string CalcMd5(std::string_view bytes);
    [[nodiscard]] static std::string CalcMd5ByStr(std::string_view text) { return CalcMd5(text); }

    /// "?" and `count` random capitals and digits, which get a request past caches.
    [[nodiscard]] static std::string GenerateRandomURLParam(int count);
};

}  // namespace Framework::FileSys
