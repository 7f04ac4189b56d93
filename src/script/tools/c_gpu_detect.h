#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Gameplay {

enum class CGpuDetectType { adreno = 0, mali = 1, tegra = 2, vivante = 3, powervr = 4, Unknown = 5, Unsupport = 6 };

/// Tells the family and model of a phone's graphics processor from the name that its driver reports, for the scripts to
/// choose a quality by.
class CGpuDetect {
public:
    using Tokens = std::vector<std::string>;

    /// The family's name, or "unknow"; "tokenerror" for a blank name.
    [[nodiscard]] static std::string DetectAndroidType(std::string_view renderer);
    /// `tokens` receives the name's tokens in lower case, as the model functions want them.
    static CGpuDetectType checkGPU_Android(std::string_view renderer, Tokens& tokens);

    /// Cuts at blanks, line ends, "+", "-", ":" and NUL.
    [[nodiscard]] static Tokens Split2Tokens(std::string_view renderer);
    /// Whether `key` is part of any token.
    [[nodiscard]] static bool isTokensContains(const Tokens& tokens, std::string_view key);

    /// The first token that is a number, or -1.
    [[nodiscard]] static int GetFromTokens_AnrenoNumber(const Tokens& tokens);
    /// 760 for "t760" and for "t760mp4"; -1 unless the first number follows a "t".
    [[nodiscard]] static int GetFromTokens_MailNumber(const Tokens& tokens);

    /// `value` is 0 unless the text is a 32-bit integer.
    static bool TryGetInt(int& value, const std::optional<std::string>& text);
};

}  // namespace Gameplay
