// One start of a game, for the update tests: it updates as the launcher does, falls back to what is on the device, and
// prints how that went and what the content says. It takes from its environment:
//
//   APP, DEVICE   the application's folder, and the one that lasts from start to start
//   RES, BASES    the published resource number, and the content network's bases with a space between them
//   AUTHORITY     a certificate authority to trust, if any
//   DIE           if not empty, the process is killed between the validation and the saving of the version

#include <csignal>
#include <cstdlib>

#include "base/http.h"
#include "base/text.h"
#include "core/dispatch/synchronization_context.h"
#include "engine/assets/text_asset.h"
#include "engine/host/desktop_host.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "resources/manager/resource_manager.h"
#include "support/test_host.h"

namespace {

using Ilvo::ResourceManager;

constexpr auto kMode = Ilvo::EResourceManifestUpdateMode::CheckFileName;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void RunUntil(const std::function<bool()>& condition) {
    while (!condition()) {
        SynchronizationContext::Instance().Update();
        Engine::StepFrame(1.0f / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// Gives what the callback that `start` is handed gets.
bool Await(const std::function<void(Base::Action<bool>)>& start) {
    std::optional<bool> result;
    start([&](bool succeeded) { result = succeeded; });
    RunUntil([&] { return result.has_value(); });
    return *result;
}

void OnValidated(int checked, int total) {
    if (checked == total && !Environment("DIE").empty()) {
        std::raise(SIGKILL);
    }
}

bool Update(ResourceManager& manager) {
    const int res = Base::Parse<int>(Environment("RES"));
    const bool hasManifest = Await([&](Base::Action<bool> finish) {
        manager.UpdateRemoteManifestAsync(1, 0, res, Base::Split(Environment("BASES"), " "), &OnValidated, finish,
                                          fmt::format("1.0.{}", res), "", ".cmp", kMode);
    });
    if (!hasManifest) {
        Await([&](Base::Action<bool> finish) { manager.UpdateLocalManifestAsync(nullptr, finish, "", kMode); });
        return false;
    }
    const auto batch = manager.DownloadResourcesByGroup(0, false, true, true);
    RunUntil([&] { return batch->isFinish() || batch->isError(); });
    return batch->isFinish();
}

}  // namespace

int main() {
    const auto host =
        std::make_shared<Testing::TestHost>(Engine::FoldersOfApp(Environment("APP"), Environment("DEVICE")));
    host->SkipSleeps();
    Engine::SetHost(host);
    Base::SetCertificateAuthorityFile(Environment("AUTHORITY"));

    ResourceManager& manager = ResourceManager::Instance();
    manager.Init();
    const bool updated = Update(manager);
    // As the game's own start does; it must not bring the installed manifest back.
    manager.Init();

    std::string report = fmt::format("{} {}:", updated ? "updated" : "failed", manager.GetVersionLocal());
    for (const char* path : {"Kept/a.txt", "Changed/a.txt", "Dropped/a.txt", "Added/a.txt"}) {
        if (const auto text = manager.TryLoadAsset<Engine::TextAsset>(path)) {
            report += " " + text->Text();
        }
    }
    fmt::print("<{}>\n", report);
    Engine::Application::Shutdown();
}
