/*
 * Publishes the networking types to a type registry under dotted names such as
 * "Torvik.Network.Session". `RegisterNetworkTypes` describes the namespaces, then runs one helper
 * per area, and each helper adds its enumerations or classes to the registry it is handed. Nothing
 * is kept here between calls. Two templates add the entries that several receivers and several
 * message sessions have in common, and return the builder so that the caller can go on with what
 * is particular to one class. Within the file a base class is registered ahead of the classes that
 * name it as their base.
 */
#include "network/network_types.h"

#include "network/buffer/buffer_types.h"
#include "network/http/http_types.h"
#include "network/messages/compress_util.h"
#include "network/messages/message_sessions.h"
#include "network/network_manager.h"
#include "network/test_entry/net_entry.h"
#include "network/test_entry/test_lua_script_mgr.h"

namespace Torvik::Network {
namespace {

using Base::Select;
using Base::TypeRegistry;

// Each enumerator is paired with its name by hand, so a value added to one of these enums stays
// unknown to the registry until it is added here too.
void RegisterEnumerations(TypeRegistry& types) {
    types.Enum<SessionType>("Torvik.Network.SessionType", {{"TCP", SessionType::TCP}, {"UDP", SessionType::UDP}})
        .Doc("Whether a session is TCP or UDP.");

    using State = WebSocketState;
    types
        .Enum<State>("Torvik.Network.WebSocketState", {{"Connecting", State::Connecting},
                                                       {"Open", State::Open},
                                                       {"Closing", State::Closing},
                                                       {"Closed", State::Closed}})
        .Doc("Where a WebSocket is in its life.");
    types
        .Enum<Opcode>("Torvik.Network.Opcode", {{"Cont", Opcode::Cont},
                                                {"Text", Opcode::Text},
                                                {"Binary", Opcode::Binary},
                                                {"Close", Opcode::Close},
                                                {"Ping", Opcode::Ping},
                                                {"Pong", Opcode::Pong}})
        .Doc("The kinds of WebSocket frame.");
    using Code = CloseStatusCode;
    types
        .Enum<Code>("Torvik.Network.CloseStatusCode", {{"Normal", Code::Normal},
                                                       {"Away", Code::Away},
                                                       {"ProtocolError", Code::ProtocolError},
                                                       {"UnsupportedData", Code::UnsupportedData},
                                                       {"Undefined", Code::Undefined},
                                                       {"NoStatus", Code::NoStatus},
                                                       {"Abnormal", Code::Abnormal},
                                                       {"InvalidData", Code::InvalidData},
                                                       {"PolicyViolation", Code::PolicyViolation},
                                                       {"TooBig", Code::TooBig},
                                                       {"MandatoryExtension", Code::MandatoryExtension},
                                                       {"ServerError", Code::ServerError},
                                                       {"TlsHandshakeFailure", Code::TlsHandshakeFailure},
                                                       {"Unknown", Code::Unknown}})
        .Doc("Why a WebSocket was closed.");
}

/// A receiver's listeners, in the guise of an event.
template <class T>
std::shared_ptr<Base::BoundEvent> OnReceived(T& receiver) {
    using Edit = Base::BoundEvent::Edit;
    // The editor captures nothing and gets the receiver back as an untyped address. The cast holds
    // because the same `T` supplies `&receiver` below; an address taken through a base class could
    // differ from it.
    const Base::BoundEvent::Editor editor = [](void* address, Edit edit, const Base::Value& handler) {
        T& edited = *static_cast<T*>(address);
        if (edit == Edit::Add) {
            edited.Listen(Base::FromValue<typename T::Listener>(handler));
        } else if (edit == Edit::Remove) {
            // The handler is converted afresh, so it is a different object from the one that was
            // added. `TypedReceiver` looks for an equal listener and removes just the oldest, so a
            // handler added twice needs two removals.
            edited.Unlisten(Base::FromValue<typename T::Listener>(handler));
        } else {
            // Whatever is neither an addition nor a removal empties the whole list, including
            // listeners that were added through `Listen` and not through the event.
            edited.UnlistenAll();
        }
    };
    // A new event object is made on each call, but the listeners live in the receiver. Two events
    // taken from one receiver therefore edit the same list, and dropping an event removes no
    // listener.
    return std::make_shared<Base::BoundEvent>(Base::ToValue(receiver), &receiver, editor);
}

// Adds what the receivers share. `T` must have `debugUncompress`, a `Listener` type that a
// `Base::Value` converts to, and `Listen`, `Unlisten` and `UnlistenAll`, the last being used only
// by the event's editor.
template <class T>
Base::TypeBuilder<T> ReceiverClass(TypeRegistry& types, std::string_view name) {
    // `Receiver` is fixed as the base, so the entry for `Update` is made once, on `Receiver`, and
    // not repeated for each class.
    return types.Class<T, Receiver>(name)
        .Field("debugUncompress", &T::debugUncompress)
        .ReadOnly("OnReceived", &OnReceived<T>)
        .Method("Listen", &T::Listen)
        .Method("Unlisten", &T::Unlisten);
}

// Senders and receivers list no constructor here. The `RegisterSender` and `RegisterReceiver`
// entries of `Session` take a type's `TypeInfo` instead and give back a reference.
void RegisterMessages(TypeRegistry& types) {
    using LuaThrift::LuaThriftSender;
    using namespace Thrift;

    types.Class<Message>("Torvik.Network.Thrift.Message")
        .Doc("A Thrift struct as an object that sessions and scripts can hold.")
        .Method("Encode", &Message::Encode)
        .Method("Decode", &Message::Decode);
    types.Class<ThriftMapping>("Torvik.Network.Thrift.ThriftMapping")
        .Doc("Which type of Thrift message goes by which id.")
        .Static("RegisterMsg", &ThriftMapping::RegisterMsg)
        .Static("GetMsgID", &ThriftMapping::GetMsgID)
        .Static("MsgFactory", &ThriftMapping::MsgFactory);
    // `DebugLog` goes in by the address of the variable itself, with no accessor between, unlike a
    // static property, which goes in as functions.
    types.Class<CompressUtil>("Torvik.Network.CompressUtil")
        .Doc("Inflates a compressed body.")
        .StaticField("DebugLog", &CompressUtil::DebugLog)
        .Static("UncompressBuffer", &CompressUtil::UncompressBuffer);

    types.Class<Sender>("Torvik.Network.Sender")
        .Doc("Writes frames into a session's send ring; the base of the senders.")
        .Method("ProcessCustomData", &Sender::ProcessCustomData);
    types.Class<ThriftSender, Sender>("Torvik.Network.Thrift.ThriftSender")
        .Doc("Sends a message under the id that the mapping has for it.")
        .Method("Send", &ThriftSender::Send);
    // `Send` is overloaded, so its plain address would be ambiguous; `Select` picks one overload
    // by its signature. Both go under the same name and differ in their parameters, three against
    // two. Each `Names` call follows the overload whose parameters it names, so the pairs must
    // stay together when they are moved.
    types.Class<LuaThriftSender, Sender>("Torvik.Network.LuaThrift.LuaThriftSender")
        .Doc("Sends a body that the script has encoded.")
        .Method("Send", Select<void(std::int32_t, int, std::string_view)>(&LuaThriftSender::Send))
        .Names({"id", "length", "body"})
        .Method("Send", Select<void(std::int32_t, std::string_view)>(&LuaThriftSender::Send))
        .Names({"id", "body"});

    types.Class<Receiver>("Torvik.Network.Receiver")
        .Doc("Takes frames on the network thread and hands them on from the main one; the base of the receivers.")
        .Method("Update", &Receiver::Update);
    // `AddToWhiteList` is chained after the shared entries, which works because `ReceiverClass`
    // returns the builder for `ThriftReceiver` itself and not one for `Receiver`.
    ReceiverClass<ThriftReceiver>(types, "Torvik.Network.Thrift.ThriftReceiver")
        .Doc("Decodes the frames whose id is on its white list into messages, and leaves the rest to the next.")
        .Method("AddToWhiteList", &ThriftReceiver::AddToWhiteList);
    ReceiverClass<LuaThrift::LuaThriftReceiver>(types, "Torvik.Network.LuaThrift.LuaThriftReceiver")
        .Doc("Takes every frame, and delivers its id and its body to the script.");
    ReceiverClass<TorvikReceiver>(types, "Torvik.Network.TorvikReceiver")
        .Doc("Takes every frame, and delivers its id, its body and the decoded message.");
}

void RegisterSession(TypeRegistry& types) {
    // No constructor is listed, since this is the common base; the transports list their own. The
    // casts at the end choose the overloads that take a `TypeInfo`, the form for a caller that
    // knows the type only at run time. The names "MaxQueuedBytes" and "MaxQueuedFrames" also
    // appear in the message that `QueueAccount::Charge` throws, so renaming a property here means
    // changing that text as well.
    types.Class<Session>("Torvik.Network.Session")
        .Doc("What all transports share: the state, the two rings and the frame parser.")
        .Constant("MSG_ID_LENGTH", Session::MSG_ID_LENGTH)
        .Constant("MSG_BODYLENGTH_LENGTH", Session::MSG_BODYLENGTH_LENGTH)
        .Constant("DEFAULT_SENDBUFFER_SIZE", Session::DEFAULT_SENDBUFFER_SIZE)
        .Constant("DEFAULT_RECVBUFFER_SIZE", Session::DEFAULT_RECVBUFFER_SIZE)
        .Static("GetLastMsgReceiveID", &Session::GetLastMsgReceiveID)
        .Event("OnConnected", &Session::OnConnected)
        .Event("OnDisconnected", &Session::OnDisconnected)
        .Event("OnException", &Session::OnException)
        .ReadOnly("IsConnected", &Session::IsConnected)
        .ReadOnly("IsConnecting", &Session::IsConnecting)
        .ReadOnly("IsDisconnected", &Session::IsDisconnected)
        .Property("MaxQueuedBytes", &Session::MaxQueuedBytes, &Session::SetMaxQueuedBytes)
        .Property("MaxQueuedFrames", &Session::MaxQueuedFrames, &Session::SetMaxQueuedFrames)
        .Method("Connect", &Session::Connect)
        .Method("Disconnect", &Session::Disconnect)
        .Method("Update", &Session::Update)
        .Method("OnApplicationQuit", &Session::OnApplicationQuit)
        .Method("OnNotReachability", &Session::OnNotReachability)
        .Method("Dispose", &Session::Dispose)
        .Method("ListenConnected", &Session::ListenConnected)
        .Method("UnlistenConnected", &Session::UnlistenConnected)
        .Method("ListenDisconnected", &Session::ListenDisconnected)
        .Method("UnlistenDisconnected", &Session::UnlistenDisconnected)
        .Method("ListenExcepition", &Session::ListenExcepition)
        .Method("UnlistenExcepition", &Session::UnlistenExcepition)
        .Method("RegisterSender", static_cast<Sender& (Session::*)(const Base::TypeInfo&)>(&Session::RegisterSender))
        .Method("RegisterReceiver",
                static_cast<Receiver& (Session::*)(const Base::TypeInfo&)>(&Session::RegisterReceiver))
        .Method("GetSender", &ISession::GetSender)
        .Method("GetReceiver", &ISession::GetReceiver);
}

// Adds a constructor and the four sender and receiver properties. `Transport` becomes the
// registered base, so it decides whether the session counts as a `TCPSession` or a `WebSession`.
template <class T, class Transport>
Base::TypeBuilder<T> MessageSessionClass(TypeRegistry& types, std::string_view name) {
    // The builder's type depends on `T`, so `template` is needed before `Constructor`; without it
    // the compiler would read the `<` as a comparison.
    return types.Class<T, Transport>(name)
        .template Constructor<>()
        .ReadOnly("ThriftSender", &T::ThriftSender)
        .ReadOnly("ThriftReceiver", &T::ThriftReceiver)
        .ReadOnly("LuaThriftSender", &T::LuaThriftSender)
        .ReadOnly("LuaThriftReceiver", &T::LuaThriftReceiver);
}

// Goes from the general to the particular: `GeneralSession` before `TCPSession`, and `TCPSession`
// before the message sessions built on it. `Session` itself must come from `RegisterSession`,
// which runs earlier.
void RegisterTransports(TypeRegistry& types) {
    types.Class<GeneralSession, Session>("Torvik.Network.GeneralSession")
        .Doc("A session over a socket, with its state, events and rings; the base of the sessions.");
    types.Class<TCPSession, GeneralSession>("Torvik.Network.TCPSession")
        .Doc("A session over TCP.")
        .Constructor<>()
        .Constant("SO_SENDBUF", TCPSession::SO_SENDBUF)
        .Constant("SO_RECVBUF", TCPSession::SO_RECVBUF);
    types.Class<UDPSession, GeneralSession>("Torvik.Network.UDPSession")
        .Doc("A session over UDP: a frame goes out as one datagram.")
        .Constructor<>();
    // Derives from `Session` directly, not from `GeneralSession`, so an entry added to
    // `GeneralSession` is not one for the WebSocket sessions.
    types.Class<WebSession, Session>("Torvik.Network.WebSession")
        .Doc("A session over plain WebSocket.")
        .Constructor<>();

    // Registered without `MessageSessionClass`, so it has no properties of its own for its sender
    // and receiver; `GetSender` and `GetReceiver` are listed on `Session`.
    types.Class<Thrift::ThriftSession, TCPSession>("Torvik.Network.Thrift.ThriftSession")
        .Doc("TCP, with Thrift message objects.")
        .Constructor<>();
    MessageSessionClass<TorvikSession, TCPSession>(types, "Torvik.Network.TorvikSession")
        .Doc("TCP, with bodies that the scripts encode.");
    MessageSessionClass<LuaThrift::LuaThriftSession, TCPSession>(types, "Torvik.Network.LuaThrift.LuaThriftSession")
        .Doc("TCP, with bodies that the scripts encode.");
    // `Instance` has a getter and no setter. The constructor that the helper adds is listed here
    // as well. `ListenException` is an entry apart from the `ListenExcepition` of `Session`: the
    // names differ, so neither stands in for the other.
    MessageSessionClass<TorvikWebSession, WebSession>(types, "Torvik.Network.TorvikWebSession")
        .Doc("WebSocket, with white-listed frames as messages and the rest as bytes.")
        .StaticProperty("Instance", &TorvikWebSession::Instance)
        .Method("ListenException", &TorvikWebSession::ListenException);
}

// `NetworkManager` cannot be constructed, so every entry is static. `Resolve`, `AttachTicker` and
// `DetachTicker` are public in C++ but not listed, which leaves `GetIPByDomain`, with its single
// address, as the lookup offered here. That call blocks, so a script that makes it on the main
// thread holds up the frame.
void RegisterManager(TypeRegistry& types) {
    types.Class<NetworkManager>("Torvik.Network.NetworkManager")
        .Doc("Drives every live session each tick.")
        .StaticProperty("Reachability", &NetworkManager::Reachability, &NetworkManager::SetReachability)
        .StaticProperty("isNetworkReachable", &NetworkManager::isNetworkReachable)
        .StaticField("IsCarrierDataNetwork", &NetworkManager::IsCarrierDataNetwork)
        .Static("Tick", &NetworkManager::Tick)
        .Static("OnApplicationQuit", &NetworkManager::OnApplicationQuit)
        .Static("UpdateReachability", &NetworkManager::UpdateReachability)
        .Static("GetIPByDomain", &NetworkManager::GetIPByDomain)
        .Static("GetIP", &NetworkManager::GetIP);
}

void RegisterTestEntry(TypeRegistry& types) {
    using Test::NetEntry;
    using Test::TestLuaScriptMgr;

    // Qualified on purpose: plain `SessionType` would mean the TCP or UDP enumeration of the
    // enclosing namespace, which is registered under another name.
    types
        .Enum<Test::SessionType>("Torvik.Network.Test.SessionType",
                                 {{"NATIVE", Test::SessionType::NATIVE}, {"LUA", Test::SessionType::LUA}})
        .Doc("Whether the network test runs natively or from Lua.");
    // The session and the HTTP manager can only be read, while the address, the port and the
    // session type are fields.
    types.Class<NetEntry, Engine::Component>("Torvik.Network.Test.NetEntry")
        .Doc("Tries out the networking in a scene of its own, without the launcher.")
        .ReadOnly("session", &NetEntry::session)
        .ReadOnly("httpManager", &NetEntry::httpManager)
        .Field("Address", &NetEntry::Address)
        .Field("Port", &NetEntry::Port)
        .Field("sessionType", &NetEntry::sessionType);

    types.Class<TestLuaScriptMgr>("Torvik.Network.Test.TestLuaScriptMgr")
        .Doc("A trimmed Lua host for the network test.")
        .StaticProperty("Instance", &TestLuaScriptMgr::Instance)
        .Static("GetMainState", &TestLuaScriptMgr::GetMainState)
        .Static("GetLooper", &TestLuaScriptMgr::GetLooper)
        .ReadOnly("luaState", &TestLuaScriptMgr::luaState)
        .Method("Init", &TestLuaScriptMgr::Init)
        .Method("Tick", &TestLuaScriptMgr::Tick)
        .Method("LateTick", &TestLuaScriptMgr::LateTick)
        .Method("DoFile", &TestLuaScriptMgr::DoFile)
        .Method("CallFunction", &TestLuaScriptMgr::CallFunction)
        .Method("LuaGC", &TestLuaScriptMgr::LuaGC)
        .Method("NewTable", &TestLuaScriptMgr::NewTable)
        .Method("Close", &TestLuaScriptMgr::Close)
        .Method("Release", &TestLuaScriptMgr::Release);
}

}  // namespace

// The steps share nothing but `types`. `RegisterSession` has to stay ahead of `RegisterTransports`
// to keep bases before derived classes.
void RegisterNetworkTypes(TypeRegistry& types) {
    types.Describe("Torvik.Network",
                   "Sessions over TCP, UDP and WebSocket, their senders and receivers, and HTTP for scripts.");
    types.Describe("Torvik.Network.Thrift", "Thrift messages, their ids and the session that carries them.");
    types.Describe("Torvik.Network.LuaThrift", "Sessions whose bodies the scripts encode.");
    types.Describe("Torvik.Network.Test", "Trying out the networking without the launcher.");
    // This namespace lies beside "Torvik.Network", not inside it, yet is described here together
    // with the others.
    types.Describe("Torvik.Buffer", "Rings of bytes that sessions send from and receive into.");
    Buffer::RegisterBufferTypes(types);
    RegisterEnumerations(types);
    RegisterMessages(types);
    RegisterSession(types);
    RegisterTransports(types);
    RegisterManager(types);
    RegisterHttpTypes(types);
    RegisterTestEntry(types);
}

}  // namespace Torvik::Network
