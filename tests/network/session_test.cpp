/*
 * Tests framing, dispatch, sending and the network manager's tick, mostly without a socket.
 * BareSession stands in for the wire: Feed puts bytes in the receive ring and parses them, and
 * Send copies the outgoing frame to `sent`. Parsing offers a frame to the receivers at once, but
 * LuaThriftReceiver's listeners hear it later, from Update or NetworkManager::Tick. Tests
 * therefore feed first, then update, then look at `heard`.
 */
#include "engine/loop/application.h"
#include "fixtures.h"
#include "network/messages/compress_util.h"
#include "network/messages/message_channels.h"
#include "network/network_manager.h"
#include "network/session/exceptions.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"
#include "support/loopback_port.h"

namespace {

using namespace Torvik::Network;
using namespace Testing;
using LuaThrift::LuaThriftReceiver;
using LuaThrift::LuaThriftSender;
using testing::ElementsAre;
using testing::IsEmpty;

/// A session whose wire is the test.
struct BareSession : Session {
    // Both rings hold 64 bytes, small enough for the tests to wrap and overfill them.
    BareSession() : Session(64, 64) {}

    // The bytes must be in place and counted by IncreaseWritten before parsing, which works on
    // what the ring counts as written.
    void Feed(std::string_view bytes) {
        m_receiveBuffer->BufferWriteOperator().SetArea(m_receiveBuffer->UnwrittenPosition(), bytes.size());
        m_receiveBuffer->BufferWriteOperator().Write(bytes);
        m_receiveBuffer->IncreaseWritten(bytes.size());
        ProcessParseMessage();
    }

    void BeginConnect(const std::string&, int) override { m_state = State::Connected; }
    void Disconnect() override { m_state = State::Disconnected; }

    // Reads the frame back, then frees its room. Without IncreaseRead and ClearRead the ring would
    // fill after a few sends.
    void Send(int length) override {
        m_sendBuffer->BufferReadOperator().SetArea(m_sendBuffer->WrittenPosition(), length);
        sent = m_sendBuffer->BufferReadOperator().ReadBytes(length);
        m_sendBuffer->IncreaseRead(length);
        m_sendBuffer->ClearRead();
    }

    using Session::StoreException;
    std::string sent;
};

/// Takes the frames with odd ids.
struct OddReceiver : Receiver {
    void Update() override { onUpdate(); }
    // For positive ids the remainder is 1 or 0, so it serves both as the count and as the answer.
    // True takes the frame from the receivers registered later.
    bool OnReceive(std::int32_t id, int, Torvik::Buffer::IBufferReader&, bool) override {
        taken += id % 2;
        return id % 2;
    }

    int taken = 0;
    Base::Event<> onUpdate;
};

struct Framing : testing::Test {
    LuaThriftReceiver::Listener Recorder(std::string name = {}) {
        return
            [this, name](int id, const std::string& body) { heard.push_back(fmt::format("{}{}{}", name, id, body)); };
    }

    std::shared_ptr<BareSession> session = std::make_shared<BareSession>();
    // The session is declared first because registering the sender needs it.
    LuaThriftSender& sender = session->RegisterSender<LuaThriftSender>();
    std::vector<std::string> heard;
};

// Cuts the stream into pieces of 1 to 40 bytes, so headers and bodies are split at many places and
// the ring wraps between rounds. Compression 1 is inflated, while 2 leaves the body as it came.
// `exchange` empties the record, so a frame delivered twice would show in the next round.
TEST_F(Framing, FramesArriveOnceHoweverTheBytesAreCut) {
    session->RegisterReceiver<LuaThriftReceiver>().Listen(Recorder());
    const std::string stream = Frame(-7, "abc") + Frame(2, "") + Frame(3, Deflate("zip"), 1) + Frame(4, "raw", 2);
    for (std::size_t piece = 1; piece <= 40; ++piece) {
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            session->Feed(stream.substr(at, piece));
        }
        session->Update();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("-7abc", "2", "3zip", "4raw"));
    }
}

TEST_F(Framing, TheFirstReceiverToAcceptTakesTheFrameAndParsingAllocatesNothing) {
    const OddReceiver& odd = session->RegisterReceiver<OddReceiver>();
    // The frames are built before the counter starts, so that it sees the parsing alone.
    const std::string frames = Frame(1, "a") + Frame(2, "b") + Frame(3, "c");
    const AllocationCounter allocations;
    session->Feed(frames);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(odd.taken, 2);

    EXPECT_THROW((void)session->GetReceiver<LuaThriftReceiver>(), InexistenceException);
    session->RegisterReceiver<LuaThriftReceiver>().Listen(Recorder());
    EXPECT_THROW(session->RegisterReceiver<OddReceiver>(), RepetitiveRegisterException);
    session->Feed(frames);
    session->Update();
    // Frame 2 was fed twice but is heard once: the first copy came when no receiver would accept
    // it, and it was not kept.
    EXPECT_THAT(heard, ElementsAre("2b"));
}

TEST_F(Framing, ADeliveredBodyLendsItsStorageToTheNextOne) {
    std::vector<const char*> storage;
    session->RegisterReceiver<LuaThriftReceiver>().Listen([&](int id, const std::string& body) {
        heard.push_back(fmt::format("{}{}", id, body));
        storage.push_back(body.data());
    });
    // Forty characters need heap storage, while "b" would fit inside a string object. The equal
    // addresses thus show that the first string was reused. A listener must copy a body that it
    // wants to keep, because the next message may overwrite it.
    session->Feed(Frame(1, std::string(40, 'a')));
    session->Update();
    session->Feed(Frame(2, "b"));
    session->Update();
    EXPECT_THAT(heard, ElementsAre("1" + std::string(40, 'a'), "2b"));
    EXPECT_EQ(storage[0], storage[1]);
}

TEST_F(Framing, AFrameThatTheRingCouldNeverHoldIsRefusedAtItsHeader) {
    session->RegisterReceiver<LuaThriftReceiver>().Listen(Recorder());
    // The 14-byte header shares the ring with the body, which leaves 50 bytes. A body of 51 could
    // never arrive whole, so the header alone must raise the error instead of waiting for more.
    const std::string largest(64 - 14, 'x');
    session->Feed(Frame(1, largest));
    session->Update();
    EXPECT_THAT(heard, ElementsAre("1" + largest));
    EXPECT_THAT([&] { session->Feed(Header(2, 51)); },
                testing::ThrowsMessage<SessionException>("message 2 has a body of 51 bytes, more than the 50 that the "
                                                         "receive ring holds"));
}

TEST_F(Framing, HeadersEchoTheLastIdThatAnySessionReceivedUnlessTheSenderWritesItsOwn) {
    session->Connect("", 0);
    // Another session receives these frames, so the echoed id is shared between sessions. The
    // second frame's 0 does not replace the 9.
    std::make_shared<BareSession>()->Feed(Frame(1, "", 0, 9) + Frame(1, "", 0, 0));
    // A frame takes 14 + 2 = 16 bytes. With one slot beyond the capacity the ring has 65, and 16
    // shares no factor with 65, so 65 sends start once at each slot.
    for (int lap = 0; lap < 65; ++lap) {
        sender.Send(0x01020304, 2, "abc");
        ASSERT_EQ(session->sent, Frame(0x01020304, "ab", 0, 9));
    }
    // The custom writer fills the six bytes between id and length, so neither the flags nor the
    // echoed id are written.
    sender.ProcessCustomData([](Torvik::Buffer::IBufferWriteOperator& header) { header.Write("custom"); });
    sender.Send(5, "");
    EXPECT_EQ(session->sent, BigEndian(5) + "custom" + BigEndian(0));
}

TEST_F(Framing, AFrameThatCannotBeWrittenDisconnects) {
    struct Negative : TypedSender<> {
        void Send() override { WriteAndSend(1); }
        int OnWriteBody(Torvik::Buffer::IBufferWriteOperator&) override { return -1; }
    };
    const LogCapture log;
    session->Connect("", 0);
    // A count of 4 for three characters is refused without disconnecting, which is why the next
    // Connect logs "already connected!".
    EXPECT_THROW(sender.Send(1, 4, "abc"), std::invalid_argument);
    session->Connect("", 0);
    EXPECT_EQ(log.Count("already connected!"), 1);
    EXPECT_THROW(session->RegisterSender<Negative>().Send(), InvalidBodyException);
    EXPECT_TRUE(session->IsDisconnected());

    session->Connect("", 0);
    // 51 bytes exceed the 50 left beside the header. The failure disconnects, so the next send is
    // dropped with a log line.
    EXPECT_THROW(sender.Send(1, std::string(51, 'x')), Torvik::Buffer::BufferOutOfRangeException);
    sender.Send(1, "dropped");
    EXPECT_THAT(session->sent, IsEmpty());

    // Sharing the sender keeps it alive after its session is gone. Its send is then dropped and
    // logged too, the second such line.
    const auto orphan = Base::Share(&sender);
    session.reset();
    orphan->Send(1, "dropped");
    EXPECT_EQ(log.Count("[NET] Send msg during disconnect"), 2);
}

// Messages 1 to 3 wait until there is a listener. During message 1 "b" and a second "a" are added
// and the first "a" removed, which takes effect from the next message. Message 2 throws in the
// listener before "b" and "a" are reached, and it is not delivered again. The next tick goes on
// with message 3, giving "b3" and then "a3".
TEST_F(Framing, MessagesWaitForAListenerAndListenersMayChangeTheList) {
    LuaThriftReceiver& receiver = session->RegisterReceiver<LuaThriftReceiver>();
    session->Feed(Frame(1, "") + Frame(2, "") + Frame(3, ""));
    session->Update();

    const auto a = Recorder("a");
    receiver.Listen(a);
    receiver.Listen([&](int id, const std::string&) {
        if (id == 1) {
            receiver.Listen(Recorder("b"));
            receiver.Listen(a);
            receiver.Unlisten(a);
        } else if (id == 2) {
            throw std::runtime_error("listener");
        }
    });
    EXPECT_THROW(NetworkManager::Tick(), std::runtime_error);
    NetworkManager::Tick();
    EXPECT_THAT(heard, ElementsAre("a1", "b3", "a3"));
}

// The second failure is discarded, not postponed: another Update raises nothing more.
TEST_F(Framing, OnlyTheFirstFailureOfAFrameIsRaised) {
    SessionEvents events(*session);
    session->StoreException(std::make_exception_ptr(SessionException("first")));
    session->StoreException(std::make_exception_ptr(SessionException("second")));
    session->Update();
    session->Update();
    EXPECT_THAT(events.pending, ElementsAre("first"));
}

TEST(CompressUtil, LogsSizesOnRequest) {
    const LogCapture log;
    CompressUtil::DebugLog = true;
    const std::string body = Noise(100'000);
    EXPECT_EQ(CompressUtil::UncompressBuffer(7, Deflate(body)), body);
    EXPECT_THAT(log.Messages(), ElementsAre("UncompressBuffer,MSG ID:7", testing::EndsWith(",after:100000")));
    // The flag is static and would reach later tests if the shutdown did not reset it.
    Engine::Application::Shutdown();
    EXPECT_FALSE(CompressUtil::DebugLog);
}

TEST(NetworkManager, SessionsMayComeAndGoDuringATick) {
    std::string order;
    std::map<char, std::shared_ptr<Session>> sessions;
    const auto add = [&](char name) -> Base::Event<>& {
        sessions[name] = std::make_shared<BareSession>();
        Base::Event<>& onUpdate = sessions[name]->RegisterReceiver<OddReceiver>().onUpdate;
        onUpdate += [&order, name] { order += name; };
        return onUpdate;
    };
    // The first tick gives "abde": "a" disposes itself, "b" removes itself and "c", and the new
    // "e" still gets its turn in that tick. The second gives "de".
    add('a') += [&] { sessions['a']->Dispose(); };
    add('b') += [&] {
        sessions.erase('b');
        // The temporary thread joins at the end of the statement, so "c" is gone before the tick
        // could reach it. The handler still uses its captures after erasing "b", so the tick has
        // to keep that session alive meanwhile.
        std::jthread([&] { sessions.erase('c'); });
        add('e');
    };
    add('c');
    add('d');
    NetworkManager::Tick();
    NetworkManager::Tick();
    EXPECT_EQ(order, "abdede");
}

TEST(NetworkManager, AScriptThatConnectsWithNothingTickingIsWarnedOnceWhatToCall) {
    const LoopbackPort refusing;
    // A game that came and went, as before a restart.
    const int game = 0;
    // A ticker is known by its address. Once detached it no longer counts, so the warning must
    // still come, and just once for the two connects.
    NetworkManager::AttachTicker(&game);
    NetworkManager::DetachTicker(&game);
    const LogCapture log;
    NetworkLua lua;
    lua.Set("port", refusing.Number());
    lua.Run(R"(
        for _ = 1, 2 do
            local session = Net.TorvikSession()
            session:Connect("127.0.0.1", port)
            session:Disconnect()
        end
    )");
    EXPECT_EQ(log.Count("nothing ticks the network manager"), 1);
    EXPECT_EQ(log.Count("call Gameplay.CGame.CreateInstance(), then Gameplay.CGame.Instance:Init()"), 1);
}

TEST(NetworkManager, ScriptsSetReachabilityAndLookUpAddresses) {
    // `pairs` promises no order, so each case sets the value and ticks before it checks. 0 means
    // unreachable, 1 reachable over carrier data, 2 reachable without it. The flags start as
    // reachable although the value is 0, since they follow it only at a tick. Ending on 1 leaves
    // the shutdown a state to reset.
    NetworkLua().Run(R"(
        local manager = Net.NetworkManager
        assert(manager.isNetworkReachable and manager.Reachability == 0)
        for value, expected in pairs {[0] = {false, false}, {true, true}, {true, false}} do
            manager.Reachability = value
            manager.Tick()
            assert(manager.isNetworkReachable == expected[1] and manager.IsCarrierDataNetwork == expected[2])
        end
        assert(manager.GetIPByDomain("https://127.0.0.1") == "127.0.0.1")
        assert(not pcall(manager.GetIPByDomain, "http://localhost/path"))
        assert(manager.GetIP():match("^%d+%.%d+%.%d+%.%d+$"))
        manager.Reachability = 1
        manager.Tick()
    )");
    Engine::Application::Shutdown();
    EXPECT_EQ(NetworkManager::Reachability(), Engine::Reachability::NotReachable);
    EXPECT_TRUE(NetworkManager::isNetworkReachable());
    EXPECT_FALSE(NetworkManager::IsCarrierDataNetwork);
}

}  // namespace
