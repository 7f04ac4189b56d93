#include "platform/adapter/base_layer_link.h"

#include "base/log.h"
#include "platform/facade/platform_callback.h"

namespace keshbasesdk {
namespace {

constexpr std::string_view kBaseLayerClass = "com.trevik.android.channels.HalcyraPayLibrary.KeshBase_HalcyraPay_Engine";

}  // namespace

KeshHalcyraEngineSupportAndroid& KeshHalcyraEngineSupportAndroid::getInstance() {
    return Detail::OfTheRun<KeshHalcyraEngineSupportAndroid>(
        [] { return std::shared_ptr<KeshHalcyraEngineSupportAndroid>(new KeshHalcyraEngineSupportAndroid); });
}

KeshHalcyraEngineSupportAndroid::KeshHalcyraEngineSupportAndroid() {
    Base::LogDebug("KeshHalcyraEngineSupportAndroid ()");
    if (const auto baseLayer = Java::FindClass(kBaseLayerClass)) {
        mHalcyraPluginClass = baseLayer->Call("getInstance").AsObject();
    }
    Send("setEngineGameObjectName", Platform::PlatformCallback::kObjectName);
}

void KeshHalcyraEngineSupportAndroid::CallJavaInitCallBack(const Text& text) {
    Base::LogDebug("KeshHalcyraEngineSupportAndroid CallJavaInitCallBack()");
    Send("HalcyraInitCallBack", text);
}

void KeshHalcyraEngineSupportAndroid::Answer(std::string_view method, const Java::Value& argument) const {
    Base::LogDebug("CallJava{}()", method);
    Send(method, argument);
}

void KeshHalcyraEngineSupportAndroid::Send(std::string_view method, const Java::Value& argument) const {
    if (mHalcyraPluginClass) {
        mHalcyraPluginClass->Call(method, {argument});
    }
}

KeshHalcyraSDK& KeshHalcyraSDK::getInstance() {
    return Detail::OfTheRun<KeshHalcyraSDK>([] { return std::shared_ptr<KeshHalcyraSDK>(new KeshHalcyraSDK); });
}

KeshHalcyraSDK::KeshHalcyraSDK() {
    Announce("CallJavaInitCallBack");
}

KeshHalcyraEngineSupportAndroid& KeshHalcyraSDK::Announce(std::string_view operation) {
    Base::LogDebug("demo {} Android ", operation);
    return Support::getInstance();
}

}  // namespace keshbasesdk
