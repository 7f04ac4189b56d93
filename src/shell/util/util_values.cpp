/*
 * Converts loosely typed script values to numbers, and turns numbers, ids and files into text for
 * scripts. Int, Long and Float pass through AsNumber, which also takes nil, booleans and text; the
 * two integer forms then round. The remaining functions stand alone.
 */
#include <cmath>

#include "base/convert.h"
#include "base/digest.h"
#include "base/text.h"
#include "engine/host/host.h"
#include "engine/maths/random.h"
#include "shell/util/util.h"

namespace Torvik::Lua::Util {
namespace {

using Base::Value;

/// Text is read as a `Number`. What is not a number in any guise stays as it is, for the caller to refuse.
template <class Number>
Value AsNumber(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Nil:
            return 0;
        case Value::Kind::Bool:
            return value.AsBool() ? 1 : 0;
        case Value::Kind::Text:
            return Base::Parse<Number>(value.AsText());
        default:
            return value;
    }
}

Value Rounded(const Value& value) {
    const Value number = AsNumber<std::int64_t>(value);
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4. Text has already been parsed as an integer, so only values that arrive as floats are
    // rounded.
    return number.GetKind() == Value::Kind::Float ? Value(std::nearbyint(number.AsFloat())) : number;
}

/// Fifteen digits, so that players never see the rounding error of a sum. Adding zero turns a negative zero into a
/// plain one.
std::string Plain(double number) {
    // A sum of 0.1 and 0.2 prints as 0.3.
    return fmt::format("{:.15g}", number + 0.0);
}

}  // namespace

int Int(Parameter value) {
    return Base::FromValue<int>(Rounded(value));
}

std::int64_t Long(Parameter value) {
    return Rounded(value).AsInteger();
}

float Float(Parameter value) {
    const double single = Base::FromValue<float>(AsNumber<double>(value));
    // Keeps two decimals: 1.239 becomes 1.24. An exact half goes to the even digit, so 0.125
    // becomes 0.12.
    return static_cast<float>(std::nearbyint(single * 100.0) / 100.0);
}

int Random(int min, int max) {
    return Engine::Random::Shared().Integer(min, max);
}

float Random(float min, float max) {
    return Engine::Random::Shared().Float(min, max);
}

std::string Uid(Text text) {
    const std::size_t last = text.rfind('_');
    // "hero_7_42" gives "42", and a trailing underscore gives an empty string.
    return last == std::string::npos ? text : text.substr(last + 1);
}

std::int64_t GetTime() {
    const auto sinceEpoch = Engine::CurrentHost().UtcNow().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int GetTextLength(std::string_view text) {
    int length = 0;
    while (!text.empty()) {
        const char32_t character = Base::TakeCodePoint(text);
        // Counts display width rather than characters: "ab?" is 4. TakeCodePoint shortens the
        // view, which ends the loop.
        length += character > 0x7F || character == '?' ? 2 : 1;
    }
    return length;
}

std::string GetPropertyFormat(double value, int displayType) {
    // For 123.4 the types 1 to 4 give "124", "123.4", "12%" and "12.3%": the last two treat the
    // value as tenths of a percent.
    switch (displayType) {
        case 1:
            return Plain(std::ceil(value));
        case 2:
            return Base::Format("{0:F1}", value);
        case 3:
            return Plain(std::floor(value / 10.0)) + "%";
        case 4:
            return Base::Format("{0:F1}%", value / 10.0);
        default:
            return Plain(value);
    }
}

std::string StageIDStringToNBGKey(Text stageId) {
    if (stageId.size() <= 4) {
        return stageId;
    }
    // Only the last four characters count: "10112" is read as "01" and "12" and gives "1-12". If
    // either pair is not a number, the id comes back unchanged.
    const auto chapter = Base::TryParse<int>(stageId.substr(stageId.size() - 4, 2));
    const auto stage = Base::TryParse<int>(stageId.substr(stageId.size() - 2));
    return chapter && stage ? fmt::format("{}-{}", *chapter, *stage) : stageId;
}

std::string md5(Text text) {
    return Base::Md5Hex(text);
}

std::string md5file(Text path) {
    try {
        return Base::Md5HexOfFile(path);
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("md5file() fail, error:{}", failure.what()));
    }
}

}  // namespace Torvik::Lua::Util
