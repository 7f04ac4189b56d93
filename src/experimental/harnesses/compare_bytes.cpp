/*
 * Walks two files in step inside a coroutine that Start launches, keeping at most one open run of
 * differing bytes, which an equal byte or the end of the first file closes. Both files are held in
 * memory whole; only the walk is spread over frames, pausing whenever its time slice is spent.
 */
#include "experimental/harnesses/compare_bytes.h"

#include <optional>
#include <string>

#include "base/files.h"
#include "base/log.h"
#include "engine/host/host.h"
#include "engine/loop/time.h"

namespace Torvik::Experimental::Harnesses {
namespace {

/// The file's bytes, or nothing once its failure is logged.
std::optional<std::string> ReadDataFile(std::string_view relative) {
    try {
        return Base::ReadBytes(Base::JoinContained(Engine::CurrentHost().Folders().data, relative));
    } catch (const Base::FileError& error) {
        Base::LogError("CompareBytes cannot compare the files: {}", error.what());
        return std::nullopt;
    }
}

void LogRun(std::size_t first, std::size_t end) {
    Base::LogInfo("[{}, {}]", first, end);
}

}  // namespace

void CompareBytes::Start() {
    StartTask(Compare());
}

Engine::Task CompareBytes::Compare() {
    const std::optional<std::string> first = ReadDataFile(kFirstFile);
    const std::optional<std::string> second = first ? ReadDataFile(kSecondFile) : std::nullopt;
    if (!first || !second) {
        co_return;
    }
    const std::size_t length = first->size();
    std::optional<std::size_t> run;
    double sliceStart = Engine::Time::Real();
    for (std::size_t i = 0; i < length; ++i) {
        // Where the second file has ended, every byte differs.
        const bool differs = i >= second->size() || (*first)[i] != (*second)[i];
        if (differs && !run) {
            run = i;
        } else if (!differs && run) {
            // A run opened at 3 and met by an equal byte at 7 is logged as [3, 7], so byte 7
            // itself is not part of it.
            LogRun(*run, i);
            run.reset();
        }
        // The bar is set where a frame can see it: before each pause, and at the end.
        if (Engine::Time::Real() - sliceStart >= kSlice) {
            ShowProgress(i, length);
            co_await Engine::NextFrame{};
            // The slice restarts after the wait; otherwise the time between frames would count
            // against it and the next pause could come after a single byte.
            sliceStart = Engine::Time::Real();
        }
    }
    if (run) {
        LogRun(*run, length);
    }
    // For an empty file, length - 1 would wrap round to the largest size_t.
    if (length > 0) {
        ShowProgress(length - 1, length);
    }
    Base::LogInfo("done.");
}

void CompareBytes::ShowProgress(std::size_t index, std::size_t length) const {
    if (bar) {
        bar->SetLocalScale({static_cast<float>(index) / static_cast<float>(length), 1.0f, 1.0f});
    }
}

}  // namespace Torvik::Experimental::Harnesses
