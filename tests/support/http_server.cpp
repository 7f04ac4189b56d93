/*
 * Serves scripted replies, faults included, over real sockets. The acceptor thread gives each
 * connection a thread of its own, where Converse repeats one cycle: read a request, let Answer
 * record it and pick a reply, cut that to the requested range, and send it. The mutex guards the
 * handlers, queues, recorded requests and stall counters, which the test's thread shares with the
 * connections. Threads blocked on a socket are stopped by shutting that socket down, and stalled
 * ones by their stop token.
 */
#include "support/http_server.h"

#include <fmt/chrono.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <sstream>

#include "base/files.h"
#include "base/text.h"

namespace Testing {
namespace {

std::string Rooted(std::string_view path) {
    return (path.starts_with('/') ? "" : "/") + std::string(path);
}

ServedRequest ParseHead(const std::string& head) {
    ServedRequest request;
    std::istringstream lines(head);
    std::string line;
    std::getline(lines >> request.method >> request.target, line);
    const std::size_t question = request.target.find('?');
    // A plus is escaped first, so that it comes out of the decoding as a plus: "/a+b" goes in as
    // "/a%2Bb". Without a '?' the substr takes the whole target.
    request.path = Base::UrlDecode(Base::ReplaceAll(request.target.substr(0, question), "+", "%2B"));
    request.query = question == std::string::npos ? "" : request.target.substr(question + 1);
    for (std::string name; std::getline(lines, name, ':') && std::getline(lines, line);) {
        request.headers.emplace_back(name, Base::Trim(line));
    }
    return request;
}

/// Takes one request off the front of `received`, reading more as needed. Nothing once the peer has gone.
std::optional<ServedRequest> ReadRequest(const Descriptor& socket, std::string& received) {
    const auto receiveMore = [&] {
        char buffer[65536];
        const ssize_t count = recv(socket.Get(), buffer, sizeof buffer, 0);
        // Both a closed connection (0) and a failure (-1) append nothing and end the request.
        received.append(buffer, std::max<ssize_t>(count, 0));
        return count > 0;
    };
    while (received.find("\r\n\r\n") == std::string::npos) {
        if (!receiveMore()) {
            return std::nullopt;
        }
    }
    const std::size_t headSize = received.find("\r\n\r\n") + 4;
    // Passes the head without its blank line: of the 18 bytes of "GET / HTTP/1.1\r\n\r\n" it gets
    // 16.
    ServedRequest request = ParseHead(received.substr(0, headSize - 2));
    const std::size_t bodySize = std::stoull(request.Header("Content-Length").value_or("0"));
    while (received.size() < headSize + bodySize) {
        if (!receiveMore()) {
            return std::nullopt;
        }
    }
    request.body = received.substr(headSize, bodySize);
    // Whatever follows the body is the start of the next request and stays for the next call.
    received.erase(0, headSize + bodySize);
    return request;
}

Reply ApplyRange(Reply reply, const ServedRequest& request) {
    const std::size_t size = reply.body.size();
    const std::string range = request.Header("Range").value_or("");
    std::size_t first = 0;
    std::size_t last = size;
    // sscanf counts the numbers it read. "bytes=4-" gives 1 and leaves `last` at the body's size;
    // an empty header gives EOF, which is below 1 too.
    if (reply.status != 200 || reply.ignoreRange || std::sscanf(range.c_str(), "bytes=%zu-%zu", &first, &last) < 1) {
        return reply;
    }
    // An empty body always ends here, which keeps `size - 1` below from wrapping around.
    if (first >= size) {
        return {.status = 416, .headers = {{"Content-Range", fmt::format("bytes */{}", size)}}};
    }
    // With 10 bytes, "bytes=4-" turns `last` from 10 into 9 and sends 6 bytes as "bytes 4-9/10".
    last = std::min(last, size - 1);
    reply.status = 206;
    reply.body = reply.body.substr(first, last - first + 1);
    reply.headers.emplace_back("Content-Range", fmt::format("bytes {}-{}/{}", first, last, size));
    return reply;
}

std::string FormatHead(const Reply& reply) {
    std::string head = fmt::format("HTTP/1.1 {} {}\r\n", reply.status, reply.status < 400 ? "OK" : "Error");
    for (const auto& [name, value] : reply.headers) {
        head += fmt::format("{}: {}\r\n", name, value);
    }
    if (!reply.omitLength) {
        head += fmt::format("Content-Length: {}\r\n", reply.announcedLength.value_or(reply.body.size()));
    }
    return head + "\r\n";
}

bool IsClosed(const Descriptor& socket) {
    // No events are asked for, since poll reports POLLHUP regardless. A TCP socket shows it once
    // both directions are shut, as the connection's thread does when it finishes.
    pollfd state{.fd = socket.Get()};
    return poll(&state, 1, 0) > 0 && (state.revents & POLLHUP);
}

}  // namespace

HttpServer::HttpServer() {
    ComeBack();
}

HttpServer::~HttpServer() {
    GoDown();
}

void HttpServer::Serve(std::string_view path, Reply reply) {
    // Answer copies the handler for each request; the shared pointer spares a copy of the body
    // there.
    Handle(path, [shared = std::make_shared<Reply>(std::move(reply))](const ServedRequest&) { return *shared; });
}

void HttpServer::Handle(std::string_view path, Handler handler) {
    const std::lock_guard lock(m_mutex);
    m_handlers[Rooted(path)] = std::move(handler);
}

void HttpServer::Once(std::string_view path, Reply reply) {
    const std::lock_guard lock(m_mutex);
    m_queued[Rooted(path)].push_back(std::move(reply));
}

void HttpServer::HandleOthers(Handler handler) {
    const std::lock_guard lock(m_mutex);
    m_fallback = std::move(handler);
}

void HttpServer::ServeFolder(std::filesystem::path folder) {
    HandleOthers([folder](const ServedRequest& request) { return FileReply(folder, request); });
}

Reply HttpServer::FileReply(const std::filesystem::path& folder, const ServedRequest& request) {
    // Normalizing the rooted path resolves its dots, so "/a/../../b" becomes "/b". The root must
    // then go, as appending an absolute path would replace `folder`.
    const auto file = folder / std::filesystem::path(request.path).lexically_normal().relative_path();
    if (!is_regular_file(file)) {
        return {.status = 404};
    }
    const auto changed = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(last_write_time(file)));
    return {.body = Base::ReadBytes(file),
            .headers = {{"Last-Modified", fmt::format("{:%a, %d %b %Y %T} GMT", fmt::gmtime(changed))}}};
}

std::vector<ServedRequest> HttpServer::Requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<ServedRequest> HttpServer::Requests(std::string_view path) const {
    std::vector<ServedRequest> requests = Requests();
    std::erase_if(requests, [&](const ServedRequest& request) { return request.path != Rooted(path); });
    return requests;
}

void HttpServer::ClearRequests() {
    const std::lock_guard lock(m_mutex);
    m_requests.clear();
}

int HttpServer::Stalled() const {
    const std::lock_guard lock(m_mutex);
    return m_stalled;
}

void HttpServer::Resume() {
    const std::lock_guard lock(m_mutex);
    // Stalled replies wait for this number to change, so a reply that stalls later waits for the
    // next call. The count of stalled replies is reset here, not by the woken threads, so it is
    // right as soon as this returns.
    ++m_resumes;
    m_stalled = 0;
    m_resumed.notify_all();
}

void HttpServer::GoDown() {
    // Assigning an empty thread stops and joins the acceptor. Only then may this thread close the
    // listener and touch the connections. Clearing them joins their threads too, and Resume last
    // resets the count of stalls that the stop broke off.
    m_acceptor = {};
    m_listener = Descriptor();
    m_connections.clear();
    Resume();
}

void HttpServer::ComeBack() {
    if (!m_listener) {
        // The listener must be in place before the acceptor starts, as that thread reads it
        // without a lock.
        m_listener = m_port.Listen();
        m_acceptor = std::jthread([this](std::stop_token stop) { Accept(stop); });
    }
}

void HttpServer::Accept(std::stop_token stop) {
    // Shutting down the listening socket makes a blocked accept4 fail, after which the loop sees
    // the stop request.
    const std::stop_callback interrupt(stop, [this] { shutdown(m_listener.Get(), SHUT_RDWR); });
    while (!stop.stop_requested()) {
        Descriptor socket(accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!socket) {
            continue;
        }
        const int on = 1;
        setsockopt(socket.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Finished connections are dropped when a new one arrives, so the list does not grow with
        // every connection ever made.
        m_connections.remove_if([](const Connection& old) { return IsClosed(old.socket); });
        // The thread keeps a reference to its element, which a list never moves. It starts only
        // once the element is stored.
        Connection& connection = m_connections.emplace_back(std::move(socket));
        connection.thread = std::jthread([this, &connection, number = m_accepted++](std::stop_token ownStop) {
            Converse(ownStop, connection.socket, number);
            // Only shuts the socket down: the list still owns the descriptor, and IsClosed
            // recognizes the finished connection by this.
            shutdown(connection.socket.Get(), SHUT_RDWR);
        });
    }
}

void HttpServer::Converse(std::stop_token stop, const Descriptor& socket, int number) {
    const std::stop_callback interrupt(stop, [&] { shutdown(socket.Get(), SHUT_RDWR); });
    std::string received;
    while (std::optional<ServedRequest> request = ReadRequest(socket, received)) {
        request->connection = number;
        if (!Send(stop, socket, *request, ApplyRange(Answer(*request), *request))) {
            return;
        }
    }
}

Reply HttpServer::Answer(const ServedRequest& request) {
    std::unique_lock lock(m_mutex);
    m_requests.push_back(request);
    if (std::deque<Reply>& queued = m_queued[request.path]; !queued.empty()) {
        Reply reply = std::move(queued.front());
        queued.pop_front();
        return reply;
    }
    // The handler is copied and called without the lock, so it may be slow, overlap with others or
    // call this server's own methods.
    const Handler handler = m_handlers.contains(request.path) ? m_handlers[request.path] : m_fallback;
    lock.unlock();
    return handler ? handler(request) : Reply{.status = 404};
}

bool HttpServer::Send(std::stop_token stop, const Descriptor& socket, const ServedRequest& request,
                      const Reply& reply) {
    // The stall comes before the hang-up, so a reply that asks for both falls silent first and
    // closes when resumed.
    if ((reply.stallBeforeHead && !Stall(stop)) || reply.hangUp || !SendAll(socket, FormatHead(reply))) {
        return false;
    }
    // A HEAD request has already been sent the length of the body it does not get.
    std::string_view body = request.method == "HEAD" ? std::string_view() : reply.body;
    body = body.substr(0, reply.cutAfter.value_or(body.size()));
    if (reply.stallAfter) {
        const std::string_view start = body.substr(0, *reply.stallAfter);
        if (!SendAll(socket, start) || !Stall(stop)) {
            return false;
        }
        body.remove_prefix(start.size());
    }
    // After any of these the client could not tell where a next reply begins, so the connection
    // ends.
    const bool wellFramed = !reply.cutAfter && !reply.omitLength && !reply.announcedLength;
    return SendAll(socket, body) && wellFramed && request.Header("Connection") != "close";
}

bool HttpServer::Stall(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    ++m_stalled;
    // The wait returns false if the stop request came without a Resume. `before` is read under the
    // lock, so no Resume can slip in ahead of the wait.
    return m_resumed.wait(lock, stop, [this, before = m_resumes] { return m_resumes != before; });
}

}  // namespace Testing
