/*
 * Drives the HTTP manager from Lua against a local server whose replies are scripted per resource
 * name. The fixture's `download` starts a transfer, ticks until a callback sets the outcome, and
 * returns that outcome with the announced length as one string. C++ then checks the string, the
 * requests the server recorded and the file on disk. Downloads within a test share one path, so a
 * later call resumes what an earlier one left.
 */
#include "network/http/http_manager.h"

#include "base/digest.h"
#include "engine/loop/application.h"
#include "fixtures.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace {

using namespace Torvik::Network;
using namespace Testing;
using testing::HasSubstr;
using testing::MatchesRegex;

struct Http : testing::Test {
    // The script reads `base` and `path`, so both are set first. A result reads "done 250000" or
    // "not done: <failure> <length>", with "nil" as the length when OnPrepare never ran.
    // `param.word` shows that the caller's table comes back to the callbacks, and OnProcess
    // insists on pieces of 1 to 65536 bytes.
    Http() {
        lua.Set("base", server.Url("/"));
        lua.Set("path", folder / "part/file");
        lua.Run(R"(
            Http = Net.HttpManager
            -- Gives how it ended, and the length announced.
            function download(name, onPiece)
                local file, outcome, length = Net.ResumeFile(path)
                local callback = {}
                function callback:OnEndGetResponse(response) status = response.status end
                function callback:OnPrepare(bytes, resumed) length, self.file = bytes, resumed end
                function callback:OnProcess(bytes)
                    assert(#bytes > 0 and #bytes <= 65536)
                    if onPiece then onPiece() end
                    self.file:Write(bytes)
                end
                function callback:OnComplate(param) outcome = param.word end
                function callback:OnError(param, failure) outcome = "not " .. param.word .. ": " .. failure end
                Http.Instance:BeginDownload(base .. name, callback, file, {word = "done"})
                wait(function() return outcome end)
                file:Close()
                return outcome .. " " .. tostring(length)
            end
        )");
    }

    // Runs before the fixture's members are destroyed, so the Lua state that holds the callbacks
    // still exists during the shutdown.
    void TearDown() override { Engine::Application::Shutdown(); }

    HttpServer server;
    TempFolder folder;
    NetworkLua lua;
};

TEST_F(Http, GetAndPostGiveTheReplyOrTheErrorText) {
    const LoopbackPort closed;
    lua.Set("closed", closed.Url());
    // The byte order mark EF BB BF is dropped, and the invalid byte FF becomes U+FFFD, which the
    // script spells 239 191 189.
    server.Serve("text", {.body = "\xEF\xBB\xBFhé\xFF"});
    server.Serve("slow", {.stallBeforeHead = true});
    // The first result is true even for a failed request. Failure shows in the error text, which
    // "^$" requires to be empty on success, and the reply is then empty.
    lua.Run(R"(
        local function expect(failure, reply, ...)
            local ok, error, text = ...
            assert(ok == true and error:match(failure) and text == reply, error)
        end
        expect("^$", "hé\239\191\189", Http.HttpGet(base .. "text", "agent", {a = "1", b = "2"}, 60000))
        expect("^$", "hé\239\191\189", Http.HttpPost(base .. "text", "k=v", true, 60000))
        expect("404", "", Http.HttpGet(base .. "missing", nil, nil, 60000))
        expect("timed out", "", Http.HttpGet(base .. "slow", nil, nil, 20))
        expect("connect", "", Http.HttpGet(closed, nil, nil, 60000))
        expect("connect", "", Http.HttpPost(closed, "", false, 60000))
    )");
    // An empty URL raises a Lua error instead of returning an error text.
    EXPECT_THAT(lua.ErrorOf("Http.HttpGet('', nil, nil, 1)"), HasSubstr("url"));

    const std::vector<ServedRequest> requests = server.Requests("text");
    EXPECT_EQ(requests.at(0).Header("User-Agent"), "agent");
    EXPECT_EQ(requests.at(0).Header("Cookie"), "a=1; b=2");
    EXPECT_EQ(requests.at(1).Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests.at(1).body, "k=v");
}

// The first try stores 100,000 of 500,000 bytes, so the second announces 400,000 and adds 150,000.
// The third needs 250,000 more but is sent the whole resource, so the 250,000 bytes already on
// disk must be skipped. Equal digests show that nothing was lost or written twice.
TEST_F(Http, AnInterruptedDownloadResumesAlsoFromAServerThatIgnoresRanges) {
    const std::string content = Noise(500'000);
    server.Once("file", {.body = content, .cutAfter = 100'000});
    server.Once("file", {.body = content, .cutAfter = 150'000});
    server.Once("file", {.body = content, .ignoreRange = true});
    EXPECT_THAT(lua.Run<std::string>("return download 'file'"), MatchesRegex("not done: .* 500000"));
    EXPECT_THAT(lua.Run<std::string>("return download 'file'"), MatchesRegex("not done: .* 400000"));
    EXPECT_EQ(lua.Run<int>("return status"), 206);
    EXPECT_EQ(lua.Run<std::string>("return download 'file'"), "done 250000");
    EXPECT_EQ(server.Requests().at(1).Header("Range"), "bytes=100000-");
    EXPECT_EQ(Base::Md5Hex(folder.Read("part/file")), Base::Md5Hex(content));

    // The file now holds 500,000 bytes and the resource 7, so there is no point from which to
    // resume.
    server.Once("file", {.body = "shorter", .ignoreRange = true});
    EXPECT_THAT(lua.Run<std::string>("return download 'file'"), HasSubstr("longer than the resource"));
}

// An empty body still reaches OnPrepare with 0 and then completes, while a 404 fails before
// OnPrepare and leaves the length nil. An error thrown by the script while it takes a piece ends
// the download through OnError, with the script's message in the text.
TEST_F(Http, ADownloadEndsOnceWhetherEmptyMissingOrRefusedByTheScript) {
    server.Serve("empty", {.ignoreRange = true});
    server.Serve("file", {.body = Noise(300'000)});
    EXPECT_EQ(lua.Run<std::string>("return download 'empty'"), "done 0");
    EXPECT_THAT(lua.Run<std::string>("return download 'missing'"), MatchesRegex("not done: .*404.* nil"));
    EXPECT_THAT(lua.Run<std::string>("return download('file', function() error 'disk full' end)"),
                MatchesRegex("not done: .*disk full.*"));
}

TEST_F(Http, DestroyingTheManagerEndsItsDownloads) {
    // The server holds back its reply, so the failure that the script waits for comes from
    // destroying the manager.
    server.Serve("file", {.stallBeforeHead = true});
    lua.Run("Http.Instance:BeginDownload(base .. 'file', {OnError = function(_, _, text) failure = text end})");
    Engine::DestroyNow(&HttpManager::Instance());
    lua.Run("wait(function() return failure end)");
}

TEST_F(Http, TextArrivesWithoutBlockingAndPastCaches) {
    server.Serve("text", {.body = "héllo"});
    // The three cases share one result. After the missing resource value_0 is false, yet value_1
    // still reads "héllo" from the case before.
    lua.Run(R"(
        local result = Net.CReturnTuple()
        for _, case in ipairs {{"text", true}, {"text?a=1", true}, {"missing", false}} do
            local task = Http.AsyncDownloadUTF8FileByUrl(base .. case[1], 60000, result)
            Http.Instance:StartTask(task)
            wait(function() return task.isDone end)
            assert(result.value_0 == case[2] and result.value_1 == "héllo")
        end
        Http.Instance:WebRequest(base .. "text", function(ok, text) reply = ok and text end)
        wait(function() return reply == "héllo" end)
    )");
    // A numeric `r` parameter makes each URL differ from a cached one. It follows "&" when the URL
    // already has a query.
    EXPECT_THAT(server.Requests().at(0).query, MatchesRegex("r=[0-9]+"));
    EXPECT_THAT(server.Requests().at(1).query, MatchesRegex("a=1&r=[0-9]+"));
}

// Unknown keys are ignored, absent ones stay nil, and the number 9001 arrives as a string where
// the record holds text. 5e9 does not fit in 32 bits, so the timestamp needs a wider type. Text
// that is not JSON raises an error.
TEST_F(Http, ReplyRecordsTakeWhatTheJsonHas) {
    lua.Run(R"(
        local info = Net.RegisterSDKRetInfo.CreateFromJSON '{"success":true,"accountId":"7","_timestamp":5e9,"x":1}'
        assert(info.success and info.accountId == "7" and info._timestamp == 5e9 and info.sessionId == nil)
        assert(Net.QueryLoginServerRetInfo.CreateFromJSON '{"port":9001}'.port == "9001")
        assert(Net.QuerySDKPayMerchantRetInfo.CreateFromJSON '{}')
        assert(not pcall(Net.QueryLoginServerRetInfo.CreateFromJSON, '<html>'))
    )");
}

}  // namespace
