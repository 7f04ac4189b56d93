#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"

namespace Testing {

/// A new self-signed certificate for 127.0.0.1 and localhost, as PEM files in `folder`. It is its own authority.
struct TestCertificate {
    explicit TestCertificate(const std::filesystem::path& folder);

    std::filesystem::path certificate;
    std::filesystem::path key;
};

struct AccessLogEntry {
    std::string method;
    /// As it was sent, query and all.
    std::string target;
    int status = 0;
    std::size_t bodyBytes = 0;
    /// The request's Range header, or empty.
    std::string range;
};

/// A real nginx that serves `root` on loopback, over HTTP and HTTPS, for as long as this exists.
class Nginx {
public:
    /// `directives` go into the server block: "limit_rate 100k;", "location /broken { return 500; }".
    /// Returns once it takes connections.
    explicit Nginx(const std::filesystem::path& root, std::string_view directives = {});

    [[nodiscard]] int Port() const { return m_port.Number(); }
    [[nodiscard]] std::string Url(std::string_view path = {}) const { return m_port.Url(path); }
    [[nodiscard]] std::string SecureUrl(std::string_view path = {}) const { return m_securePort.Url(path, "https"); }
    /// For `Base::SetCertificateAuthorityFile`.
    [[nodiscard]] const std::filesystem::path& AuthorityFile() const { return m_certificate.certificate; }

    /// Holds at least every request whose answer a client has had in full.
    [[nodiscard]] std::vector<AccessLogEntry> AccessLog() const;
    void ClearAccessLog();

    /// Kills the server, in mid-transfer if need be, until `ComeBack` starts it on the same ports again.
    void GoDown();
    void ComeBack();

private:
    void AwaitLogWrites() const;

    TempFolder m_folder;
    TestCertificate m_certificate;
    LoopbackPort m_port;
    LoopbackPort m_securePort;
    std::optional<ChildProcess> m_process;
};

}  // namespace Testing
