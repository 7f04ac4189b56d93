/*
 * Sends requests through HttpClient to a local server and checks what reaches the callbacks and
 * what the server saw. Callbacks are delivered while frames are stepped, so each test starts a
 * request and then steps until its result is there. Retries, time-outs and the connection limit
 * come from Settings, which tests change before the request.
 */
#include "resources/http/http_client.h"

#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "content.h"
#include "core/settings/settings.h"
#include "engine/graphics/texture.h"
#include "engine/loop/application.h"
#include "resources/http/wait_for_job_async.h"
#include "support/nginx.h"

namespace Ilvo {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct Http : DeviceTest {
    std::string Get(std::string_view path) {
        std::string result;
        // Even an empty answer gives "true " or "false ", so a result that is not empty means the
        // callback has run. It must not run inside the call itself.
        HttpClient::Get(server.Url(path), [&](bool ok, auto& text) { result = fmt::format("{} {}", ok, text); });
        EXPECT_TRUE(result.empty() && StepUntil([&] { return !result.empty(); }));
        return result;
    }
};

TEST_F(Http, PostSendsItsBodyAndOptions) {
    server.Handle("echo", [](const ServedRequest& request) { return Reply{.body = request.body, .omitLength = true}; });
    HttpClient::Body answer;
    HttpClient::Post(server.Url("echo"), HttpHeaderOptions{"text/plain", true}, "你好",
                     [&](auto& text) { answer = text; });
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer, "你好");
    // Without a body and options the request still states a length of 0, and an empty answer is an
    // empty string, not a missing one.
    EXPECT_EQ(HttpClient::HttpRequestSync(server.Url("echo"), {}, {}, &HttpClient::CreatePost), "");

    const std::vector<ServedRequest> requests = server.Requests();
    EXPECT_EQ(requests.at(0).Header("Content-Type"), "text/plain");
    EXPECT_EQ(requests.at(0).Header("Connection"), "keep-alive");
    EXPECT_EQ(requests.at(1).method, "POST");
    EXPECT_EQ(requests.at(1).Header("Content-Type"), std::nullopt);
    EXPECT_EQ(requests.at(1).Header("Content-Length"), "0");
}

TEST_F(Http, TriesFourTimesAndTakesAShortBodyForAFailure) {
    host.SkipSleeps();
    // Three of five bytes arrive, and "who" must not pass for the page. Sleeps are only recorded,
    // so the four seconds cost no time.
    server.Serve("page", {.body = "whole", .cutAfter = 3});
    EXPECT_EQ(Get("page"), "false resp==null");
    EXPECT_THAT(host.Sleeps(), ElementsAre(1.0, 1.0, 1.0, 1.0));
    EXPECT_EQ(log.Count(server.Url("page") + " [4]"), 1);

    server.Once("page", {.status = 500});
    server.Once("page", {.body = "whole"});
    EXPECT_EQ(Get("page"), "true whole");
    // A repeated request would meet the cut page again and end in "resp==null", so this error
    // shows that bad text is not retried.
    server.Once("page", {.body = "\xFF"});
    EXPECT_EQ(Get("page"), "false The response is not UTF-8 text");

    server.ClearRequests();
    Settings::kHttpClientRetryTimes = -1;
    EXPECT_EQ(Get("page"), "false resp==null");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Http, GetTextureDecodesAPictureOrGivesNull) {
    server.Once("picture", {.body = Engine::Image(3, 2, Engine::kWhite).EncodePng()});
    server.Once("picture", {.body = "no picture"});
    std::vector<int> widths;
    for (std::size_t count : {1, 2}) {
        HttpClient::GetTexture(server.Url("picture"),
                               [&](auto texture) { widths.push_back(texture ? texture->Width() : -1); });
        // Waiting for each answer keeps the queued replies in step with the requests; -1 stands
        // for a null texture.
        ASSERT_TRUE(StepUntil([&] { return widths.size() == count; }));
    }
    EXPECT_THAT(widths, ElementsAre(3, -1));
}

TEST_F(Http, ShutdownStopsRequestsThatAreStalledOrWaitingForAConnection) {
    Settings::kHttpConnectionLimit = 1;
    // The time-out is far off, so only the shutdown can end the stalled request. The other two
    // wait for the single connection and are never sent.
    Settings::kHttpClientTimeOut = 1'000'000;
    server.Serve("slow", {.stallBeforeHead = true});
    for (int i = 0; i < 3; ++i) {
        HttpClient::GetBinary(server.Url("slow"), [](auto&) { ADD_FAILURE(); });
    }
    ASSERT_TRUE(StepUntil([&] { return server.Stalled() > 0; }));
    Engine::Application::Shutdown();
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(Http, AJobThatThrowsStillEndsItsWait) {
    std::string calls;
    WaitForJobAsyncEx wait([] { throw std::runtime_error("job failed"); }, [&] { calls += "u"; },
                           [&] { calls += "f"; });
    ASSERT_TRUE(WaitUntil([&] { return wait.isDone(); }));
    EXPECT_FALSE(wait.Advance());
    EXPECT_EQ(calls, "uf");
    EXPECT_TRUE(wait.result().IsNil());
    EXPECT_EQ(log.Count("job failed"), 1);
}

TEST_F(Http, ACertificatePassesOnlyIfTheSystemTrustsIt) {
    const TestCertificate made(workshop.Path());
    const std::string pem = Base::ReadText(made.certificate);
    // Split at "-", the PEM text gives the BEGIN label, the Base64 body and the END label, so
    // piece 1 is the certificate.
    const std::string der = Base::FromBase64(Base::Split(pem, "-", Base::EmptyPieces::Drop).at(1)).value();
    const auto& handler = HttpClient::PassCertificate::Instance();
    EXPECT_FALSE(handler.ValidateCertificate(der));
    EXPECT_FALSE(handler.ValidateCertificate("noise"));
    ::setenv("SSL_CERT_FILE", made.certificate.c_str(), 1);
    // The same bytes were refused before, so trust is looked up again and not remembered from the
    // first call.
    EXPECT_TRUE(handler.ValidateCertificate(der));
}

}  // namespace
}  // namespace Ilvo
