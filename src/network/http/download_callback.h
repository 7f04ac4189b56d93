#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "base/http.h"
#include "base/value.h"

namespace Binding {
class LuaTable;
}

namespace Torvik::Network {

/// A file that a download grows: whatever is written goes to its end. Any thread. Failures are `Base::FileError`s.
class ResumeFile final : public Base::Object {
public:
    /// Creates the file and its folders if need be.
    explicit ResumeFile(std::string path);

    [[nodiscard]] std::int64_t Length() const;
    void Write(std::string_view bytes);
    void Close();

private:
    [[noreturn]] void Fail(std::string_view action) const;

    const std::string m_path;
    mutable std::mutex m_mutex;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file{nullptr, &std::fclose};
};

/// Hears of one download, on the download's own thread, in the order declared here. It ends with either `OnComplate`
/// or `OnError`; what any of the others throws is passed to `OnError`.
class IHttpDownloadCallback {
public:
    virtual ~IHttpDownloadCallback() = default;

    virtual void OnEndGetResponse(const Base::HttpHead& response) = 0;
    /// `length` is how many bytes are to come, or -1 if the server did not say. `file` may be null.
    virtual void OnPrepare(std::int64_t length, const std::shared_ptr<ResumeFile>& file, const Base::Value& param) = 0;
    /// Storing the bytes is the callback's job.
    virtual void OnProcess(std::string bytes, const Base::Value& param) = 0;
    virtual void OnComplate(const Base::Value& param) = 0;
    virtual void OnError(const Base::Value& param, const std::exception& failure) = 0;
};

/// Calls the table's methods of those names instead, on the main thread. Any of them may be missing.
/// `param` is the one that the download is given.
[[nodiscard]] std::shared_ptr<IHttpDownloadCallback> ScriptDownloadCallback(std::shared_ptr<Binding::LuaTable> table,
                                                                            Base::Value param);

}  // namespace Torvik::Network
