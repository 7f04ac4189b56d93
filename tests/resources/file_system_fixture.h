#pragma once

#include "base/files.h"
#include "content.h"
#include "core/singletons/runtime.h"
#include "engine/assets/text_asset.h"
#include "engine/engine_types.h"
#include "engine/loop/frame_loop.h"
#include "resources/file_system/file_system.h"
#include "resources/requests/asset_manager.h"
#include "resources/resources_types.h"
#include "support/wait.h"

namespace Testing {

/// A device whose content comes through the file system.
class FileSystemTest : public DeviceTest {
protected:
    using FileSystem = Framework::FileSys::FileSystem;
    using CFileSystem = Framework::FileSys::CFileSystem;
    /// Each with its phase.
    using Errors = std::vector<std::pair<int, std::string>>;

    FileSystemTest() {
        Engine::RegisterEngineTypes(Base::Types());
        Ilvo::RegisterResourcesTypes(Base::Types());
    }

    static Framework::Asset::AssetManager& Assets() { return Framework::Asset::AssetManager::Instance(); }
    static std::string Local(std::string_view path) { return FileSystem::LOCAL_ROOT() + std::string(path); }

    /// Takes in the version server's record.
    static void Announce(int res, int port) {
        FileSystem::ParseRemoteVersionStr(fmt::format(R"({{"success": true, "app": "1", "cha": "0", "res": "{}",
            "update_type": 0, "app_link": "", "cdn_url": ["http://127.0.0.1:{}"]}})",
                                                      res, port));
    }

    /// Frames take no time unless the server is stalling, so a slow machine never looks like a silent server.
    void Finish(Engine::Task task) {
        const auto run = Ilvo::Runtime::Instance().StartTask(std::move(task));
        ASSERT_TRUE(WaitUntil([&] {
            Engine::StepFrame(server.Stalled() > 0 ? 1.0f : 0.0f);
            return run->IsDone();
        }));
    }

    Errors Update(Framework::FileSys::ProgressCallback onProgress = {}) {
        Errors errors;
        const auto onError = [&](int phase, const std::string& message) { errors.emplace_back(phase, message); };
        Finish(CFileSystem::PreUpdate(onError));
        if (errors.empty()) {
            Finish(CFileSystem::DoUpdate(onProgress, onError));
        }
        return errors;
    }

    /// The asset's text, or its request's error. Nothing stays loaded.
    static std::string Read(const std::string& path) {
        const auto request = Assets().LoadAsset<Engine::TextAsset>(path);
        if (!request || request->hasError()) {
            return request ? request->error() : "unknown";
        }
        std::string text = request->As<Engine::TextAsset>()->Text();
        Assets().UnloadAsset(path);
        return text;
    }
};

}  // namespace Testing
