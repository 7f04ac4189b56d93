#pragma once

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Texts are UTF-8. Nothing here looks at the locale; "case" and "white space" are those of ASCII.
namespace Base {

/// A text is not in the form that it should have.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

[[nodiscard]] std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace) noexcept;
[[nodiscard]] std::string_view TrimStart(std::string_view text, std::string_view characters = kWhiteSpace) noexcept;
[[nodiscard]] std::string_view TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace) noexcept;

enum class EmptyPieces { Keep, Drop };
/// Cuts at each of the `separators`. An empty text is one empty piece.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, std::string_view separators,
                                             EmptyPieces empty = EmptyPieces::Keep);
/// Lines end in LF, CR or CR LF; the last needs no ending.
[[nodiscard]] std::vector<std::string> SplitLines(std::string_view text);

template <class Range>
[[nodiscard]] std::string Join(const Range& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] bool EqualsIgnoringCase(std::string_view left, std::string_view right) noexcept;
[[nodiscard]] inline bool Contains(std::string_view text, std::string_view piece) noexcept {
    return text.find(piece) != std::string_view::npos;
}

/// A decimal integer or float, with an optional sign and white space around it. Nothing if there is anything else in
/// the text or the number does not fit.
template <class Number>
[[nodiscard]] std::optional<Number> TryParse(std::string_view text) noexcept {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// As `TryParse`, but throws `FormatError`.
template <class Number>
[[nodiscard]] Number Parse(std::string_view text) {
    if (const std::optional<Number> number = TryParse<Number>(text)) {
        return *number;
    }
    throw FormatError(fmt::format("\"{}\" is not a number of the expected kind and size", text));
}

/// For a float, the shortest text that parses back to it: "1", "0.1", "1e+20".
template <class Number>
[[nodiscard]] std::string FormatNumber(Number number) {
    return fmt::format("{}", number);
}

/// Malformed input becomes U+FFFD in all of these.
void AppendUtf8(std::string& text, char32_t codePoint);
/// Takes the first code point off a text that is not empty.
[[nodiscard]] char32_t TakeCodePoint(std::string_view& text) noexcept;
[[nodiscard]] std::u32string ToCodePoints(std::string_view text);
[[nodiscard]] std::string FromCodePoints(std::u32string_view codePoints);
[[nodiscard]] std::u16string ToUtf16(std::string_view text);
[[nodiscard]] std::string FromUtf16(std::u16string_view units);

/// Writes every byte but letters, digits and "-._~" as "%XX".
[[nodiscard]] std::string UrlEncode(std::string_view text);
/// Undoes "%XX". A malformed escape stays as it is, and so does "+".
[[nodiscard]] std::string UrlDecode(std::string_view text);

using FormatArgument = std::variant<std::string, std::int64_t, float, double>;

/// Fills a pattern that is only known at run time. A hole is `{index[,width][:style]}`; a negative width pads on the
/// right, and "{{" and "}}" are braces. Styles for numbers: "f2" (decimals), "n2" (decimals and thousands), "d3"
/// (least digits), "x2" and "X2" (hexadecimal), and pictures such as "00.0#". Throws `FormatError`.
[[nodiscard]] std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class T>
[[nodiscard]] FormatArgument ToFormatArgument(const T& value) {
    if constexpr (std::floating_point<T>) {
        return value;
    } else if constexpr (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) {
        return static_cast<std::int64_t>(value);
    } else {
        return fmt::to_string(value);
    }
}

template <class... Args>
[[nodiscard]] std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{ToFormatArgument(arguments)...});
}

}  // namespace Base
