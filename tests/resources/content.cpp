/*
 * Steps frames, runs manifest updates to their end, and sets up and shuts down the device that the
 * resource tests run on. Launch packs files as version 1.0.1, installs them, serves the network
 * folder and updates the manifest from it.
 */
#include "content.h"

#include <filesystem>

#include "base/files.h"
#include "core/dispatch/synchronization_context.h"
#include "engine/engine_types.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "resources/resources_types.h"
#include "support/wait.h"

namespace Testing {
namespace {

constexpr auto kMode = Ilvo::EResourceManifestUpdateMode::CheckFileName;

bool AwaitFinish(const std::function<void(Base::Action<bool>)>& start) {
    // Shared with the callback, so a call that comes after the wait has given up still has a place
    // to write to.
    const auto results = std::make_shared<std::vector<bool>>();
    start([results](bool succeeded) { results->push_back(succeeded); });
    EXPECT_TRUE(StepUntil([&] { return !results->empty(); }));
    // Two further frames bring out a second call, which would fail the test.
    Step(2);
    EXPECT_EQ(results->size(), 1);
    return *results == std::vector{true};
}

}  // namespace

void Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        SynchronizationContext::Instance().Update();
        Engine::StepFrame(1.0f / 30);
    }
}

bool StepUntil(const std::function<bool()>& condition) {
    // Checked once up front, so no frame runs if the condition holds already.
    return condition() || WaitUntil([&] {
               Step();
               return condition();
           });
}

bool UpdateManifest(int res, const std::vector<std::string>& bases, const std::string& md5) {
    Manager().Init();
    return AwaitFinish([&](Base::Action<bool> finish) {
        const std::string name = fmt::format("1.0.{}", res);
        Manager().UpdateRemoteManifestAsync(1, 0, res, bases, nullptr, finish, name, md5, ".cmp", kMode);
    });
}

bool UpdateManifestOffline() {
    Manager().Init();
    return AwaitFinish([](auto finish) { Manager().UpdateLocalManifestAsync(nullptr, finish, "cmp", kMode); });
}

DeviceTest::DeviceTest() {
    // The test's clock jumps whenever a worker pauses, which is no measure of how long a tick has taken.
    Manager().ms_enableUpdateTimeSlice = false;
}

DeviceTest::~DeviceTest() {
    // The members of this class, such as the server and the workshop, are still alive while this
    // runs.
    Engine::Application::Shutdown();
}

Engine::PackResult DeviceTest::Publish(int res, const Files& files) {
    const TempFolder source;
    source.Write("app.json", fmt::format(R"({{"version": "1.0.{}"}})", res));
    for (const auto& [path, bytes] : files) {
        source.Write(path, bytes);
    }
    return Engine::Pack(source.Path(), workshop.Path());
}

void DeviceTest::Install(const Engine::PackResult& pack) {
    // Without an overwrite option, copy throws on a file that exists already.
    std::filesystem::copy(pack.appFolder, host.folders.data, std::filesystem::copy_options::recursive);
}

void DeviceTest::Launch(const Files& files) {
    // The registry outlives a single test, so the types are registered by the first launch only.
    if (!Base::Types().Find("Ilvo.Resource")) {
        Engine::RegisterEngineTypes(Base::Types());
        Ilvo::RegisterResourcesTypes(Base::Types());
    }
    host.SkipSleeps();
    content = Publish(1, files);
    Install(content);
    server.ServeFolder(content.networkFolder);
    ASSERT_TRUE(UpdateManifest(1, {fmt::format("http://127.0.0.1:{}", server.Port())}));
    // Forgets the manifest's own requests, so tests count just those they cause.
    server.ClearRequests();
}

}  // namespace Testing
