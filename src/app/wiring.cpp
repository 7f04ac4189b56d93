/*
 * Joins the modules at run time. It declares their types in one registry, then fills the hooks of
 * the script and resource modules with functions that reach the platform, network, shell and
 * rendering modules. The handlers that need the launcher, the activity timer or the updater look
 * it up at each call, so they can be connected before it exists and cope when it is absent.
 */
#include "app/wiring.h"

#include "battle/battle_types.h"
#include "binding/binding_types.h"
#include "binding/lua_state.h"
#include "core/core_types.h"
#include "engine/engine_types.h"
#include "experimental/experimental_types.h"
#include "fixedpoint/fixedpoint_types.h"
#include "media/media_types.h"
#include "network/network_manager.h"
#include "network/network_types.h"
#include "platform/facade/log_statistics.h"
#include "platform/facade/platform_manager.h"
#include "platform/platform_types.h"
#include "rendering/particles/particle_quality.h"
#include "rendering/rendering_types.h"
#include "resources/resource_hooks.h"
#include "resources/resources_types.h"
#include "scenes/scenes_types.h"
#include "script/script_hooks.h"
#include "script/script_types.h"
#include "shell/launcher/launcher.h"
#include "shell/loading_screen/game_updater.h"
#include "shell/shell_types.h"
#include "ui/ui_types.h"

namespace App {
namespace {

using Ilvo::Launcher;
using Ilvo::ResourceHooks;
using Platform::LogStatistics;
using Platform::PlatformManager;
using Torvik::Lua::ScriptHooks;
using Text = const std::string&;

/// In the order of the layers, so that a module's bases are declared before it.
constexpr std::pair<const char*, void (*)(Base::TypeRegistry&)> kModuleTypes[] = {
    {"engine", &Engine::RegisterEngineTypes},
    {"fixedpoint", &FixedPoint::RegisterFixedPointTypes},
    {"binding", &Binding::RegisterBindingTypes},
    {"core", &Framework::RegisterCoreTypes},
    {"resources", &Ilvo::RegisterResourcesTypes},
    {"script", &RegisterScriptTypes},
    {"network", &Torvik::Network::RegisterNetworkTypes},
    {"platform", &Platform::RegisterPlatformTypes},
    {"battle", &Gameplay::Battle::RegisterBattleTypes},
    {"media", &Framework::RegisterMediaTypes},
    {"rendering", &Torvik::Graphics::RegisterRenderingTypes},
    {"ui", &UI::RegisterUiTypes},
    {"scenes", &Gameplay::RegisterScenesTypes},
    {"experimental", &Torvik::Experimental::RegisterExperimentalTypes},
    {"shell", &RegisterShellTypes},
};

// Scripts and resources report funnel steps through hooks of their own, and one shared function
// sends both to the platform manager.
void ConnectAnalytics() {
    const auto funnelStep = [](Text id, Text name) { PlatformManager::GameLogEventStart(id, name); };
    ScriptHooks::Get().gameLogEventStart += funnelStep;

    ResourceHooks& resources = ResourceHooks::Get();
    resources.gameLogEventStart += funnelStep;
    resources.gameLogEvent += [](Text id, Text key, Text classifiedId, Text classifiedName, Text actId, Text actName) {
        PlatformManager::GameLogEvent(id, key, classifiedId, classifiedName, actId, actName);
    };
    resources.reportJson += &PlatformManager::GA_ReportJson;
    resources.reportJson3 += &PlatformManager::GA_ReportJson3;
    // Only the boot scene has the activity timer, and a tool may do without that scene.
    resources.statisticsBegin += [](Text id, Text name) {
        // Tested at each call: events that come while there is no timer are dropped, and later
        // ones get through once it exists.
        if (LogStatistics::Instance) {
            LogStatistics::Instance->Begin(id, name);
        }
    };
    resources.statisticsEnd += [](Text details) {
        if (LogStatistics::Instance) {
            LogStatistics::Instance->End(details);
        }
    };
}

// These hooks are questions with one answer, so they are assigned, where the event hooks are added
// to. Each is worked out when asked, and so follows the launcher's current state.
void ConnectVersionRecords() {
    PlatformManager::resVersionSource = []() -> Platform::Text {
        const Engine::Handle<Launcher> launcher = Launcher::Instance();
        // There is no answer while the launcher is absent or has no remote information yet.
        return launcher && launcher->remoteInfo() ? Platform::Text(launcher->remoteInfo()->manifestURL())
                                                  : std::nullopt;
    };
    PlatformManager::payCallBackUrlSource = [] { return Framework::FileSys::RemoteVersion::PAY_CALLBACK_URL; };
    ScriptHooks::Get().englishLanguages = []() -> std::optional<std::vector<std::string>> {
        const Engine::Handle<Launcher> launcher = Launcher::Instance();
        // An empty optional means that there is no launcher, which the asker can tell from a
        // launcher whose list is empty.
        return launcher ? std::optional(launcher->versionUseENLanguages) : std::nullopt;
    };
}

// A launcher takes over the whole binding. Without one, the state still gets the declared types.
void BindLua(Binding::LuaState& lua) {
    if (const Engine::Handle<Launcher> launcher = Launcher::Instance()) {
        launcher->BindLua(lua);
    } else {
        lua.BindTypes();
    }
}

// Both kinds of progress drive the same updater, and reports that come while there is none are
// dropped.
void ConnectLoadingScreen() {
    const auto showProgress = [](float progress) {
        if (GameUpdater::instance) {
            GameUpdater::instance->FakeProgress(progress, progress, 0.0f);
        }
    };
    ScriptHooks::Get().startProgress += showProgress;
    ResourceHooks::Get().validationProgress += showProgress;
}

void ConnectNetwork() {
    using Torvik::Network::NetworkManager;
    // Reads the atomic flag at each call, so a change of network after the wiring is seen.
    ResourceHooks::Get().isCarrierDataNetwork = [] { return NetworkManager::IsCarrierDataNetwork.load(); };
}

/// Effects from the caches and pools take the device's particle quality. Each instance is scaled once, when it is made:
/// a pooled one that is handed out again is already thinned.
void ConnectParticleQuality() {
    ResourceHooks::Get().instantiated += [](Engine::Handle<Engine::SceneObject> instance) {
        Torvik::Graphics::ParticleSystemQualityUtils::UpdateParticleSystemQuality(instance, -1.0f, 0);
    };
}

}  // namespace

// Finds out what each module declared by comparing the registry's size before and after. Whatever
// is there at the start is listed as "base", so other types declared before this call would appear
// under that name.
std::vector<Binding::ReferenceModule> DeclareTypesByModule() {
    Base::TypeRegistry& types = Base::Types();
    std::vector<Binding::ReferenceModule> modules{{"base", types.All()}};
    for (const auto& [name, declare] : kModuleTypes) {
        const std::size_t before = types.All().size();
        declare(types);
        // If the registry held 40 types and the module added 10, the module gets those from index
        // 40 to 49. This relies on new types going to the end of the list.
        modules.push_back({name, {types.All().begin() + static_cast<std::ptrdiff_t>(before), types.All().end()}});
    }
    return modules;
}

// Called here for its effect on the registry, so the returned list is dropped. The types come
// first because BindLua, hooked up last, hands them to Lua states.
void WireModules() {
    DeclareTypesByModule();
    ConnectAnalytics();
    ConnectVersionRecords();
    ConnectNetwork();
    ConnectLoadingScreen();
    ConnectParticleQuality();
    ScriptHooks::Get().bindLua += &BindLua;
}

}  // namespace App
