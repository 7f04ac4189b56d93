/*
 * Runs nginx as a child process on one plain and one TLS port, with its files in a folder of its
 * own, and reads back its access log. The constructor makes the certificate and writes the
 * configuration before ComeBack starts the program. GoDown and ComeBack can then alternate, as the
 * ports stay reserved in between.
 */
#include "support/nginx.h"

#include <fmt/format.h>

#include <fstream>

#include "base/http.h"

namespace Testing {
namespace {

// Without a master there is one process, which keeps our user and leaves no worker behind when it is killed.
constexpr std::string_view kConfiguration = R"(
daemon off;
master_process off;
pid nginx.pid;
error_log stderr;
events {{ worker_connections 1024; }}
http {{
    log_format fields '$request_method $request_uri $status $body_bytes_sent $http_range';
    access_log access.log fields;
    default_type application/octet-stream;
    sendfile on;
    client_body_temp_path temp;
    proxy_temp_path temp;
    fastcgi_temp_path temp;
    uwsgi_temp_path temp;
    scgi_temp_path temp;
    server {{
        listen 127.0.0.1:{};
        listen 127.0.0.1:{} ssl;
        ssl_certificate "{}";
        ssl_certificate_key "{}";
        root "{}";
        location = /.ping {{ access_log off; limit_rate 0; return 204; }}
        {}
    }}
}}
)";

/// Debian keeps it where only root's PATH looks.
constexpr const char* kProgram = "/usr/sbin/nginx";

}  // namespace

TestCertificate::TestCertificate(const std::filesystem::path& folder)
    : certificate(folder / "certificate.pem"), key(folder / "key.pem") {
    // -nodes leaves the key without a password, which nginx would otherwise need. The alternative
    // names cover both ways to address the server.
    const ProcessResult result =
        RunProcess({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                    "-days", "2", "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1",
                    "-keyout", key, "-out", certificate});
    // A missing openssl ends up here as well, with exit code 127.
    if (result.exitCode != 0) {
        throw std::runtime_error("openssl made no certificate: " + result.errors);
    }
}

Nginx::Nginx(const std::filesystem::path& root, std::string_view directives) : m_certificate(m_folder.Path()) {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // nginx starts. The root is made absolute because nginx would resolve a relative one against
    // its own folder.
    std::ofstream(m_folder / "nginx.conf")
        << fmt::format(kConfiguration, m_port.Number(), m_securePort.Number(), m_certificate.certificate.string(),
                       m_certificate.key.string(), absolute(root).string(), directives);
    ComeBack();
}

void Nginx::AwaitLogWrites() const {
    // A request is logged just after its last byte is sent, and before the one thread turns to another.
    if (m_process) {
        // The ping's location turns logging off, so it adds no entry. With no process running
        // there is nothing left to wait for.
        std::ignore = Base::Fetch({.url = Url(".ping"), .acceptErrorStatus = true});
    }
}

std::vector<AccessLogEntry> Nginx::AccessLog() const {
    AwaitLogWrites();
    std::vector<AccessLogEntry> entries;
    std::ifstream log(m_folder / "access.log");
    // The fields are read in the order of `log_format`. nginx writes "-" for a request without a
    // Range header, which becomes an empty string.
    for (AccessLogEntry entry; log >> entry.method >> entry.target >> entry.status >> entry.bodyBytes >> entry.range;) {
        if (entry.range == "-") {
            entry.range.clear();
        }
        entries.push_back(entry);
    }
    return entries;
}

void Nginx::ClearAccessLog() {
    AwaitLogWrites();
    // The file is emptied, not deleted: nginx holds it open and would go on writing to a deleted
    // one.
    std::filesystem::resize_file(m_folder / "access.log", 0);
}

void Nginx::GoDown() {
    // Destroying the process object kills nginx and waits for its end.
    m_process.reset();
}

void Nginx::ComeBack() {
    m_process.emplace(std::vector<std::string>{kProgram, "-p", m_folder.Path(), "-c", "nginx.conf", "-e", "stderr"});
    // An early exit also ends the wait, so a bad directive is reported at once with what nginx
    // printed.
    const auto settled = [this] { return !m_process->IsRunning() || (m_port.Answers() && m_securePort.Answers()); };
    if (!WaitUntil(settled) || !m_process->IsRunning()) {
        throw std::runtime_error("nginx did not start: " + m_process->Errors());
    }
}

}  // namespace Testing
