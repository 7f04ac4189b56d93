#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/type_info.h"
#include "network/session/frame_header.h"
#include "network/session/receiver.h"
#include "network/session/sender.h"
#include "network/session/session_buffers.h"

namespace Torvik::Network {

/// One connection to a game server at a time. Main thread only, and that is where its events are raised.
class ISession {
public:
    virtual ~ISession() = default;

    [[nodiscard]] virtual bool IsConnected() const = 0;
    /// Returns at once. Logs an error and does nothing unless there is an address and the session is disconnected.
    virtual void Connect(const std::optional<std::string>& address, int port) = 0;
    virtual void Disconnect() = 0;

    /// The one of exactly that type. Both throw `InexistenceException` if none was registered.
    [[nodiscard]] virtual Sender& GetSender(const Base::TypeInfo& type) const = 0;
    [[nodiscard]] virtual Receiver& GetReceiver(const Base::TypeInfo& type) const = 0;

    Base::Event<> OnConnected;
    Base::Event<> OnDisconnected;
};

/// What all transports share: the state, the two rings, and the parser that cuts the incoming bytes into frames, each a
/// `FrameHeader` and a body.
///
/// A session must be owned by a shared pointer. It may be dropped at any time, which ends its connection silently.
class Session : public Base::Object, public ISession {
public:
    enum class State { Connecting, Connected, Disconnecting, Disconnected };

    static constexpr int MSG_ID_LENGTH = FrameHeader::kIdLength;
    /// Where the length lies in the header.
    static constexpr int MSG_BODYLENGTH_LENGTH = FrameHeader::kBodyLengthOffset;
    static constexpr int kHeaderLength = FrameHeader::kLength;
    static constexpr int DEFAULT_SENDBUFFER_SIZE = 1048576;
    static constexpr int DEFAULT_RECVBUFFER_SIZE = 1048576;

    Session(const Session&) = delete;
    ~Session() override;

    bool IsConnected() const final { return m_state == State::Connected; }
    [[nodiscard]] bool IsConnecting() const { return m_state == State::Connecting; }
    [[nodiscard]] bool IsDisconnected() const { return m_state == State::Disconnected; }

    void Connect(const std::optional<std::string>& address, int port) final;
    void Disconnect() override {}
    /// Once a frame: raises `OnException` if something failed, then lets each receiver deliver.
    virtual void Update();
    virtual void OnApplicationQuit() {}
    void OnNotReachability() {}
    /// Stops the updates. The connection is left as it is.
    void Dispose();

    void ListenConnected(Base::Action<> listener) { OnConnected += std::move(listener); }
    void UnlistenConnected(const Base::Action<>& listener) { OnConnected -= listener; }
    void ListenDisconnected(Base::Action<> listener) { OnDisconnected += std::move(listener); }
    void UnlistenDisconnected(const Base::Action<>& listener) { OnDisconnected -= listener; }
    void ListenExcepition(Base::Action<const std::exception&> listener) { OnException += std::move(listener); }
    void UnlistenExcepition(const Base::Action<const std::exception&>& listener) { OnException -= listener; }

    /// Both make a `T`, and throw `RepetitiveRegisterException` for a second one. Frames are offered to the receivers
    /// in order of registration, which is open only while the session is disconnected.
    template <class T>
    T& RegisterSender() {
        return static_cast<T&>(_RegisterSender(Base::TypeOf<T>(), std::make_shared<T>()));
    }
    template <class T>
    T& RegisterReceiver() {
        return static_cast<T&>(_RegisterReceiver(Base::TypeOf<T>(), std::make_shared<T>()));
    }
    Sender& RegisterSender(const Base::TypeInfo& type);
    Receiver& RegisterReceiver(const Base::TypeInfo& type);

    Sender& GetSender(const Base::TypeInfo& type) const final;
    Receiver& GetReceiver(const Base::TypeInfo& type) const final;
    template <class T>
    [[nodiscard]] T& GetSender() const {
        return static_cast<T&>(GetSender(Base::TypeOf<T>()));
    }
    template <class T>
    [[nodiscard]] T& GetReceiver() const {
        return static_cast<T&>(GetReceiver(Base::TypeOf<T>()));
    }

    /// What the receivers may hold, all together, for their listeners: the messages, and their bytes (a body handed on
    /// as text counts as inflated, a decoded object as its frame's body). What waits for the next tick counts too. A
    /// message that would pass either ends the receiving with a `SessionException` that names the limit, raised as
    /// `OnException`; the messages held still come. At least 1.
    [[nodiscard]] std::int64_t MaxQueuedBytes() const;
    void SetMaxQueuedBytes(std::int64_t bytes);
    [[nodiscard]] std::int64_t MaxQueuedFrames() const;
    void SetMaxQueuedFrames(std::int64_t frames);

    /// The last byte 7 other than 0 that any session received. Every session echoes it.
    [[nodiscard]] static std::uint8_t GetLastMsgReceiveID();

    /// With the first failure that the connection has met since the last update.
    Base::Event<const std::exception&> OnException;

protected:
    /// The only way from a connection's callbacks back to its session. It is cut when the session moves on or goes
    /// away, so a late callback does nothing.
    class Link : public std::enable_shared_from_this<Link> {
    public:
        explicit Link(Session& session) : m_session(&session) {}

        /// Any thread. Runs `action` now, unless the link is cut.
        template <class Action>
        void Run(const Action& action) {
            const std::lock_guard lock(m_mutex);
            if (m_session) {
                action();
            }
        }

        /// Any thread. Runs `step` on the main thread, unless the link is cut by then.
        void Post(std::function<void()> step);
        /// Waits for an action that is running.
        void Cut();

    private:
        std::mutex m_mutex;
        Session* m_session;
    };

    /// A frame must fit in its ring.
    explicit Session(int sendBufferSize = DEFAULT_SENDBUFFER_SIZE, int receiveBufferSize = DEFAULT_RECVBUFFER_SIZE);

    /// The transport's half of a `Connect` that was accepted.
    virtual void BeginConnect(const std::string& /*address*/, int /*port*/) {}
    /// A frame of `length` bytes has been committed to the send ring.
    virtual void Send(int /*length*/) {}
    virtual void BeforeDisconnect() {}

    [[nodiscard]] int SendBufferSize() const { return m_sendBuffer->Capacity(); }
    [[nodiscard]] int ReceiveBufferSize() const { return m_receiveBuffer->Capacity(); }
    [[nodiscard]] bool IsConnectingOrConnected() const { return IsConnecting() || IsConnected(); }

    /// Cuts the link and makes a new one. A transport's destructor must cut it too, before anything else.
    void RenewLink();
    /// Offers the receivers each whole frame in the receive ring. Throws for a negative length, and for one that the
    /// ring could never hold whole.
    void ProcessParseMessage();
    /// Any thread. Keeps `failure` for the next update, unless one is waiting already.
    void StoreException(std::exception_ptr failure);

    void DispatchConnect() const { OnConnected(); }
    void DispatchDisconnect() const { OnDisconnected(); }
    void DispatchException(const std::exception& failure) const { OnException(failure); }
    void _Log(std::string_view message) const;
    void _LogError(std::string_view message) const;

    const std::shared_ptr<SendBuffer> m_sendBuffer;
    const std::shared_ptr<ReceiveBuffer> m_receiveBuffer;
    std::shared_ptr<Link> m_link = std::make_shared<Link>(*this);
    std::atomic<State> m_state = State::Disconnected;

private:
    friend Sender;

    enum class ReceiveReadState { Id, BodyLength, Body, Receiver };

    /// The frame being parsed. Like the receive ring, it is the network thread's while the link holds.
    struct IncomingFrame {
        ReceiveReadState state = ReceiveReadState::Id;
        FrameHeader header;
    };

    template <class T>
    using Registry = std::vector<std::pair<const Base::TypeInfo*, std::shared_ptr<T>>>;

    Sender& _RegisterSender(const Base::TypeInfo& type, std::shared_ptr<Sender> sender);
    Receiver& _RegisterReceiver(const Base::TypeInfo& type, std::shared_ptr<Receiver> receiver);

    /// False when it has to wait for more bytes.
    bool ParseStep();
    void ParseHeader();
    void OfferFrame();

    Registry<Sender> m_senders;
    Registry<Receiver> m_receivers;
    IncomingFrame m_incoming;
    const std::shared_ptr<QueueAccount> m_queueAccount = std::make_shared<QueueAccount>();
    std::mutex m_exceptionMutex;
    std::exception_ptr m_innerException;
};

}  // namespace Torvik::Network
