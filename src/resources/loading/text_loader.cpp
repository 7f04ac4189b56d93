#include "resources/loading/text_loader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/text_asset.h"
#include "engine/loop/application.h"
#include "resources/manager/resource_manager.h"

namespace Framework::Asset {
namespace {

using Engine::TextAsset;
using Ilvo::ResourceManager;

std::string TextOf(Engine::Handle<TextAsset> asset) {
    return asset ? asset->Text() : std::string();
}

}  // namespace

std::string TextLoader::LoadAllText(const std::string& filePath) {
    return TextOf(ResourceManager::Instance().LoadAsset<TextAsset>(filePath));
}

void TextLoader::LoadAllTextAsync(const std::string& filePath, TextCallback callback) {
    if (!callback) {
        return;
    }
    const Ilvo::ResourcePtr resource =
        ResourceManager::Instance().LoadAsync(filePath, Base::TypeOf<TextAsset>(), {this, &TextLoader::OnLoaded});
    if (!resource) {
        throw Base::FileError(fmt::format("No bundle holds \"{}\"", filePath));
    }
    if (!std::exchange(m_endsWithTheRun, true)) {
        // The loader lives for the process, and the resource manager starts afresh with each run.
        Engine::Application::OnShutDown() += {this, &TextLoader::EndRun};
    }
    std::vector<TextCallback>& waiting = _callbackDict[resource->path()];
    if (std::ranges::count(waiting, callback) == 0) {
        waiting.push_back(std::move(callback));
    }
}

void TextLoader::UnloadFile(const std::string& filePath) {
    ResourceManager::Instance().UnloadAsset(filePath);
}

std::optional<std::string> TextLoader::LoadAllBytes(const std::string& filePath) {
    const auto asset = ResourceManager::Instance().LoadAsset<TextAsset>(filePath);
    return asset ? std::optional(asset->Bytes()) : std::nullopt;
}

void TextLoader::EndRun() {
    // Out of the map first: a callback's destructor may come back to it.
    const auto leaving = std::exchange(_callbackDict, {});
}

void TextLoader::OnLoaded(const Ilvo::ResourcePtr& resource) {
    // Out of the map first: a callback may throw, or ask for the same path again.
    if (const auto waiting = _callbackDict.extract(resource->path())) {
        const std::string text = TextOf(resource->As<TextAsset>());
        for (const TextCallback& callback : waiting.mapped()) {
            callback(text);
        }
    }
}

}  // namespace Framework::Asset
