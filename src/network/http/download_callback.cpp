#include "network/http/download_callback.h"

#include <fmt/format.h>

#include <cstring>

#include "base/files.h"
#include "binding/lua_reference.h"
#include "core/dispatch/synchronization_context.h"

namespace Torvik::Network {
namespace {

class ScriptCallback final : public IHttpDownloadCallback, public std::enable_shared_from_this<ScriptCallback> {
public:
    ScriptCallback(std::shared_ptr<Binding::LuaTable> table, Base::Value param)
        : m_table(std::move(table)), m_param(std::move(param)) {}

    void OnEndGetResponse(const Base::HttpHead& response) override { Post("OnEndGetResponse", response); }

    void OnPrepare(std::int64_t length, const std::shared_ptr<ResumeFile>& file, const Base::Value& param) override {
        Post("OnPrepare", length, file, param);
    }

    void OnProcess(std::string bytes, const Base::Value& param) override {
        if (m_ended) {
            throw std::runtime_error("the script has stopped listening");
        }
        Post("OnProcess", std::move(bytes), param);
    }

    void OnComplate(const Base::Value& param) override { Post("OnComplate", param); }

    void OnError(const Base::Value&, const std::exception& failure) override {
        SynchronizationContext::Instance().PostNext(
            [self = shared_from_this(), text = std::string(failure.what())] { self->Fail(text); });
    }

private:
    /// The download runs ahead of the script, so once a method has failed the calls that are still queued are dropped.
    template <class... Args>
    void Post(const char* method, Args... arguments) {
        SynchronizationContext::Instance().PostNext(
            [self = shared_from_this(), method, ... args = std::move(arguments)] {
                try {
                    if (!self->m_ended) {
                        self->Call(method, args...);
                    }
                } catch (const std::exception& failure) {
                    self->Fail(failure.what());
                }
            });
    }

    void Fail(const std::string& text) {
        if (!m_ended.exchange(true)) {
            Call("OnError", m_param, text);
        }
    }

    void Call(const char* method, const auto&... arguments) {
        if (m_table->Expired()) {
            m_ended = true;
        } else if (const auto function = m_table->FindFunction(method)) {
            function->Call(m_table, arguments...);
        }
    }

    const std::shared_ptr<Binding::LuaTable> m_table;
    const Base::Value m_param;
    std::atomic<bool> m_ended = false;
};

}  // namespace

std::shared_ptr<IHttpDownloadCallback> ScriptDownloadCallback(std::shared_ptr<Binding::LuaTable> table,
                                                              Base::Value param) {
    return std::make_shared<ScriptCallback>(std::move(table), std::move(param));
}

ResumeFile::ResumeFile(std::string path) : m_path(std::move(path)) {
    Base::AppendBytes(m_path, {});
    m_file.reset(std::fopen(m_path.c_str(), "abe"));
    if (!m_file) {
        Fail("open");
    }
}

std::int64_t ResumeFile::Length() const {
    const std::lock_guard lock(m_mutex);
    if (!m_file || fseeko(m_file.get(), 0, SEEK_END) != 0) {
        Fail("measure");
    }
    return ftello(m_file.get());
}

void ResumeFile::Write(std::string_view bytes) {
    const std::lock_guard lock(m_mutex);
    if (!m_file || std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) != bytes.size() ||
        std::fflush(m_file.get()) != 0) {
        Fail("write");
    }
}

void ResumeFile::Close() {
    const std::lock_guard lock(m_mutex);
    m_file.reset();
}

void ResumeFile::Fail(std::string_view action) const {
    const std::string reason = m_file ? std::strerror(errno) : "it is not open";
    throw Base::FileError(fmt::format("Cannot {} {}: {}", action, m_path, reason));
}

}  // namespace Torvik::Network
