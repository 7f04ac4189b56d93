/*
 * Runs a program with its standard input fed from a socket and its two output streams going into
 * in-memory files. Because the files keep everything, reading output means rereading a file from
 * its start, and waiting means checking that text together with the state of the process. The
 * child is reaped in one place, IsRunning, which stores the exit code that Wait returns.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <algorithm>
#include <stdexcept>

namespace Testing {
namespace {

Descriptor OpenCapture() {
    Descriptor file(Checked(memfd_create("capture", MFD_CLOEXEC), "memfd_create"));
    // With O_APPEND each write through this open file lands at its end, whatever the offset.
    Checked(fcntl(file.Get(), F_SETFL, O_APPEND), "fcntl");
    return file;
}

std::string ReadCapture(const Descriptor& file) {
    std::string text;
    char buffer[16384];
    // The child shares this file's offset, so pread names its own position and leaves the shared
    // one alone. An error ends the loop like the end of the file does.
    for (ssize_t count; (count = pread(file.Get(), buffer, sizeof buffer, text.size())) > 0;) {
        text.append(buffer, count);
    }
    return text;
}

std::vector<char*> PointersTo(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) {
        // The pointers borrow from `texts`, which must outlive them unchanged. The null added
        // below ends the list for exec.
        pointers.push_back(const_cast<char*>(text.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> WithOurEnvironment(std::vector<std::string> entries) {
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view ours = *entry;
        // Keeps the '=': "PATH=/bin" gives "PATH=", which a given "PATHS=x" does not match.
        const std::string_view prefix = ours.substr(0, ours.find('=') + 1);
        if (std::ranges::none_of(entries, [&](const std::string& given) { return given.starts_with(prefix); })) {
            entries.emplace_back(ours);
        }
    }
    return entries;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const ProcessOptions& options)
    : m_output(OpenCapture()), m_errors(OpenCapture()) {
    // A socket, unlike a pipe, can be written without the risk of SIGPIPE.
    int ends[2];
    Checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), "socketpair");
    m_input = Descriptor(ends[0]);
    // Our copy of the child's end closes with this constructor, so that the socket breaks once the
    // child is gone.
    const Descriptor childInput(ends[1]);

    // Other threads may hold the allocator's locks, so the child must find everything ready.
    const std::vector<std::string> environment = WithOurEnvironment(options.environment);
    const std::vector<char*> arguments = PointersTo(command);
    const std::vector<char*> variables = PointersTo(environment);
    const pid_t parent = getpid();

    m_id = Checked(fork(), "fork");
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies that dup2 makes lose close-on-exec, so the program inherits these three while
        // our own descriptors close.
        dup2(childInput.Get(), STDIN_FILENO);
        dup2(m_output.Get(), STDOUT_FILENO);
        dup2(m_errors.Get(), STDERR_FILENO);
        // If the parent died before prctl took effect, no death signal will come; a changed parent
        // id reveals that.
        if (getppid() == parent && (options.folder.empty() || chdir(options.folder.c_str()) == 0)) {
            execvpe(arguments[0], arguments.data(), variables.data());
        }
        // Unlike exit, this neither runs the exit handlers nor flushes the buffers copied from the
        // parent.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    Kill();
}

void ChildProcess::Write(std::string_view bytes) {
    SendAll(m_input, bytes);
}

void ChildProcess::CloseInput() {
    m_input = Descriptor();
}

std::string ChildProcess::Output() const {
    return ReadCapture(m_output);
}

std::string ChildProcess::Errors() const {
    return ReadCapture(m_errors);
}

bool ChildProcess::WaitWhileRunning(auto condition) {
    // The condition is checked once more at the end, as the child may have printed the awaited
    // text just before it exited.
    return WaitUntil([&] { return !IsRunning() || condition(); }) && condition();
}

std::string ChildProcess::ReadLine() {
    if (!WaitWhileRunning([this] { return Output().find('\n', m_nextLine) != std::string::npos; })) {
        throw std::runtime_error("The child process printed no further line. Its errors: " + Errors());
    }
    // With "ab\ncd\n" the first call returns "ab" and moves the offset to 3, the second returns
    // "cd" and moves it to 6.
    const std::string unread = Output().substr(m_nextLine);
    const std::string line = unread.substr(0, unread.find('\n'));
    m_nextLine += line.size() + 1;
    return line;
}

bool ChildProcess::WaitForText(std::string_view text) {
    return WaitWhileRunning([&] { return (Output() + Errors()).find(text) != std::string::npos; });
}

bool ChildProcess::IsRunning() {
    int status = 0;
    // WNOHANG gives 0 while the child runs. A stored code prevents a second waitpid on a reaped
    // id. Death by SIGKILL, signal 9, becomes 137.
    if (!m_exitCode && waitpid(m_id, &status, WNOHANG) != 0) {
        m_exitCode = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }
    return !m_exitCode;
}

void ChildProcess::Signal(int signal) {
    // Once the child is reaped, the system may give its id to another process, so nothing is sent
    // then.
    if (IsRunning()) {
        kill(m_id, signal);
    }
}

void ChildProcess::Kill() {
    Signal(SIGKILL);
    Wait();
}

int ChildProcess::Wait(std::chrono::milliseconds limit) {
    if (!WaitUntil([this] { return !IsRunning(); }, limit)) {
        throw std::runtime_error("The child process is still running. Its errors: " + Errors());
    }
    return *m_exitCode;
}

ProcessResult RunProcess(const std::vector<std::string>& command, std::string_view input,
                         const ProcessOptions& options) {
    ChildProcess child(command, options);
    child.Write(input);
    child.CloseInput();
    // If this throws, the destructor of `child` kills the program on the way out.
    const int exitCode = child.Wait(options.patience);
    return {exitCode, child.Output(), child.Errors()};
}

}  // namespace Testing
