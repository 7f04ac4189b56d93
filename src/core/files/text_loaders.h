#pragma once

#include <optional>
#include <string>

#include "base/delegate.h"

namespace Framework::Asset {

using TextCallback = Base::Action<const std::string&>;

/// Where data files come from. Main thread only.
class ITextLoader : public Base::Object {
public:
    [[nodiscard]] virtual std::string LoadAllText(const std::string& filePath) = 0;
    /// Loads nothing when `callback` is empty.
    virtual void LoadAllTextAsync(const std::string& filePath, TextCallback callback) = 0;
    /// Once for each load.
    virtual void UnloadFile(const std::string& filePath) = 0;
    /// Nothing when there is no such file.
    [[nodiscard]] virtual std::optional<std::string> LoadAllBytes(const std::string& filePath) = 0;
};

/// Reads plain files, and calls back inside the call. Loading the text of a missing file throws `Base::FileError`.
class LocalTextLoader final : public ITextLoader {
public:
    [[nodiscard]] std::string LoadAllText(const std::string& filePath) override;
    void LoadAllTextAsync(const std::string& filePath, TextCallback callback) override;
    void UnloadFile(const std::string&) override {}
    [[nodiscard]] std::optional<std::string> LoadAllBytes(const std::string& filePath) override;
};

/// What data files are loaded through.
///
/// The first call chooses the loader for good: the registered class that the file `DI_FILE` names, or else `DEFAULT`,
/// which loads from bundles. If that class cannot be made, or is no loader, the call throws and the next tries again.
class CTextLoader {
public:
    static inline std::string DI_FILE = "DI/TextLoader.txt";
    static inline std::string DEFAULT = "Framework.Asset.TextLoader";

    /// The chosen loader.
    static ITextLoader& CheckInstance();

    [[nodiscard]] static std::string LoadAllText(const std::string& filePath);
    static void LoadAllTextAsync(const std::string& filePath, TextCallback callback);
    static void UnloadFile(const std::string& filePath);
    [[nodiscard]] static std::optional<std::string> LoadAllBytes(const std::string& filePath);
};

}  // namespace Framework::Asset
