#pragma once

#include <map>
#include <string>
#include <string_view>

/// The texts of the loading screen, which are needed before any bundle is.
namespace LanguageFile {

using Texts = std::map<std::string, std::string, std::less<>>;

/// "zh_cn" and the like, for the number of an `Engine::Language`; "en_us" for one that has no texts of its own.
[[nodiscard]] std::string_view TagOf(int language);

/// The texts of the player's language, or of the one that the selection file names, from the downloaded file if there
/// is one. If that is malformed or lacks the language, the installed English ones; none if a file cannot be read.
[[nodiscard]] Texts Load();

}  // namespace LanguageFile
