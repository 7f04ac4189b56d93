#include "script/tools/c_gpu_detect.h"

#include <algorithm>

#include "base/text.h"

namespace Gameplay {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kSeparators = " \t\r\n+-:\0"sv;
/// By `CGpuDetectType`.
constexpr const char* kFamilyNames[] = {"adreno", "mali", "tegra", "vivante", "powervr", "unknow"};

CGpuDetectType Classify(std::string_view first, std::string_view second) {
    using enum CGpuDetectType;
    if (Base::Contains(first, "vivante")) {
        return vivante;
    }
    if (first == "adreno") {
        return adreno;
    }
    if (first == "powervr" || first == "imagination" || first == "sgx") {
        return powervr;
    }
    if (first == "arm" || first == "mali" || second == "mali") {
        return mali;
    }
    if (first == "tegra" || (first == "nvidia" && second == "tegra")) {
        return tegra;
    }
    return Unknown;
}

/// The token without a leading "t" and without the core count that follows "mp".
std::string_view MaliModel(std::string_view token) {
    if (const std::size_t cores = token.rfind("mp"); cores != 0) {
        token = token.substr(0, cores);
    }
    return token.substr(token.starts_with('t') ? 1 : 0);
}

}  // namespace

std::string CGpuDetect::DetectAndroidType(std::string_view renderer) {
    Tokens tokens;
    const CGpuDetectType family = checkGPU_Android(renderer, tokens);
    return tokens.empty() ? "tokenerror" : kFamilyNames[static_cast<int>(family)];
}

CGpuDetectType CGpuDetect::checkGPU_Android(std::string_view renderer, Tokens& tokens) {
    tokens = Split2Tokens(Base::ToLower(renderer));
    return tokens.empty() ? CGpuDetectType::Unknown : Classify(tokens[0], tokens.size() > 1 ? tokens[1] : ""sv);
}

CGpuDetect::Tokens CGpuDetect::Split2Tokens(std::string_view renderer) {
    return Base::Split(renderer, kSeparators, Base::EmptyPieces::Drop);
}

bool CGpuDetect::isTokensContains(const Tokens& tokens, std::string_view key) {
    return std::ranges::any_of(tokens, [key](const std::string& token) { return Base::Contains(token, key); });
}

int CGpuDetect::GetFromTokens_AnrenoNumber(const Tokens& tokens) {
    for (const std::string& token : tokens) {
        if (const std::optional<int> number = Base::TryParse<int>(token)) {
            return *number;
        }
    }
    return -1;
}

int CGpuDetect::GetFromTokens_MailNumber(const Tokens& tokens) {
    constexpr std::size_t kShortestModel = 3;
    for (const std::string& token : tokens) {
        const int number = token.size() < kShortestModel ? 0 : Base::TryParse<int>(MaliModel(token)).value_or(0);
        if (number > 0) {
            return token.starts_with('t') ? number : -1;
        }
    }
    return -1;
}

bool CGpuDetect::TryGetInt(int& value, const std::optional<std::string>& text) {
    const std::optional<int> number = Base::TryParse<int>(text.value_or(""));
    value = number.value_or(0);
    return number.has_value();
}

}  // namespace Gameplay
