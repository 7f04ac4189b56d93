#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "core/files/text_loaders.h"
#include "resources/loading/resource.h"

namespace Framework::Asset {

/// The default text loader: data files come from bundles, through the resource manager. Each load takes a reference,
/// which `UnloadFile` gives back. A file that cannot be loaded reads as empty.
class TextLoader final : public ITextLoader {
public:
    [[nodiscard]] std::string LoadAllText(const std::string& filePath) override;
    /// A callback that is already waiting for the path runs only once. Throws for a path that no bundle holds.
    void LoadAllTextAsync(const std::string& filePath, TextCallback callback) override;
    void UnloadFile(const std::string& filePath) override;
    [[nodiscard]] std::optional<std::string> LoadAllBytes(const std::string& filePath) override;

private:
    void OnLoaded(const Ilvo::ResourcePtr& resource);
    /// The callbacks still waiting belong to a run that has ended.
    void EndRun();

    /// By the resource's path.
    Base::StringMap<std::vector<TextCallback>> _callbackDict;
    bool m_endsWithTheRun = false;
};

}  // namespace Framework::Asset
