#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>

#include "engine/assets/packer.h"
#include "resources/manager/resource_manager.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/test_host.h"

namespace Testing {

using Files = std::map<std::string, std::string>;

/// One frame, and the dispatch queue's drain that the launcher would do before it.
void Step(int frames = 1);
/// Steps frames until `condition` holds. False if it never does.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition);

[[nodiscard]] inline Ilvo::ResourceManager& Manager() {
    return Ilvo::ResourceManager::Instance();
}

/// Runs the manifest update to version 1.0.`res` as the launcher does; gives what it finishes with.
[[nodiscard]] bool UpdateManifest(int res, const std::vector<std::string>& bases, const std::string& md5 = {});
[[nodiscard]] bool UpdateManifestOffline();

/// A device with a clock of its own, which shuts the application down when the test ends.
class DeviceTest : public testing::Test {
protected:
    DeviceTest();
    ~DeviceTest() override;

    /// Packs `files` as version 1.0.`res`, beside the earlier versions. Each folder becomes a bundle.
    Engine::PackResult Publish(int res, const Files& files);
    /// Installs a packed application on the device.
    void Install(const Engine::PackResult& pack);
    /// Publishes and installs `files`, serves them, and brings the manager up to date.
    void Launch(const Files& files);

    TestHost& host = TestHost::Install();
    LogCapture log;
    TempFolder workshop;
    HttpServer server;
    /// What `Launch` has published.
    Engine::PackResult content;
};

}  // namespace Testing
