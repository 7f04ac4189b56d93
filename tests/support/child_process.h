#pragma once

#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/descriptor.h"
#include "support/wait.h"

namespace Testing {

struct ProcessOptions {
    /// The working folder; empty keeps ours.
    std::filesystem::path folder;
    /// "NAME=value" entries that go before our own environment.
    std::vector<std::string> environment;
    /// How long `RunProcess` waits for it to end.
    std::chrono::milliseconds patience = kPatience;
};

/// A running program. It is killed when this object goes, or the thread that started it: none outlives its test.
/// What it prints is kept in full, so it never blocks on a reader.
class ChildProcess {
public:
    /// The first word is the program, looked up in PATH. One that cannot be started exits with 127.
    explicit ChildProcess(const std::vector<std::string>& command, const ProcessOptions& options = {});
    ~ChildProcess();

    [[nodiscard]] pid_t Id() const { return m_id; }

    /// To its standard input. What it no longer reads is dropped.
    void Write(std::string_view bytes);
    void CloseInput();

    /// All of its standard output, or standard error, so far.
    [[nodiscard]] std::string Output() const;
    [[nodiscard]] std::string Errors() const;
    /// Waits for the next line of its standard output. Throws if none comes.
    std::string ReadLine();
    /// Waits until either stream holds `text`. False if it exits first, or takes too long.
    [[nodiscard]] bool WaitForText(std::string_view text);

    [[nodiscard]] bool IsRunning();
    void Signal(int signal);
    /// Sends SIGKILL and waits.
    void Kill();
    /// The exit code, or 128 plus the signal that ended it. Throws if it is still running after `limit`.
    int Wait(std::chrono::milliseconds limit = kPatience);

private:
    /// Waits until `condition` holds or can no longer come to.
    bool WaitWhileRunning(auto condition);

    Descriptor m_input;
    Descriptor m_output;
    Descriptor m_errors;
    pid_t m_id = 0;
    std::size_t m_nextLine = 0;
    std::optional<int> m_exitCode;
};

struct ProcessResult {
    int exitCode = 0;
    std::string output;
    std::string errors;
};

/// Runs a program to its end.
ProcessResult RunProcess(const std::vector<std::string>& command, std::string_view input = {},
                         const ProcessOptions& options = {});

}  // namespace Testing
