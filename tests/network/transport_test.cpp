#include <climits>

#include "base/digest.h"
#include "base/text.h"
#include "engine/loop/application.h"
#include "fixtures.h"
#include "game_types.h"
#include "network/messages/compress_util.h"
#include "network/messages/message_sessions.h"
#include "network/network_manager.h"
#include "network/network_types.h"
#include "network/session/exceptions.h"
#include "support/log_capture.h"
#include "support/loopback_port.h"

namespace {

using namespace Torvik::Network;
using namespace Testing;
using Game::MessageId;
using LuaThrift::LuaThriftReceiver;
using LuaThrift::LuaThriftSender;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Thrift::ThriftMapping;
using Profile = Thrift::MessageOf<Game::Profile>;
using Chat = Thrift::MessageOf<Game::Chat>;

constexpr int kEcho = 100;
constexpr const char* kLoopback = "127.0.0.1";

void RegisterMessageTypes() {
    Base::Types()
        .Class<Profile, Thrift::Message>("Game.Profile")
        .Constructor<>()
        .Field("name", &Profile::name)
        .Field("level", &Profile::level)
        .Field("scores", &Profile::scores);
    Base::Types().Class<Chat, Thrift::Message>("Game.Chat").Constructor<>();
}

/// A session that carries bodies as bytes, and what has come of it.
struct Client {
    explicit Client(std::shared_ptr<Session> transport) : session(std::move(transport)) {
        session->RegisterReceiver<LuaThriftReceiver>().Listen(
            [this](int, const std::string& body) { bodies.push_back(body); });
    }

    void Connect(int port) {
        session->Connect(kLoopback, port);
        ASSERT_EQ(events.Next(), "connected");
    }

    /// Has the server answer, and gives the body.
    std::string Ask(int id, std::string_view body) {
        bodies.clear();
        sender.Send(id, body);
        return TickUntil([this] { return !bodies.empty(); }) ? bodies.front() : "no answer";
    }

    /// Takes the session down after a failure, as a game would, and forgets the events.
    void Recover() {
        if (session->IsConnected()) {
            session->Disconnect();
        }
        ASSERT_TRUE(TickUntil([this] { return session->IsDisconnected(); }));
        events.pending.clear();
    }

    std::shared_ptr<Session> session;
    LuaThriftSender& sender = session->RegisterSender<LuaThriftSender>();
    SessionEvents events{*session};
    std::vector<std::string> bodies;
};

/// The parameter tells whether the stream is a WebSocket.
struct Stream : testing::TestWithParam<bool> {
    static std::shared_ptr<Session> MakeSession() {
        return GetParam() ? std::shared_ptr<Session>(std::make_shared<WebSession>()) : std::make_shared<TCPSession>();
    }
};
INSTANTIATE_TEST_SUITE_P(Over, Stream, testing::Bool(), [](auto info) { return info.param ? "WebSocket" : "Tcp"; });

TEST_P(Stream, AScriptExchangesMegabytesWithASlowServerThatFragments) {
    const GameServer server({"--fragment", "7", "--read-delay", "0.002"});
    NetworkLua lua;
    std::vector<std::string> blobs;
    for (std::size_t size = 0; size < 240'000; size = size * 14 / 13 + 1) {
        blobs.push_back(Noise(size, size) + std::string(size, 'z'));
    }
    lua.Set("blobs", blobs);
    lua.Set("port", server.port);
    lua.Set("web", GetParam());
    lua.Run(R"(
        local session = web and Net.TorvikWebSession.Instance or Net.TorvikSession()
        local inFlight = 0
        echoed = {}
        session.OnException:Add(error)
        session.LuaThriftReceiver:Listen(function(id, body)
            if id == Msg.Id.DIGEST then
                digest = thrift.decode(Msg.Digest, body).md5
            else
                echoed[#echoed + 1] = thrift.decode(Msg.Blob, body).data
                inFlight = inFlight - #body
            end
        end)
        session:Connect("127.0.0.1", port)
        wait(function() return session.IsConnected end)
        for i, data in ipairs(blobs) do
            local body = thrift.encode(Msg.Blob, {data = data, compressReply = i % 2 == 0})
            wait(function() return inFlight + #body < 500000 end)
            inFlight = inFlight + #body
            session.LuaThriftSender:Send(Msg.Id.BLOB, #body, body)
        end
        session.LuaThriftSender:Send(Msg.Id.DIGEST, "")
        wait(function() return digest end)
    )");
    const std::string everything = Base::Join(blobs, "");
    ASSERT_GT(everything.size(), 5 << 20);
    EXPECT_EQ(lua.Run<std::string>("return digest"), Base::Md5Hex(everything));
    EXPECT_EQ(Base::Md5Hex(lua.Run<std::string>("return table.concat(echoed)")), Base::Md5Hex(everything));
}

TEST_P(Stream, TheSameSessionCarriesOnAfterTheServerIsKilledInMidFrame) {
    GameServer first({"--read-delay", "600"});
    Client client(MakeSession());
    client.Connect(first.port);
    EXPECT_EQ(client.Ask(MessageId::REPLAY, Frame(1, "whole") + Header(2, 1000) + "half"), "whole");
    client.sender.Send(kEcho, Noise(1'000'000));
    first.process.Kill();
    EXPECT_NE(client.events.Next(), "nothing");
    client.Recover();

    const GameServer second;
    client.Connect(second.port);
    EXPECT_EQ(client.Ask(kEcho, "again"), "again");
    EXPECT_THAT(client.events.pending, IsEmpty());
}

TEST_P(Stream, EitherSideClosesWithoutAnErrorOrALostFrame) {
    const GameServer server;
    Client client(MakeSession());
    client.Connect(server.port);
    client.sender.Send(kEcho, "last words");
    client.sender.Send(MessageId::LEAVE, "");
    EXPECT_EQ(client.events.Next(), "disconnected");
    EXPECT_THAT(client.bodies, ElementsAre("last words"));

    client.Connect(server.port);
    client.session->Disconnect();
    EXPECT_EQ(client.events.Next(), "disconnected");

    client.session->Connect(kLoopback, server.port);
    client.session->Disconnect();
    EXPECT_EQ(client.events.Next(), "disconnected");
    client.Connect(server.port);
    EXPECT_EQ(client.Ask(kEcho, "fine"), "fine");
    EXPECT_THAT(client.events.pending, IsEmpty());
}

TEST_P(Stream, ASessionCanBeDroppedWithTransfersUnderWay) {
    const GameServer server;
    const std::string body = Noise(30'000);
    for (std::size_t echoes = 0; echoes < 6; ++echoes) {
        MakeSession()->Connect(kLoopback, server.port);
        Client client(MakeSession());
        client.Connect(server.port);
        for (int i = 0; i < 30; ++i) {
            client.sender.Send(kEcho, body);
        }
        ASSERT_TRUE(TickUntil([&] { return client.bodies.size() >= echoes; }));
    }
}

TEST_P(Stream, BadInputEndsInTheErrorEvent) {
    RegisterNetworkTypes(Base::Types());
    RegisterMessageTypes();
    ThriftMapping::RegisterMsg(MessageId::PROFILE, Base::TypeOf<Profile>());
    const auto profile = [](const std::string& body) { return Frame(MessageId::PROFILE, body); };
    const auto field = [](char type, char number) { return std::string{type, 0, number}; };
    const auto items = [&](char number, int count) { return field(15, number) + '\14' + BigEndian(count); };
    const auto repeat = [](const std::string& piece, int times) { return Base::Join(std::vector(times, piece), ""); };
    const std::pair<std::string, std::string> cases[] = {
        {Header(1, -1), "impossible body length"},
        {Header(1, INT_MAX - 13), "more than the 1048562 that the receive ring holds"},
        {Header(1, (1 << 20) - 13), "a body of 1048563 bytes"},
        {Frame(1, Deflate(Noise(1000)).substr(0, 500), 1), "cut short"},
        {Frame(1, "\xFF\xFF", 1), "cannot be inflated"},
        {Frame(1, Deflate(std::string(CompressUtil::kMaxInflatedBytes + 1, 0)), 1), "expands to more than"},
        {profile(""), "No more data"},
        {profile(field(11, 1) + BigEndian(90'000'000)), "size limit"},
        {profile(items(7, INT_MAX)), "size limit"},
        {profile(items(7, 400) + repeat(items(2, 400), 50)), "size limit"},
        {profile(items(7, 1) + repeat(items(2, 1), 50'000)), "depth limit"},
        {profile(repeat(field(12, 99), 100'000)), "depth limit"},
        {Frame(55, ""), "no registered type"},
    };

    const GameServer server;
    const std::shared_ptr<Session> session = MakeSession();
    auto& objects = session->RegisterReceiver<Thrift::ThriftReceiver>();
    objects.AddToWhiteList(MessageId::PROFILE);
    objects.AddToWhiteList(55);
    Client client(session);
    for (const auto& [bytes, complaint] : cases) {
        client.Connect(server.port);
        client.sender.Send(MessageId::REPLAY, bytes);
        const std::string first = client.events.Next();
        EXPECT_THAT(first == "disconnected" ? client.events.Next() : first, HasSubstr(complaint));
        client.Recover();
    }
    EXPECT_THAT(client.bodies, IsEmpty());
}

TEST_P(Stream, AFrameLongerThanTheRingIsRefusedAtItsHeaderAndTheOnesBeforeItArrive) {
    RegisterNetworkTypes(Base::Types());
    const GameServer server;
    Client client(MakeSession());
    client.Connect(server.port);
    EXPECT_EQ(client.Ask(MessageId::REPLAY, Frame(1, "") + Header(1, 1 << 30)), "");
    const std::string refusal =
        "message 1 has a body of 1073741824 bytes, more than the 1048562 that the receive ring holds";
    if (GetParam()) {
        EXPECT_THAT((std::array{client.events.Next(), client.events.Next()}),
                    testing::UnorderedElementsAre(refusal, "disconnected"));
    } else {
        EXPECT_EQ(client.events.Next(), refusal);
    }
}

TEST_P(Stream, AFloodThatNobodyTakesEndsTheReceivingAtTheSessionsLimitAndLosesNoMessage) {
    const GameServer server;
    std::string flood;
    for (int id = 0; id < 9000; ++id) {
        flood += Frame(id, std::string(100, 'x'));
    }
    NetworkLua lua;
    lua.Set("port", server.port);
    lua.Set("web", GetParam());
    lua.Set("flood", flood);
    lua.Run(R"(
        for _, case in ipairs {{"MaxQueuedFrames", 500, 500}, {"MaxQueuedBytes", 50050, 500}} do
            local limit, value, held = unpack(case)
            local session, failure = web and Net.TorvikWebSession() or Net.TorvikSession()
            assert(session.MaxQueuedFrames == 100000 and session.MaxQueuedBytes == 64 * 1024 * 1024)
            session[limit] = value
            session.OnException:Add(function(text) failure = failure or text end)
            session:Connect("127.0.0.1", port)
            wait(function() return session.IsConnected end)
            session.LuaThriftSender:Send(Msg.Id.REPLAY, flood)
            wait(function() return failure end)
            assert(failure:find("LuaThriftReceiver cannot queue another message of 100 bytes", 1, true), failure)
            assert(failure:find(limit .. " is " .. value, 1, true), failure)

            local ids = {}
            session.LuaThriftReceiver:Listen(function(id) ids[#ids + 1] = id end)
            wait(function() return #ids >= held end)
            assert(#ids == held, #ids)
            for i, id in ipairs(ids) do assert(id == i - 1) end
            if not session.IsDisconnected then session:Disconnect() end
            wait(function() return session.IsDisconnected end)
        end
        assert(not pcall(function() Net.TorvikSession().MaxQueuedFrames = 0 end))
    )");
}

TEST(ThriftMessages, GeneratedObjectsGoBothWays) {
    NetworkLua lua;
    RegisterMessageTypes();
    lua.state->BindTypes();
    const GameServer server({"--fragment", "3"});
    lua.Set("port", server.port);
    lua.Run(R"(
        local mapping = Net.Thrift.ThriftMapping
        mapping.RegisterMsg(Msg.Id.PROFILE, Game.Profile)
        assert(not pcall(mapping.RegisterMsg, Msg.Id.PROFILE, Game.Chat))
        assert(not pcall(mapping.RegisterMsg, 50, Game.Profile) and mapping.MsgFactory(50))
        mapping.RegisterMsg(51, Engine.SceneObject)
        assert(not pcall(mapping.MsgFactory, 51) and mapping.MsgFactory(52) == nil)
        assert(not pcall(function() return Net.TorvikSession().ThriftSender end))

        local profile = Game.Profile()
        profile.name, profile.level, profile.scores = "Ada", 41, {chess = 3}

        local function exchange(session, receiver)
            local objects, others = {}, {}
            session:GetReceiver(Net.Thrift.ThriftReceiver):AddToWhiteList(Msg.Id.PROFILE)
            session:GetReceiver(Net.Thrift.ThriftReceiver).OnReceived:Add(function(o) objects[#objects + 1] = o end)
            receiver:Listen(function(id, body, object) others[#others + 1] = {id, #body, object} end)
            session:Connect("127.0.0.1", port)
            wait(function() return session.IsConnected end)
            session:GetSender(Net.Thrift.ThriftSender):Send(profile)
            session:GetSender(Net.Thrift.ThriftSender):Send(Game.Chat())
            wait(function() return #others > 0 and #objects > 0 end)
            assert(objects[1].name == "Ada" and objects[1].level == 42 and objects[1].scores.chess == 3)
            assert(#others == 1 and others[1][1] == -1 and others[1][2] == 15 and others[1][3] == nil)
        end
        local tcp, web = Net.Thrift.ThriftSession(), Net.TorvikWebSession()
        exchange(tcp, tcp:RegisterReceiver(Net.TorvikReceiver))
        exchange(web, web.LuaThriftReceiver)
    )");
}

TEST(ThriftMessages, TheIdsAndTheWebSessionInstanceLastUntilTheRunEnds) {
    RegisterMessageTypes();
    ThriftMapping::RegisterMsg(MessageId::PROFILE, Base::TypeOf<Profile>());
    const std::weak_ptr<Base::Object> instance = TorvikWebSession::Instance().weak_from_this();
    EXPECT_EQ(&TorvikWebSession::Instance(), instance.lock().get());

    Engine::Application::Shutdown();
    EXPECT_TRUE(instance.expired());
    EXPECT_EQ(ThriftMapping::MsgFactory(MessageId::PROFILE), nullptr);
    ThriftMapping::RegisterMsg(MessageId::PROFILE, Base::TypeOf<Profile>());
    EXPECT_NE(ThriftMapping::MsgFactory(MessageId::PROFILE), nullptr);
    EXPECT_FALSE(TorvikWebSession::Instance().weak_from_this().expired());
}

TEST(ThriftMessages, ABodyWithAnUnknownTypeCodeOrAnImpossibleCountIsRefused) {
    using namespace std::string_literals;
    Profile profile;
    profile.name = "Ada";
    profile.items = {Game::Item()};
    const std::string valid = profile.Encode();
    // Field 1 of Profile, "Ada", and then what each case adds before the struct's end.
    const std::string name = "\x0b\0\x01\0\0\0\x03"s + "Ada";
    const struct {
        std::string body;
        const char* error;
    } cases[] = {
        {name + "\xe3\0\x02\0"s, "no type has the code -29"},
        {name + "\x60\0\x02\0"s, "no type has the code 96"},
        // Skipping an unknown field reads its inner types with the same care.
        {name + "\x0c\0\x63\x60\0\x01\0\0"s, "no type has the code 96"},
        {name + "\x0f\0\x07\xc8\0\0\0\x01\0\0"s, "no type has the code -56"},
        {name + "\x0d\0\x08\x0b\x7f\0\0\0\0\0"s, "no type has the code 127"},
        {name + "\x0f\0\x07\x0c\xff\xff\xff\xff\0"s, "Negative"},
        {name + "\x0f\0\x07\x0c\0\0\x10\0\0"s, "size limit"},
    };
    for (const auto& [body, error] : cases) {
        Profile decoded;
        try {
            decoded.Decode(body);
            ADD_FAILURE() << "took " << testing::PrintToString(body);
        } catch (const std::exception& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(error)) << testing::PrintToString(body);
        }
    }
    Profile decoded;
    decoded.Decode(valid);
    EXPECT_EQ(decoded.name, "Ada");
    EXPECT_EQ(decoded.items.size(), 1);
}

TEST(ThriftMessages, TheScriptsCodecAgreesWithTheServersAndRefusesNonsense) {
    const GameServer server;
    NetworkLua lua;
    lua.Set("port", server.port);
    lua.Run(R"(
        local session, reply = Net.LuaThrift.LuaThriftSession()
        session.LuaThriftReceiver:Listen(function(_, body) reply = body end)
        session.LuaThriftSender:ProcessCustomData(function(header) header:WriteInt(0) header:WriteShort(7) end)
        session:ListenConnected(function()
            session.LuaThriftSender:Send(Msg.Id.PROFILE, thrift.encode(Msg.Profile, {
                name = "艾达", level = -2, gold = 9007199254740993LL, rating = 0.25, online = false, rank = -3,
                items = {{kind = 1, contents = {{kind = 2}}}}, scores = {a = 1, b = 2}, badges = {8}}))
        end)
        session:Connect("127.0.0.1", port)
        wait(function() return reply end)

        local p = thrift.decode(Msg.Profile, reply)
        assert(p.name == "艾达" and p.level == -1 and p.gold == 9007199254740993LL and p.rating == 0.25)
        assert(p.online == false and p.rank == -3 and p.items[1].contents[1].kind == 2)
        assert(p.scores.b == 2 and p.badges[1] == 8)
        assert(thrift.decode(Msg.Join, reply).name == "艾达")
        for _, bad in ipairs {reply:sub(1, -2), "\15\0\7\12\127\0\0\0", ("\12\0\99"):rep(99) .. ("\0"):rep(100)} do
            assert(not pcall(thrift.decode, Msg.Profile, bad))
        end
    )");
}

TEST(Udp, AScriptsDatagramsEchoAcrossTheWrapOfBothRings) {
    const GameServer server;
    NetworkLua lua;
    lua.Set("port", server.port);
    lua.Set("noise", Noise(60'000));
    lua.Run(R"(
        local session, reply = Net.UDPSession()
        local sender = session:RegisterSender(Net.LuaThrift.LuaThriftSender)
        session:RegisterReceiver(Net.LuaThrift.LuaThriftReceiver):Listen(function(_, body) reply = body end)
        session.OnException:Add(error)
        session:Connect("127.0.0.1", port)
        wait(function() return session.IsConnected end)
        sender:Send(Msg.Id.REPLAY, "")
        for i = 1, 40 do
            sender:Send(100, noise:sub(i))
            wait(function() return reply == noise:sub(i) end)
        end
        session:Disconnect()
        assert(session.IsDisconnected)
    )");
}

TEST(GameServer, ChatReachesEveryoneWhateverTheirTransport) {
    const GameServer server;
    NetworkLua lua;
    lua.Set("port", server.port);
    lua.Run(R"(
        local function join(session, name)
            local lines = {}
            session.LuaThriftReceiver:Listen(function(_, body)
                local chat = thrift.decode(Msg.Chat, body)
                lines[#lines + 1] = chat.name .. ":" .. chat.text
            end)
            session:Connect("127.0.0.1", port)
            wait(function() return session.IsConnected end)
            session.LuaThriftSender:Send(Msg.Id.JOIN, thrift.encode(Msg.Join, {name = name}))
            wait(function() return #lines > 0 end)
            return session, lines
        end
        local ada, heard = join(Net.TorvikSession(), "Ada")
        local bob = join(Net.TorvikWebSession(), "Bob")
        bob.LuaThriftSender:Send(Msg.Id.CHAT, thrift.encode(Msg.Chat, {text = "hi"}))
        wait(function() return #heard == 3 end)
        bob:Disconnect()
        wait(function() return #heard == 4 end)
        assert(table.concat(heard, "|") == ":Ada has joined|:Bob has joined|Bob:hi|:Bob has left")
    )");
}

TEST(Tcp, AFailedConnectStaysConnectingUntilDisconnected) {
    const LogCapture log;
    const LoopbackPort closed;
    Client client(std::make_shared<TCPSession>());
    client.session->Connect(kLoopback, closed.Number());
    EXPECT_EQ(client.events.Next(), "ECONNREFUSED");
    client.session->Connect(kLoopback, closed.Number());
    client.session->Disconnect();
    client.session->Disconnect();
    client.session->Connect(std::nullopt, 1);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Connect Ignore: Under Connecting."),
                                          HasSubstr("already disconnected!"), HasSubstr("address is null")));
    EXPECT_THAT(client.events.pending, ElementsAre("disconnected"));

    EXPECT_THROW(client.session->Connect("localhost", 1), Base::FormatError);
    EXPECT_TRUE(client.session->IsConnecting());
    client.session->Disconnect();
    EXPECT_THROW(client.session->Connect("::1", 65536), std::out_of_range);
}

TEST(Tcp, SendingToAPeerThatHasGoneIsAnErrorAndNoSignal) {
    const LoopbackPort port;
    const Descriptor listener = port.Listen();
    Client client(std::make_shared<TCPSession>());
    client.Connect(port.Number());
    Descriptor peer(accept(listener.Get(), nullptr, nullptr));
    // With the receiving ended, only a send can notice.
    SendAll(peer, Header(1, -1));
    EXPECT_THAT(client.events.Next(), HasSubstr("impossible"));
    peer = {};
    EXPECT_TRUE(TickUntil([&] {
        client.sender.Send(1, "anyone there?");
        return !client.events.pending.empty();
    }));
    EXPECT_THAT(client.events.Next(), testing::AnyOf("EPIPE", "ECONNRESET"));
}

TEST(Tcp, QuittingResetsTheConnectionSilently) {
    const LoopbackPort port;
    const Descriptor listener = port.Listen();
    Client client(std::make_shared<TCPSession>());
    client.Connect(port.Number());
    const Descriptor peer(accept(listener.Get(), nullptr, nullptr));
    NetworkManager::OnApplicationQuit();
    char byte;
    EXPECT_EQ(recv(peer.Get(), &byte, 1, 0), -1);
    EXPECT_EQ(errno, ECONNRESET);
    client.sender.Send(1, "too late");
    EXPECT_TRUE(TickUntil([&] { return client.session->IsConnected(); }));
    EXPECT_THAT(client.events.pending, IsEmpty());
}

TEST(WebSocket, AFailedConnectEndsDisconnected) {
    const LoopbackPort closed;
    Client client(std::make_shared<WebSession>());
    for (const auto& [host, complaint] : {std::pair(kLoopback, "refused"), std::pair("a\r\nb", "not a WebSocket")}) {
        EXPECT_THROW(client.session->Disconnect(), AlreadyDisconnectException);
        client.session->Connect(host, closed.Number() - 1);
        EXPECT_THAT((std::array{client.events.Next(), client.events.Next()}),
                    testing::UnorderedElementsAre(HasSubstr(complaint), "disconnected"));
    }
}

TEST(WebSocket, DisconnectingDoesNotWaitForAServerThatHasFrozen) {
    GameServer server;
    Client client(std::make_shared<WebSession>());
    client.Connect(server.port);
    server.process.Signal(SIGSTOP);
    client.session->Disconnect();
    EXPECT_TRUE(TickUntil([&] { return client.session->IsDisconnected(); }));
    client.events.pending.clear();

    client.session->Connect(kLoopback, server.port);
    client.session->Disconnect();
    EXPECT_EQ(client.events.Next(), "disconnected");
}

}  // namespace
