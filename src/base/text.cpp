#include "base/text.h"

#include <algorithm>

namespace Base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::size_t kNone = std::string_view::npos;

char Lower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) noexcept {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsScalar(char32_t codePoint) noexcept {
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

}  // namespace

std::string_view TrimStart(std::string_view text, std::string_view characters) noexcept {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) noexcept {
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view Trim(std::string_view text, std::string_view characters) noexcept {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators, EmptyPieces empty) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) {
            pieces.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines = Split(ReplaceAll(text, "\r\n", "\n"), "\r\n");
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != kNone;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result.append(text);
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) noexcept {
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    constexpr std::array kLeadBits{0x00, 0xC0, 0xE0, 0xF0};
    if (!IsScalar(codePoint)) {
        codePoint = kReplacement;
    }
    int trailing = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    text += static_cast<char>(kLeadBits[trailing] | codePoint >> 6 * trailing);
    while (trailing-- > 0) {
        text += static_cast<char>(0x80 | (codePoint >> 6 * trailing & 0x3F));
    }
}

char32_t TakeCodePoint(std::string_view& text) noexcept {
    constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC2 || lead > 0xF4) {
        return kReplacement;
    }
    const int trailing = 1 + (lead >= 0xE0) + (lead >= 0xF0);
    char32_t codePoint = lead & 0x3F >> trailing;
    for (int i = 0; i < trailing; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return kReplacement;
        }
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return codePoint >= kSmallest[trailing] && IsScalar(codePoint) ? codePoint : kReplacement;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += TakeCodePoint(text);
    }
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        AppendUtf8(text, codePoint);
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        char32_t codePoint = TakeCodePoint(text);
        if (codePoint >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            codePoint = 0xDC00 + (codePoint & 0x3FF);
        }
        units += static_cast<char16_t>(codePoint);
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        if ((codePoint & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00) {
            codePoint = 0x10000 + ((codePoint & 0x3FF) << 10 | (units[++i] & 0x3FF));
        }
        AppendUtf8(text, codePoint);
    }
    return text;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (Lower(c) != Upper(c) || Contains("0123456789-._~", {&c, 1})) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool escaped = text.size() >= 3 && text.front() == '%' &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escaped ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

}  // namespace Base
