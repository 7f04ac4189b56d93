#include <atomic>
#include <csignal>
#include <optional>

#include "app/commands.h"
#include "app/wiring.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/assets/scene_loader.h"
#include "engine/audio/sound_device.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/device.h"
#include "engine/graphics/screen.h"
#include "engine/host/app_info.h"
#include "engine/host/desktop_host.h"
#include "engine/input/window_input.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/ui/replay.h"
#include "platform/java/jni_runtime.h"
#include "shell/launcher/launcher.h"

namespace App {
namespace {

/// The first interrupt ends the run in good order after the frame; a second one ends it there and then.
void QuitOnSignals() {
    constexpr int kSignalExitBase = 128;
    static std::atomic<int> received = 0;
    struct sigaction action {};
    action.sa_handler = [](int signal) { received = signal; };
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    // A peer that hangs up is an error for whoever writes to it, and no reason to die.
    std::signal(SIGPIPE, SIG_IGN);

    Engine::OnPhase(Engine::Phase::Input) += [] {
        if (received != 0) {
            Engine::Application::Quit(kSignalExitBase + received);
        }
    };
}

void InstallHost(const RunOptions& options) {
    if (!Base::FileExists(Base::JoinPath(options.app, Engine::kAppInfoFile))) {
        throw Base::FileError(
            fmt::format("\"{}\" is not a packaged application: it has no {}", options.app, Engine::kAppInfoFile));
    }
    const Engine::HostFolders folders = Engine::FoldersOfApp(options.app, options.data);
    Base::CreateFolders(folders.persistent);
    Engine::SetHost(std::make_shared<Engine::DesktopHost>(folders));
}

/// False, with the reason in the log, if the application could not start or its input was cut short.
bool Play(const RunOptions& options) {
    Engine::Input::ListenToWindow();
    const auto replay =
        options.input.empty() ? nullptr : Engine::Ui::Replay(Base::ReadText(options.input), options.input);
    if (!Engine::SceneLoader::Load(Engine::CurrentApp().bootScene)) {
        return false;
    }
    if (options.fixedStep) {
        Engine::RunFixedFrames(*options.fixedStep, options.frames);
    } else {
        Engine::RunFrames(options.frames);
    }
    if (!options.screenshot.empty()) {
        Engine::Screen::SavePng(options.screenshot);
    }
    if (replay && !replay->IsDone() && !Engine::Application::ExitCode()) {
        Base::LogError("The frames ran out before the end of {}", options.input);
        return false;
    }
    return true;
}

}  // namespace

int Run(const RunOptions& options) {
    Base::SetLogLevel(options.logLevel);
    InstallHost(options);
    WireModules();
    if (!options.sdk.empty()) {
        Java::SetRuntime(Java::MakeDesktopRuntime(options.sdk));
    }
    Engine::Device::Open({options.headless, options.size.first, options.size.second, Engine::CurrentApp().name});
    if (!options.headless) {
        Engine::SoundDevice::SetOutput(Engine::SoundDevice::Output::Speakers);
    }
    QuitOnSignals();
    Engine::DebugDraw::SetEnabled(options.debugDraw);
    if (!Engine::Device::HasWindow()) {
        // Nobody is there to see that the game has not started, and close it.
        Ilvo::Launcher::OnLaunchFailed() += [] { Engine::Application::Quit(EXIT_FAILURE); };
    }

    bool played = false;
    Base::Guarded([&] { played = Play(options); });
    const std::optional<int> exitCode = Engine::Application::ExitCode();
    Engine::Application::Shutdown();
    return played ? exitCode.value_or(EXIT_SUCCESS) : EXIT_FAILURE;
}

}  // namespace App
