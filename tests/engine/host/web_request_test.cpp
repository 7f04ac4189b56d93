/*
 * Sends requests to a local test server that can stall, cut a body short or stay silent, and reads
 * files and archive entries through the same interface. An answer with an error status is an HTTP
 * error, while no complete answer is a network error. Wait() blocks until the request is done and
 * gives it back, so the checks chain onto it.
 */
#include "engine/host/web_request.h"

#include <gtest/gtest.h>

#include "base/zip.h"
#include "support/http_server.h"
#include "support/temp_folder.h"
#include "support/wait.h"

namespace Engine {
namespace {

TEST(WebRequest, ShowsTheBodyAsItArrives) {
    Testing::HttpServer server;
    server.Serve("file", {.body = "0123456789", .stallAfter = 4});
    const auto request = WebRequest::Get(server.Url("file"));
    request->SetHeader("Range", "bytes=2-");
    request->Send();
    ASSERT_TRUE(Testing::WaitUntil([&] { return request->ReceivedBytes() == 4 && server.Stalled() == 1; }));
    EXPECT_FALSE(request->IsDone());
    // The range leaves 8 of the 10 bytes, "23456789", and the server stalls after 4 of them: 4 / 8
    // = 0.5.
    EXPECT_EQ(request->Progress(), 0.5f);
    EXPECT_THROW(request->Send(), std::logic_error);

    server.Resume();
    // Body(4) gives what follows the first four bytes received, so a caller can take up only the
    // new part.
    EXPECT_EQ(request->Wait().Body(4), "6789");
    EXPECT_EQ(request->Status(), 206);
    EXPECT_EQ(request->Error(), std::nullopt);
}

TEST(WebRequest, TellsAnErrorStatusFromANetworkFailure) {
    Testing::HttpServer server;
    const Testing::TempFolder folder;
    server.Serve("cut", {.body = "0123456789", .cutAfter = 4});
    server.Serve("silent", {.stallBeforeHead = true});

    const auto missing = WebRequest::Get(server.Url("missing"));
    missing->SaveTo(folder.Write("old", "kept"));
    EXPECT_TRUE(missing->Wait().IsHttpError());
    // An error answer must not replace the file that an earlier download left.
    EXPECT_EQ(folder.Read("old"), "kept");
    EXPECT_TRUE(WebRequest::Get(server.Url("cut"))->Wait().IsNetworkError());

    const auto slow = WebRequest::Get(server.Url("silent"));
    slow->SetTimeout(0.05f);
    EXPECT_TRUE(slow->Wait().IsNetworkError());
    const auto aborted = WebRequest::Get(server.Url("silent"));
    aborted->Send().Abort();
    EXPECT_TRUE(aborted->IsNetworkError());
    // Sent and dropped without waiting. The server never answers, so the test ends only if letting
    // go of a request does not wait for it.
    WebRequest::Get(server.Url("silent"))->Send();
}

TEST(WebRequest, ReadsLocalFilesAndArchiveEntriesUnlessOnlyTheWebIsAsked) {
    const Testing::TempFolder folder;
    Base::ZipWriter archive;
    archive.Add("assets/a", "text");
    const std::string path = folder.Write("a b", "text");
    // The same text by four routes: a bare path, a file URL with a plain space, one with the space
    // escaped, and an entry inside an archive.
    for (const std::string& url : {path, "file://" + path, "file://" + folder / "a%20b",
                                   "jar:file://" + folder.Write("package", archive.Finish()) + "!/assets/a"}) {
        const auto request = WebRequest::Get(url);
        request->SaveTo(folder / "copy");
        EXPECT_EQ(request->Wait().Error(), std::nullopt) << url;
        EXPECT_EQ(folder.Read("copy"), "text") << url;
    }
    EXPECT_TRUE(WebRequest::Get(folder / "missing")->Wait().Error());
    // GetFromWeb refuses a local file however it is written, though Get reads the same one above.
    EXPECT_TRUE(WebRequest::GetFromWeb(path)->Wait().IsNetworkError());
    EXPECT_TRUE(WebRequest::GetFromWeb("file://" + path)->Wait().IsNetworkError());
}

}  // namespace
}  // namespace Engine
