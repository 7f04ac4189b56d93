#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/http.h"
#include "support/loopback_port.h"

namespace Testing {

struct ServedRequest {
    std::string method;
    /// As it was sent, query and all.
    std::string target;
    /// Unescaped, with its first slash and without the query.
    std::string path;
    std::string query;
    Base::HttpHeaders headers;
    std::string body;
    /// Counts connections from 0.
    int connection = 0;

    [[nodiscard]] std::optional<std::string> Header(std::string_view name) const {
        return Base::FindHeader(headers, name);
    }
};

/// An answer, and the ways in which it can go wrong.
struct Reply {
    int status = 200;
    std::string body;
    Base::HttpHeaders headers;

    /// Sends a whole body with status 200, where a Range header would get 206 or 416.
    bool ignoreRange = false;
    /// Sends no Content-Length; the body ends with the connection.
    bool omitLength = false;
    /// Sends this Content-Length in place of the true one.
    std::optional<std::size_t> announcedLength;
    /// Closes the connection without a word.
    bool hangUp = false;
    /// Closes the connection after this many bytes of the body.
    std::optional<std::size_t> cutAfter;
    /// Falls silent until `HttpServer::Resume`, before the head or after this many bytes of the body.
    bool stallBeforeHead = false;
    std::optional<std::size_t> stallAfter;
};

/// A scriptable HTTP/1.1 server on loopback, inside the test's process, with a thread for each connection.
/// A request gets the first of: a reply queued by `Once`, its path's handler, the fallback, 404.
/// Paths may leave out their first slash. Handlers run on the server's threads, several at a time.
class HttpServer {
public:
    using Handler = std::function<Reply(const ServedRequest&)>;

    HttpServer();
    ~HttpServer();

    [[nodiscard]] int Port() const { return m_port.Number(); }
    [[nodiscard]] std::string Url(std::string_view path = {}) const { return m_port.Url(path); }

    void Serve(std::string_view path, Reply reply);
    void Handle(std::string_view path, Handler handler);
    void Once(std::string_view path, Reply reply);
    /// Both set the fallback.
    void HandleOthers(Handler handler);
    void ServeFolder(std::filesystem::path folder);

    /// What `ServeFolder` answers, for a handler to tamper with: the file with its Last-Modified, or 404.
    [[nodiscard]] static Reply FileReply(const std::filesystem::path& folder, const ServedRequest& request);

    /// In order of arrival; a request is listed before it is answered.
    [[nodiscard]] std::vector<ServedRequest> Requests() const;
    [[nodiscard]] std::vector<ServedRequest> Requests(std::string_view path) const;
    void ClearRequests();

    /// How many replies are stalled now.
    [[nodiscard]] int Stalled() const;
    /// Lets those go on.
    void Resume();

    /// Drops every connection and refuses new ones, until `ComeBack` listens on the same port again.
    void GoDown();
    void ComeBack();

private:
    struct Connection {
        Descriptor socket;
        std::jthread thread;
    };

    void Accept(std::stop_token stop);
    void Converse(std::stop_token stop, const Descriptor& socket, int number);
    Reply Answer(const ServedRequest& request);
    /// Whether the connection is fit for another request.
    bool Send(std::stop_token stop, const Descriptor& socket, const ServedRequest& request, const Reply& reply);
    bool Stall(std::stop_token stop);

    mutable std::mutex m_mutex;
    std::condition_variable_any m_resumed;
    std::map<std::string, std::deque<Reply>> m_queued;
    std::map<std::string, Handler> m_handlers;
    Handler m_fallback;
    std::vector<ServedRequest> m_requests;
    int m_stalled = 0;
    int m_resumes = 0;

    LoopbackPort m_port;
    Descriptor m_listener;
    std::jthread m_acceptor;
    /// These two are the acceptor's while it runs.
    std::list<Connection> m_connections;
    int m_accepted = 0;
};

}  // namespace Testing
