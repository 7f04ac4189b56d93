#include <algorithm>
#include <cmath>

#include "base/text.h"

namespace Base {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

/// Halves round away from zero, as players expect of a number on screen.
std::string WithDecimals(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const bool roundable = std::abs(number * scale) < 1e15;
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.{}f}", roundable ? std::round(number * scale) / scale + 0.0 : number, decimals);
}

std::string WithThousands(std::string text) {
    const std::size_t first = text.starts_with('-');
    for (std::size_t at = std::min(text.find('.'), text.size()); at > first + 3;) {
        at -= 3;
        text.insert(at, ",");
    }
    return text;
}

std::string WithLeastDigits(std::string text, std::size_t least) {
    const std::size_t first = text.starts_with('-');
    const std::size_t digits = std::min(text.find('.'), text.size()) - first;
    return text.insert(first, least - std::min(least, digits), '0');
}

/// In a picture "0" is a digit that is always shown and "#" one that is shown unless it is an idle zero.
std::string WithPicture(double number, std::string_view picture) {
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = TrimStart(picture.substr(whole.size()), ".");
    std::string text = WithDecimals(number, static_cast<int>(fraction.size()));
    for (std::string_view rest = fraction; rest.ends_with('#') && text.ends_with('0'); rest.remove_suffix(1)) {
        text.pop_back();
    }
    text = WithLeastDigits(std::string(TrimEnd(text, ".")), std::ranges::count(whole, '0'));
    return Contains(whole, ",") ? WithThousands(text) : text;
}

std::string Styled(const std::string& text, std::string_view /*style*/) {
    return text;
}

template <class Number>
std::string Styled(Number number, std::string_view style) {
    if (style.empty()) {
        return FormatNumber(number);
    }
    if (style.find_first_not_of("0#.,") == kNone) {
        return WithPicture(static_cast<double>(number), style);
    }
    const char kind = ToLower(style).front();
    const std::optional<int> digits =
        style.size() > 1 ? std::optional(Parse<std::uint8_t>(style.substr(1))) : std::nullopt;
    if (kind == 'f' || kind == 'n') {
        const std::string text = WithDecimals(static_cast<double>(number), digits.value_or(2));
        return kind == 'n' ? WithThousands(text) : text;
    }
    if constexpr (std::integral<Number>) {
        if (kind == 'd') {
            return WithLeastDigits(FormatNumber(number), digits.value_or(0));
        }
        if (kind == 'x') {
            const std::string text = fmt::format("{:0{}x}", static_cast<std::uint64_t>(number), digits.value_or(1));
            return style.front() == 'X' ? ToUpper(text) : text;
        }
    }
    throw FormatError(fmt::format("The style \"{}\" does not suit the number {}", style, number));
}

/// `hole` is what stands between the braces.
std::string Filled(std::string_view hole, std::span<const FormatArgument> arguments) {
    const std::string_view place = hole.substr(0, hole.find(':'));
    const std::string_view style = hole.substr(std::min(place.size() + 1, hole.size()));
    const std::size_t comma = place.find(',');
    const auto index = Parse<std::size_t>(place.substr(0, comma));
    const int width = comma == kNone ? 0 : Parse<std::int16_t>(place.substr(comma + 1));
    if (index >= arguments.size()) {
        throw FormatError(fmt::format("There is no argument for {{{}}}", hole));
    }
    const std::string text = std::visit([&](const auto& value) { return Styled(value, style); }, arguments[index]);
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '{' && c != '}') {
            result += c;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
            result += pattern[++at];
        } else if (const std::size_t end = pattern.find('}', at); c == '{' && end != kNone) {
            result += Filled(pattern.substr(at + 1, end - at - 1), arguments);
            at = end;
        } else {
            throw FormatError(fmt::format("A brace has no partner in \"{}\"", pattern));
        }
    }
    return result;
}

}  // namespace Base
