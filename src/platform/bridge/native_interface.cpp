/*
 * Creates the scene object that receives the SDK's answers, together with the Android
 * implementation, and hands that implementation to the operations. Both sit in one static Bridge,
 * and Init makes them as a pair. If the scene object is destroyed, the old implementation stays in
 * use until Init runs again, as a restoring operation makes it do.
 */
#include "platform/bridge/native_interface.h"

#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"
#include "platform/bridge/android_interface.h"

namespace Calvenport::Engine::SDK {
namespace {

struct Bridge {
    Base::Handle<::Engine::SceneObject> callbackListener;
    std::shared_ptr<ISDKInterface> _sdkInterface;
};

Bridge& TheBridge() {
    static Bridge bridge;
    return bridge;
}

// A restart makes its own listener and interface.
const bool kForgottenAtShutdown = (
    ::Engine::Application::OnShutDown() += [] { TheBridge() = Bridge(); }, true);

}  // namespace

std::shared_ptr<ISDKInterface> Detail::Implementation(Receiver receiver) {
    // Restore calls Init each time, which returns early while the object lives; Keep calls it only
    // while there is no interface.
    if (receiver == Receiver::Restore || !TheBridge()._sdkInterface) {
        NativeInterface::Init();
    }
    return TheBridge()._sdkInterface;
}

void NativeInterface::Init() {
    Bridge& bridge = TheBridge();
    if (bridge.callbackListener) {
        return;
    }
    // The receiver comes first, so that it is there for any answer that the implementation's Init
    // brings about.
    bridge.callbackListener = ::Engine::Create<::Engine::SceneObject>("NativeCallBack");
    bridge.callbackListener->AddComponent<NativeCallBack>();
    bridge._sdkInterface = std::make_shared<AndroidInterface>();
    bridge._sdkInterface->Init();
}

void NativeInterface::InitSDK(TextCallback cb) {
    Detail::Implementation(Receiver::Restore)->InitSDK(std::move(cb));
}

void NativeInterface::InitSDK(InitEvent& initEvent, TextCallback cb) {
    Detail::Implementation(Receiver::Restore)->InitSDK(initEvent, std::move(cb));
}

GridGamePanel& GridGamePanel::CreateGridGamePanel(Base::Nullable<GridGameModule> module, const EventCallback&) {
    m_module = std::move(module);
    return *this;
}

GridGamePanel& GridGamePanel::Send(const BridgeOperation<void, const Text&>& operation) {
    // The id is read from the module at each call, so CreateGridGamePanel has to come first.
    operation(Base::Require(m_module, "the panel's module").gridGamePanelId);
    return *this;
}

}  // namespace Calvenport::Engine::SDK
