/*
 * Runs the HTTP client against local servers that stall, cut, redirect or hang up on demand. Fetch
 * gives a whole response, HttpStream gives the head first and then the body in pieces, and
 * Transfer moves a stream through a fixed buffer into a sink. Failures are compared by their kind,
 * which FailureOf extracts. Where timing matters, a test waits until the server reports a stalled
 * reply before it goes on.
 */
#include "base/http.h"
#include "base/http_transfer.h"

#include <gmock/gmock.h>

#include "support/http_server.h"
#include "support/nginx.h"

namespace Base {
namespace {

using namespace std::chrono_literals;
using Kind = HttpError::Kind;
using Testing::HttpServer;

// Gives nothing when the fetch succeeds; an exception other than HttpError passes through and
// fails the test.
std::optional<Kind> FailureOf(HttpRequest request, std::stop_token stop = {}) {
    try {
        std::ignore = Fetch(std::move(request), std::move(stop));
        return std::nullopt;
    } catch (const HttpError& error) {
        return error.kind;
    }
}

TEST(Http, CarriesBinaryBodiesAndOnlyTheHeadersAskedFor) {
    HttpServer server;
    server.Handle("an echo", [](const auto& request) { return Testing::Reply{201, request.body, {{"X-Id", " 7 "}}}; });
    // Zero bytes and a final 0xff show that the body is carried by length and not as text.
    const std::string body = std::string(2'000'000, '\0') + "\xff";

    const HttpResponse response =
        Fetch({.url = server.Url("an echo?q=1"), .method = "POST", .headers = {{"X-Key", "k"}}, .body = body});

    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.Header("x-id"), "7");
    EXPECT_EQ(response.length, body.size());
    EXPECT_TRUE(response.body == body);
    const Testing::ServedRequest seen = server.Requests().at(0);
    // The space in the path is escaped, but the question mark still begins the query.
    EXPECT_EQ(seen.target, "/an%20echo?q=1");
    EXPECT_EQ(seen.Header("X-Key"), "k");
    // The caller named no content type, so the client must not make one up for the body.
    EXPECT_EQ(seen.Header("Content-Type"), std::nullopt);
}

TEST(Http, HeadIsThatOfTheLastRedirectAndComesBeforeTheBody) {
    HttpServer server;
    server.Serve("old", {302, "moved", {{"Location", "/new"}}});
    // A stall after 0 bytes sends the head and holds back the whole body, so Head() below can only
    // return if it does not wait for the body.
    server.Serve("new", {.body = "0123456789", .stallAfter = 0});

    HttpStream stream({.url = server.Url("old"), .rangeFrom = 6});
    // From offset 6 of 10 bytes the server sends "6789", hence a partial reply of length 4.
    EXPECT_EQ(stream.Head().status, 206);
    EXPECT_EQ(stream.Head().length, 4);
    // The redirect's own headers must not leak into the head of the final reply.
    EXPECT_EQ(stream.Head().Header("Location"), std::nullopt);

    ASSERT_TRUE(Testing::WaitUntil([&] { return server.Stalled() == 1; }));
    server.Resume();
    EXPECT_EQ(stream.Read(3), "678");
    EXPECT_EQ(stream.Read(), "9");
    // An empty read marks the end of the body.
    EXPECT_EQ(stream.Read(), "");
}

TEST(Http, EachFailureHasItsKind) {
    HttpServer server;
    server.Serve("cut", {.body = "abcdef", .cutAfter = 3});
    server.Serve("rude", {.hangUp = true});
    server.Serve("silent", {.stallBeforeHead = true});
    server.Serve("stalls", {.body = "abcdef", .stallAfter = 3});
    server.Serve("local", {302, "", {{"Location", "file:///etc/passwd"}}});
    server.Serve("loop", {302, "", {{"Location", "/loop"}}});
    // Nothing listens on port 1, so a transfer that went there fails on the network.
    server.Serve("ftp", {302, "", {{"Location", "ftp://127.0.0.1:1/a"}}});
    // "stalls" is there twice because the limit on a pause and the limit on the whole transfer
    // must each end it alone. A redirect to a local file is refused by default, while one to FTP
    // is followed, and so fails on the network, unless webOnly forbids it. The line break in the
    // last header value would otherwise begin a second header.
    const std::pair<HttpRequest, Kind> cases[] = {
        {{.url = server.Url("missing")}, Kind::Status},
        {{.url = server.Url("cut")}, Kind::Network},
        {{.url = server.Url("rude")}, Kind::Network},
        {{.url = server.Url("loop")}, Kind::Network},
        {{.url = server.Url("silent"), .headTimeout = 30ms}, Kind::TimedOut},
        {{.url = server.Url("stalls"), .stallTimeout = 30ms}, Kind::TimedOut},
        {{.url = server.Url("stalls"), .totalTimeout = 30ms}, Kind::TimedOut},
        {{.url = server.Url("local")}, Kind::BadRequest},
        {{.url = "file:///etc/passwd"}, Kind::BadRequest},
        {{.url = server.Url("ftp")}, Kind::Network},
        {{.url = server.Url("ftp"), .webOnly = true}, Kind::BadRequest},
        {{.url = "ftp://127.0.0.1:1/a", .webOnly = true}, Kind::BadRequest},
        {{.url = ""}, Kind::BadRequest},
        {{.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}}, Kind::BadRequest},
    };
    for (const auto& [request, kind] : cases) {
        EXPECT_EQ(FailureOf(request), kind) << request.url;
    }
    // The same 404 is an ordinary response when the caller accepts error statuses.
    EXPECT_EQ(Fetch({.url = server.Url("missing"), .acceptErrorStatus = true}).status, 404);

    server.GoDown();
    EXPECT_EQ(FailureOf({.url = server.Url("missing")}), Kind::Network);
    server.ComeBack();
    EXPECT_EQ(FailureOf({.url = server.Url("missing")}), Kind::Status);
}

TEST(Http, AStopRequestOrAReaderThatLeavesEndsAStalledTransfer) {
    HttpServer server;
    server.Serve("stalls", {.body = "abcdef", .stallAfter = 3});
    {
        const std::jthread worker(
            [&](std::stop_token stop) { EXPECT_EQ(FailureOf({.url = server.Url("stalls")}, stop), Kind::Stopped); });
        // The worker's destructor requests the stop and joins. Without this wait the stop could
        // come before the transfer had begun, and the stall would go untested.
        ASSERT_TRUE(Testing::WaitUntil([&] { return server.Stalled() == 1; }));
    }
    // This stream is destroyed before the server, while the reply is still stalled, so its
    // destructor has to abandon the transfer.
    HttpStream stream({.url = server.Url("stalls")});
    EXPECT_FALSE(stream.Read().empty()) << "a reader that leaves early does not wait for the rest";
}

TEST(Http, ATransferFillsEachBlockAndHandsOverWhatACutBodyBrought) {
    HttpServer server;
    const std::string body(10'000, 'x');
    std::array<char, 4096> buffer{};
    // Serves one reply, moves it through the buffer and returns the sizes of the blocks that the
    // sink was given; refuseSecond makes the sink return false at its second block.
    const auto blocksOf = [&](Testing::Reply reply, bool refuseSecond) {
        server.Serve("file", std::move(reply));
        HttpStream stream({.url = server.Url("file")});
        std::vector<std::size_t> blocks;
        std::size_t arrived = 0;
        const TransferSteps steps{.onBytes = [&](std::size_t bytes) { arrived += bytes; },
                                  .sink =
                                      [&](std::string_view block) {
                                          blocks.push_back(block.size());
                                          return !refuseSecond || blocks.size() < 2;
                                      }};
        const Transferred moved = Transfer(stream, buffer, steps, {});
        EXPECT_EQ(moved.complete, !refuseSecond);
        // A refused block does not count as moved: the sink saw two blocks of 4096, but only the
        // first is in the total.
        EXPECT_EQ(moved.bytes, refuseSecond ? 4096 : std::ssize(body));
        // Bytes are reported as they arrive, which may be ahead of what the sink has taken.
        EXPECT_GE(arrived, static_cast<std::size_t>(moved.bytes));
        return blocks;
    };
    // 10000 = 4096 + 4096 + 1808: only the last block may be short, however the network split the
    // data.
    EXPECT_THAT(blocksOf({.body = body}, false), testing::ElementsAre(4096, 4096, 1808));
    EXPECT_THAT(blocksOf({.body = body}, true), testing::ElementsAre(4096, 4096));

    server.Serve("file", {.body = body, .cutAfter = 5000});
    HttpStream stream({.url = server.Url("file")});
    std::string kept;
    const auto keep = [&](std::string_view block) {
        kept += block;
        return true;
    };
    EXPECT_THAT([&] { Transfer(stream, buffer, {.sink = keep}, {}); },
                testing::Throws<HttpError>(testing::Field(&HttpError::kind, Kind::Network)));
    // The cut leaves 5000 - 4096 = 904 bytes in a part-filled buffer; the sink must get them
    // before the error is thrown.
    EXPECT_EQ(kept, body.substr(0, 5000));
}

TEST(Http, ReusesAConnectionOnlyWhenAsked) {
    HttpServer server;
    server.Serve("", {});
    for (const bool keepAlive : {true, false, true}) {
        std::ignore = Fetch({.url = server.Url(), .keepAlive = keepAlive});
    }
    const auto seen = server.Requests();
    // The second fetch neither borrows the idle connection of the first nor closes it, so the
    // third can take it up again.
    EXPECT_NE(seen.at(0).connection, seen.at(1).connection);
    EXPECT_EQ(seen.at(0).connection, seen.at(2).connection);
}

TEST(Http, AProxyCarriesEverythingButLoopback) {
    HttpServer proxy;
    proxy.HandleOthers([](const auto& request) { return Testing::Reply{.body = request.target}; });
    HttpServer server;
    server.Serve("", {.body = "direct"});

    // Names under .invalid never resolve, so only the proxy can have answered. A proxied request
    // carries the full URL as its target, which the proxy echoes.
    EXPECT_EQ(Fetch({.url = "http://content.invalid/a", .proxy = proxy.Url()}).body, "http://content.invalid/a");
    EXPECT_EQ(Fetch({.url = server.Url(), .proxy = proxy.Url()}).body, "direct");
}

TEST(Http, ASecureServerNeedsATrustedCertificateForItsOwnName) {
    const Testing::TempFolder root;
    root.Write("file", "0123456789");
    // The same server under an address that its certificate does not name.
    const Testing::LoopbackPort other;
    const Testing::Nginx nginx(root.Path(), fmt::format("listen 127.0.0.2:{} ssl;", other.Number()));
    const std::string unnamed = fmt::format("https://127.0.0.2:{}/file", other.Number());
    // The authority that signed the certificate is not known yet, so even the right name fails.
    EXPECT_EQ(FailureOf({.url = nginx.SecureUrl("file")}), Kind::Network);

    SetCertificateAuthorityFile(nginx.AuthorityFile());
    // With the authority known, only the name is left to object to, and the message proves that
    // this was the reason.
    EXPECT_THAT([&] { std::ignore = Fetch({.url = unnamed}); },
                testing::Throws<HttpError>(
                    testing::AllOf(testing::Field(&HttpError::kind, Kind::Network),
                                   testing::Property(&HttpError::what, testing::HasSubstr("subject name")))));
    EXPECT_EQ(Fetch({.url = nginx.SecureUrl("file"), .rangeFrom = 7}).body, "789");
    // Just one entry: the two refused connections ended before any request was sent over them.
    EXPECT_THAT(nginx.AccessLog(), testing::ElementsAre(testing::FieldsAre("GET", "/file", 206, 3, "bytes=7-")));
}

}  // namespace
}  // namespace Base
