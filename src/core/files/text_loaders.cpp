/*
 * Reads data files through one loader that is picked on first use. The static functions of
 * `CTextLoader` pass their arguments on to that loader, and `LocalTextLoader` is the one that
 * reads plain files at once.
 */
#include "core/files/text_loaders.h"

#include "base/files.h"
#include "core/settings/choice_file.h"

namespace Framework::Asset {

std::string LocalTextLoader::LoadAllText(const std::string& filePath) {
    return Base::ReadText(filePath);
}

// The callback has run by the time this returns. A missing file throws before the callback is
// reached, while an empty callback skips the read and so cannot throw.
void LocalTextLoader::LoadAllTextAsync(const std::string& filePath, TextCallback callback) {
    if (callback) {
        callback(LoadAllText(filePath));
    }
}

// An existing file of zero bytes gives an empty string, which differs from the `nullopt` of a
// missing one.
std::optional<std::string> LocalTextLoader::LoadAllBytes(const std::string& filePath) {
    return Base::FileExists(filePath) ? std::optional(Base::ReadBytes(filePath)) : std::nullopt;
}

// Initialisation of the static is retried after a throw. Once it succeeds, changes to `DI_FILE` or
// `DEFAULT` have no effect.
ITextLoader& CTextLoader::CheckInstance() {
    static const std::shared_ptr<ITextLoader> loader = CreateChosen<ITextLoader>(DI_FILE, DEFAULT);
    return *loader;
}

std::string CTextLoader::LoadAllText(const std::string& filePath) {
    return CheckInstance().LoadAllText(filePath);
}

void CTextLoader::LoadAllTextAsync(const std::string& filePath, TextCallback callback) {
    CheckInstance().LoadAllTextAsync(filePath, std::move(callback));
}

void CTextLoader::UnloadFile(const std::string& filePath) {
    CheckInstance().UnloadFile(filePath);
}

std::optional<std::string> CTextLoader::LoadAllBytes(const std::string& filePath) {
    return CheckInstance().LoadAllBytes(filePath);
}

}  // namespace Framework::Asset
