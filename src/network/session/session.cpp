/*
 * Does the work that transports share: accepting a connect, keeping senders and receivers, cutting
 * received bytes into frames and bringing failures to the main thread. A connect first cuts the
 * old link, then resets the parser and the rings, and only then hands over to the transport. The
 * parser offers each whole frame to the receivers on the thread that calls it, and they deliver
 * later, from the main thread's update. Stored failures wait for that update too, which raises
 * them first.
 */
#include "network/session/session.h"

#include "base/log.h"
#include "base/type_registry.h"
#include "core/dispatch/synchronization_context.h"
#include "network/network_manager.h"
#include "network/session/exceptions.h"

namespace Torvik::Network {
namespace {

// One value for all sessions. It is atomic because parsers set it on network threads while senders
// read it on the main thread.
constinit std::atomic<std::uint8_t> lastMsgReceiveId = 0;

template <class Registry>
auto* Find(const Registry& registry, const Base::TypeInfo& type) {
    // Types are compared by the address of their info, so a receiver registered as a derived type
    // is not found under its base.
    const auto found = std::ranges::find(registry, &type, &Registry::value_type::first);
    return found == registry.end() ? nullptr : found->second.get();
}

auto& Get(const auto& registry, const Base::TypeInfo& type) {
    auto* found = Find(registry, type);
    if (!found) {
        throw InexistenceException();
    }
    return *found;
}

auto& Add(auto& registry, const Base::TypeInfo& type, auto instance) {
    if (Find(registry, type)) {
        throw RepetitiveRegisterException();
    }
    // The reference is to the object behind the pointer, so it stays good when the vector grows.
    return *registry.emplace_back(&type, std::move(instance)).second;
}

// Throws before the setter assigns anything: a limit of 0 is refused and the old one stays, while
// 1 is accepted.
std::int64_t AtLeastOne(std::string_view limit, std::int64_t value) {
    if (value < 1) {
        throw std::invalid_argument(fmt::format("{} must be at least 1, not {}", limit, value));
    }
    return value;
}

template <class T>
std::shared_ptr<T> Create(const Base::TypeInfo& type) {
    if (!type.IsA(Base::TypeOf<T>())) {
        throw Base::CastError(fmt::format("{} is not a {}", type.name, Base::TypeOf<T>().name));
    }
    return Base::FromValue<std::shared_ptr<T>>(type.Create());
}

}  // namespace

// The step runs later with the link's mutex released, so it may itself cut or renew the link,
// which would otherwise lock the same mutex twice.
void Session::Link::Post(std::function<void()> step) {
    SynchronizationContext::Instance().PostNext([link = shared_from_this(), step = std::move(step)] {
        std::shared_ptr<Base::Object> session;
        // The lock gives null for a session whose last owner has gone, even if its destructor has
        // not cut the link yet. Otherwise this share keeps the session alive until the step is
        // done.
        link->Run([&] { session = link->m_session->weak_from_this().lock(); });
        if (session) {
            step();
        }
    });
}

void Session::Link::Cut() {
    const std::lock_guard lock(m_mutex);
    m_session = nullptr;
}

Session::Session(int sendBufferSize, int receiveBufferSize)
    : m_sendBuffer(std::make_shared<SendBuffer>(sendBufferSize)),
      m_receiveBuffer(std::make_shared<ReceiveBuffer>(receiveBufferSize)) {
    NetworkManager::RegisterSession(*this);
}

Session::~Session() {
    // Cut before anything is torn down: it waits for a callback that is inside the link and turns
    // away later ones.
    m_link->Cut();
    Dispose();
    // A sender can have other owners, so it must not keep a pointer to the dead session.
    for (const auto& [type, sender] : m_senders) {
        sender->Init(nullptr);
    }
}

void Session::Dispose() {
    NetworkManager::UnregisterSession(*this);
}

void Session::Connect(const std::optional<std::string>& address, int port) {
    if (!address) {
        _LogError("address is null");
    } else if (IsConnecting()) {
        _LogError("Connect Ignore: Under Connecting.");
    } else if (!IsDisconnected()) {
        // A session that is still disconnecting ends up here as well.
        _LogError("already connected!");
    } else {
        NetworkManager::WarnIfNothingTicks();
        // Must come before the resets below, or a late callback of the former connection could
        // still be using the parser and the rings.
        RenewLink();
        // Set before the transport starts, so that a state which BeginConnect sets itself is not
        // overwritten.
        m_state = State::Connecting;
        m_incoming = {};
        m_sendBuffer->Reset();
        m_receiveBuffer->Reset();
        BeginConnect(*address, port);
    }
}

void Session::RenewLink() {
    m_link->Cut();
    m_link = std::make_shared<Link>(*this);
}

void Session::Update() {
    std::unique_lock lock(m_exceptionMutex);
    // Taken out under the lock but raised without it, since a listener may cause another failure
    // to be stored.
    const std::exception_ptr stored = std::exchange(m_innerException, nullptr);
    lock.unlock();
    if (stored) {
        try {
            std::rethrow_exception(stored);
        } catch (const std::exception& failure) {
            DispatchException(failure);
        }
    }
    // By index: a listener may register another receiver.
    for (std::size_t i = 0; i < m_receivers.size(); ++i) {
        m_receivers[i].second->Update();
    }
}

void Session::StoreException(std::exception_ptr failure) {
    const std::lock_guard lock(m_exceptionMutex);
    // The first failure wins. Later ones are dropped, not queued, until an update has taken it.
    if (!m_innerException) {
        m_innerException = std::move(failure);
    }
}

Sender& Session::RegisterSender(const Base::TypeInfo& type) {
    return _RegisterSender(type, Create<Sender>(type));
}

Receiver& Session::RegisterReceiver(const Base::TypeInfo& type) {
    return _RegisterReceiver(type, Create<Receiver>(type));
}

Sender& Session::_RegisterSender(const Base::TypeInfo& type, std::shared_ptr<Sender> sender) {
    Sender& added = Add(m_senders, type, std::move(sender));
    // Comes after Add, so a sender refused as a duplicate never gets a pointer to this session.
    added.Init(this);
    return added;
}

Receiver& Session::_RegisterReceiver(const Base::TypeInfo& type, std::shared_ptr<Receiver> receiver) {
    // Frames are offered from the network thread, which walks the list without a lock, so the list
    // must not grow during a connection.
    if (!IsDisconnected()) {
        throw SessionException("a receiver can be registered only while the session is disconnected");
    }
    Receiver& added = Add(m_receivers, type, std::move(receiver));
    // All receivers share this one account, which is what makes the limits hold for their sum.
    added.m_account = m_queueAccount;
    return added;
}

std::int64_t Session::MaxQueuedBytes() const {
    return m_queueAccount->maxBytes;
}

void Session::SetMaxQueuedBytes(std::int64_t bytes) {
    m_queueAccount->maxBytes = AtLeastOne("MaxQueuedBytes", bytes);
}

std::int64_t Session::MaxQueuedFrames() const {
    return m_queueAccount->maxFrames;
}

void Session::SetMaxQueuedFrames(std::int64_t frames) {
    m_queueAccount->maxFrames = AtLeastOne("MaxQueuedFrames", frames);
}

Sender& Session::GetSender(const Base::TypeInfo& type) const {
    return Get(m_senders, type);
}

Receiver& Session::GetReceiver(const Base::TypeInfo& type) const {
    return Get(m_receivers, type);
}

std::uint8_t Session::GetLastMsgReceiveID() {
    return lastMsgReceiveId;
}

void Session::ProcessParseMessage() {
    while (ParseStep()) {
    }
}

// Goes as far as the held bytes allow and keeps its place in m_incoming. With 3 body bytes held of
// 10, the header is parsed and the state stays at Body; once the other 7 are in, the next call
// resumes there and does not parse the header again.
bool Session::ParseStep() {
    const int held = m_receiveBuffer->WrittenCount();
    switch (m_incoming.state) {
        case ReceiveReadState::Id:
            // The id is there now, but nothing needs it before the rest of the header.
            if (held < MSG_ID_LENGTH) {
                return false;
            }
            m_incoming.state = ReceiveReadState::BodyLength;
            [[fallthrough]];
        case ReceiveReadState::BodyLength:
            if (held < kHeaderLength) {
                return false;
            }
            ParseHeader();
            m_incoming.state = ReceiveReadState::Body;
            [[fallthrough]];
        case ReceiveReadState::Body:
            // The sum cannot overflow, because ParseHeader has limited the body to what the ring
            // holds besides a header.
            if (held < kHeaderLength + m_incoming.header.bodyLength) {
                return false;
            }
            m_incoming.state = ReceiveReadState::Receiver;
            [[fallthrough]];
        case ReceiveReadState::Receiver:
            OfferFrame();
            m_incoming.state = ReceiveReadState::Id;
    }
    return true;
}

void Session::ParseHeader() {
    const FrameHeader header =
        FrameHeader::Read(m_receiveBuffer->BufferReadOperator(), m_receiveBuffer->WrittenPosition());
    if (header.lastReceiveId != 0) {
        lastMsgReceiveId = header.lastReceiveId;
    }
    const std::int32_t length = header.bodyLength;
    if (length < 0) {
        throw std::out_of_range(fmt::format("message {} has an impossible body length of {}", header.id, length));
    }
    // A frame is taken only once it is whole in the ring, so a longer one would wait for ever.
    if (const int room = ReceiveBufferSize() - kHeaderLength; length > room) {
        throw SessionException(
            fmt::format("message {} has a body of {} bytes, more than the {} that the receive ring holds", header.id,
                        length, room));
    }
    // Stored only after both checks, so the later steps can rely on a length from 0 to the room in
    // the ring.
    m_incoming.header = header;
}

void Session::OfferFrame() {
    const FrameHeader& header = m_incoming.header;
    Buffer::IBufferReadOperator& reader = m_receiveBuffer->BufferReadOperator();
    reader.SetArea(m_receiveBuffer->WrittenPosition() + kHeaderLength, header.bodyLength);
    // The first receiver to return true ends the search. A frame that none of them takes is
    // consumed all the same.
    for (const auto& [type, receiver] : m_receivers) {
        if (receiver->Receive(header.id, header.bodyLength, reader, header.IsCompressed())) {
            break;
        }
    }
    // The bytes are given up only after the receivers have read them, since new data may then take
    // their place. The count comes from the header, so a receiver that reads too little does not
    // shift the next frame.
    m_receiveBuffer->IncreaseRead(kHeaderLength + header.bodyLength);
    m_receiveBuffer->ClearRead();
}

void Session::_Log(std::string_view message) const {
    Base::LogInfo("[Network] {0} {1}", Base::Types().Of(*this).SimpleName(), message);
}

void Session::_LogError(std::string_view message) const {
    Base::LogError("[Network] {0} {1}", Base::Types().Of(*this).SimpleName(), message);
}

}  // namespace Torvik::Network
