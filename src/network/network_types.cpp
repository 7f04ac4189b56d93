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

void RegisterEnumerations(TypeRegistry& types) {
    types.Enum<SessionType>("Torvik.Network.SessionType", {{"TCP", SessionType::TCP}, {"UDP", SessionType::UDP}});

    using State = WebSocketState;
    types.Enum<State>("Torvik.Network.WebSocketState", {{"Connecting", State::Connecting},
                                                        {"Open", State::Open},
                                                        {"Closing", State::Closing},
                                                        {"Closed", State::Closed}});
    types.Enum<Opcode>("Torvik.Network.Opcode", {{"Cont", Opcode::Cont},
                                                 {"Text", Opcode::Text},
                                                 {"Binary", Opcode::Binary},
                                                 {"Close", Opcode::Close},
                                                 {"Ping", Opcode::Ping},
                                                 {"Pong", Opcode::Pong}});
    using Code = CloseStatusCode;
    types.Enum<Code>("Torvik.Network.CloseStatusCode", {{"Normal", Code::Normal},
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
                                                        {"Unknown", Code::Unknown}});
}

/// A receiver's listeners, in the guise of an event.
template <class T>
std::shared_ptr<Base::BoundEvent> OnReceived(T& receiver) {
    using Edit = Base::BoundEvent::Edit;
    const Base::BoundEvent::Editor editor = [](void* address, Edit edit, const Base::Value& handler) {
        T& edited = *static_cast<T*>(address);
        if (edit == Edit::Add) {
            edited.Listen(Base::FromValue<typename T::Listener>(handler));
        } else if (edit == Edit::Remove) {
            edited.Unlisten(Base::FromValue<typename T::Listener>(handler));
        } else {
            edited.UnlistenAll();
        }
    };
    return std::make_shared<Base::BoundEvent>(Base::ToValue(receiver), &receiver, editor);
}

template <class T>
Base::TypeBuilder<T> ReceiverClass(TypeRegistry& types, std::string_view name) {
    return types.Class<T, Receiver>(name)
        .Field("debugUncompress", &T::debugUncompress)
        .ReadOnly("OnReceived", &OnReceived<T>)
        .Method("Listen", &T::Listen)
        .Method("Unlisten", &T::Unlisten);
}

void RegisterMessages(TypeRegistry& types) {
    using LuaThrift::LuaThriftSender;
    using namespace Thrift;

    types.Class<Message>("Torvik.Network.Thrift.Message")
        .Method("Encode", &Message::Encode)
        .Method("Decode", &Message::Decode);
    types.Class<ThriftMapping>("Torvik.Network.Thrift.ThriftMapping")
        .Static("RegisterMsg", &ThriftMapping::RegisterMsg)
        .Static("GetMsgID", &ThriftMapping::GetMsgID)
        .Static("MsgFactory", &ThriftMapping::MsgFactory);
    types.Class<CompressUtil>("Torvik.Network.CompressUtil")
        .StaticField("DebugLog", &CompressUtil::DebugLog)
        .Static("UncompressBuffer", &CompressUtil::UncompressBuffer);

    types.Class<Sender>("Torvik.Network.Sender").Method("ProcessCustomData", &Sender::ProcessCustomData);
    types.Class<ThriftSender, Sender>("Torvik.Network.Thrift.ThriftSender").Method("Send", &ThriftSender::Send);
    types.Class<LuaThriftSender, Sender>("Torvik.Network.LuaThrift.LuaThriftSender")
        .Method("Send", Select<void(std::int32_t, int, std::string_view)>(&LuaThriftSender::Send))
        .Method("Send", Select<void(std::int32_t, std::string_view)>(&LuaThriftSender::Send));

    types.Class<Receiver>("Torvik.Network.Receiver").Method("Update", &Receiver::Update);
    ReceiverClass<ThriftReceiver>(types, "Torvik.Network.Thrift.ThriftReceiver")
        .Method("AddToWhiteList", &ThriftReceiver::AddToWhiteList);
    ReceiverClass<LuaThrift::LuaThriftReceiver>(types, "Torvik.Network.LuaThrift.LuaThriftReceiver");
    ReceiverClass<TorvikReceiver>(types, "Torvik.Network.TorvikReceiver");
}

void RegisterSession(TypeRegistry& types) {
    types.Class<Session>("Torvik.Network.Session")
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

template <class T, class Transport>
Base::TypeBuilder<T> MessageSessionClass(TypeRegistry& types, std::string_view name) {
    return types.Class<T, Transport>(name)
        .template Constructor<>()
        .ReadOnly("ThriftSender", &T::ThriftSender)
        .ReadOnly("ThriftReceiver", &T::ThriftReceiver)
        .ReadOnly("LuaThriftSender", &T::LuaThriftSender)
        .ReadOnly("LuaThriftReceiver", &T::LuaThriftReceiver);
}

void RegisterTransports(TypeRegistry& types) {
    types.Class<GeneralSession, Session>("Torvik.Network.GeneralSession");
    types.Class<TCPSession, GeneralSession>("Torvik.Network.TCPSession")
        .Constructor<>()
        .Constant("SO_SENDBUF", TCPSession::SO_SENDBUF)
        .Constant("SO_RECVBUF", TCPSession::SO_RECVBUF);
    types.Class<UDPSession, GeneralSession>("Torvik.Network.UDPSession").Constructor<>();
    types.Class<WebSession, Session>("Torvik.Network.WebSession").Constructor<>();

    types.Class<Thrift::ThriftSession, TCPSession>("Torvik.Network.Thrift.ThriftSession").Constructor<>();
    MessageSessionClass<TorvikSession, TCPSession>(types, "Torvik.Network.TorvikSession");
    MessageSessionClass<LuaThrift::LuaThriftSession, TCPSession>(types, "Torvik.Network.LuaThrift.LuaThriftSession");
    MessageSessionClass<TorvikWebSession, WebSession>(types, "Torvik.Network.TorvikWebSession")
        .StaticProperty("Instance", &TorvikWebSession::Instance)
        .Method("ListenException", &TorvikWebSession::ListenException);
}

void RegisterManager(TypeRegistry& types) {
    types.Class<NetworkManager>("Torvik.Network.NetworkManager")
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

    types.Enum<Test::SessionType>("Torvik.Network.Test.SessionType",
                                  {{"NATIVE", Test::SessionType::NATIVE}, {"LUA", Test::SessionType::LUA}});
    types.Class<NetEntry, Engine::Component>("Torvik.Network.Test.NetEntry")
        .ReadOnly("session", &NetEntry::session)
        .ReadOnly("httpManager", &NetEntry::httpManager)
        .Field("Address", &NetEntry::Address)
        .Field("Port", &NetEntry::Port)
        .Field("sessionType", &NetEntry::sessionType);

    types.Class<TestLuaScriptMgr>("Torvik.Network.Test.TestLuaScriptMgr")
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

void RegisterNetworkTypes(TypeRegistry& types) {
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
