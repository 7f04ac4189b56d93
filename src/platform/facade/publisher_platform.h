#pragma once

#include "platform/adapter/base_sdk_adapter.h"
#include "platform/facade/orvex_sdk_android.h"

namespace Platform {

/// `BackEnd`, with certification, customer service, push results and the login screen going to the base-SDK adapter.
template <class BackEnd>
class PublisherSdk : public BackEnd {
public:
    bool IsCertificationEnable() override { return Adapter().IsCertificationEnableCyraSDK(); }
    void CertificateCyraSDK(const Text& id, const Text& name) override { Adapter().CertificateCyraSDK(id, name); }
    void RefreshCertificationCyraSDK() override { Adapter().RefreshCertificationCyraSDK(); }
    void ShowCollectUserInfoCyraSDK() override { Adapter().ShowCollectUserInfoCyraSDK(); }
    void ShowCollectThirdInfoCyraSDK() override { Adapter().ShowCollectThirdInfoCyraSDK(); }
    Text GetCustomValue(const Text& key, const Text& other) override { return Adapter().GetCustomValue(key, other); }
    void OpenAiHelpPage(const Text& id, const Text& welcome) override { Adapter().OpenAiHelpPage(id, welcome); }
    void SetAiHelpUserInfo(const Text& customData, const Text& userId, const Text& userName, const Text& serverId,
                           const Text& tag) override {
        Adapter().SetAiHelpUserInfo(customData, userId, userName, serverId, tag);
    }
    void LogoutAiHelpUser() override { Adapter().LogoutAiHelpUser(); }
    void RegisterAiHelpEvent() override { Adapter().RegisterAiHelpEvent(); }
    void FetchAiHelpUnreadMsgCount() override { Adapter().FetchAiHelpUnreadMsgCount(); }
    void SetPushResultHandler() override { Adapter().SetPushResultHandler(); }
    void SetLoginUIOrientation(const Text& type) override { Adapter().SetLoginUIOrientation(type); }
    void SetLoginUIShowWXLogin(bool showWXLogin) override { Adapter().SetLoginUIShowWXLogin(showWXLogin); }

private:
    static auto& Adapter() { return keshbasesdk::KeshBaseCallHalcyraSDK::getInstance(); }
};

class PublisherSdk_Android final : public PublisherSdk<OrvexSdk_Android> {};

// The back-ends of other systems, where the overseas SDK offers nothing.
class OrvexSdk_IOS : public SDKBase {};
class OrvexSdk_Harmony : public SDKBase {};
class PublisherSdk_IOS final : public PublisherSdk<OrvexSdk_IOS> {};
class PublisherSdk_Harmony final : public OrvexSdk_Harmony {};

template <class BackEnd>
class PlatformWith : public IPlatform {
public:
    std::shared_ptr<SDKBase> GetSDK() override {
        if (!sdk) {
            // An error logged during construction is reported to analytics, which asks for the back-end again.
            sdk = std::make_shared<SDKBase>();
            sdk = std::make_shared<BackEnd>();
        }
        return sdk;
    }

private:
    std::shared_ptr<SDKBase> sdk;
};

/// The platform that `PlatformManager::CreatePlatform` makes.
class Platform_Publisher final : public PlatformWith<PublisherSdk_Android> {
public:
    /// Contacts the base SDK layer, and has the adapter's results dispatched as platform callbacks.
    void Init() override;
};

/// For builds with the overseas SDK alone.
class Platform_Orvex final : public PlatformWith<OrvexSdk_Android> {
public:
    void Init() override {}
};

}  // namespace Platform
