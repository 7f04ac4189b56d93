/*
 * Turns the fields of a Lua table into C++ and fixed-point values. The typed getters all start
 * from RawGet and then follow one of two routes: GetDouble for numbers, on which GetInt builds,
 * and GetString for text, on which the ByString getters build. The number route throws when a
 * field is missing; the text route reports it as no value, and each caller decides whether that
 * means empty text, a default or an error. Nothing is cached, so every read sees the table as it
 * is now.
 */
#include "script/data/data_variable_table.h"

#include <cmath>
#include <limits>

#include "base/text.h"

using Base::Value;
using FixedPoint::FP;

namespace {

constexpr std::string_view kTheTable = "the data row's table";

[[noreturn]] void ThrowBadField(const DataVariableTable::Key& key, std::string_view expected, const Value& field) {
    // The message shows the Lua key, so position 0 appears as field '1'.
    throw Base::CastError(
        fmt::format("field '{}': expected {}, got {}", key.inLua.ToString(), expected, field.TypeName()));
}

bool IsNumber(const Value& value) {
    return value.GetKind() == Value::Kind::Integer || value.GetKind() == Value::Kind::Float;
}

/// Nothing when the number has a fraction or does not fit.
std::optional<std::int32_t> ToInt32(double number) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The range is tested before the cast, because casting a double that does not fit is
    // undefined. NaN fails the comparisons too. So 3.0 gives 3, while 2.5 and 2147483648.0 give
    // nothing.
    const bool fits = number >= Limits::min() && number <= Limits::max() && number == std::trunc(number);
    return fits ? std::optional(static_cast<std::int32_t>(number)) : std::nullopt;
}

template <class Number>
Number ParseOrZero(std::string_view text) {
    return Base::TryParse<Number>(text).value_or(0);
}

}  // namespace

Value DataVariableTable::DataVariableTableEnumerator::Current() const {
    // The index counts from 0 and Lua from 1. Before the first MoveNext the index is -1, so this
    // is meaningful only after MoveNext has returned true.
    return Base::Require(m_table, kTheTable).Get(m_currentIndex + 1);
}

Value DataVariableTable::operator[](const Value& luaKey) const {
    return Base::Require(m_table, kTheTable).Get(luaKey);
}

Value DataVariableTable::RawGet(const Key& key) const {
    return Base::Require(m_table, kTheTable).RawGet(key.inLua);
}

std::shared_ptr<DataVariableTable::DataVariableTableEnumerator> DataVariableTable::GetEnumerator() const {
    // The enumerator shares ownership of the table, so it may outlive this row.
    return std::make_shared<DataVariableTableEnumerator>(m_table);
}

std::int32_t DataVariableTable::GetInt(const Key& key) const {
    // The text "12.0" passes as 12, but "12.5" throws. The field is read again below only to name
    // its type in the error.
    if (const std::optional<std::int32_t> integer = ToInt32(GetDouble(key))) {
        return *integer;
    }
    ThrowBadField(key, "a 32-bit integer", RawGet(key));
}

double DataVariableTable::GetDouble(const Key& key) const {
    const Value field = RawGet(key);
    if (IsNumber(field)) {
        return field.AsFloat();
    }
    if (field.GetKind() == Value::Kind::Text) {
        if (const std::optional<double> number = Base::TryParse<double>(field.AsText())) {
            return *number;
        }
    }
    ThrowBadField(key, "a number", field);
}

std::optional<std::string> DataVariableTable::GetString(const Key& key) const {
    const Value field = RawGet(key);
    if (field.IsNil()) {
        // A missing field is no error here, but a boolean or a table is.
        return std::nullopt;
    }
    if (field.GetKind() != Value::Kind::Text && !IsNumber(field)) {
        ThrowBadField(key, "text", field);
    }
    return field.ToString();
}

std::optional<std::string> DataVariableTable::GetStringCheckEmpty(const Key& key) const {
    std::optional<std::string> text = GetString(key);
    // A missing field compares unequal and stays missing, whereas "empty" becomes text that is
    // present with length 0.
    if (text == "empty") {
        text->clear();
    }
    return text;
}

std::optional<std::string> DataVariableTable::GetRequiredByName(const Key& key) const {
    std::optional<std::string> text = GetString(key);
    // Only names are strict. A missing position comes back as no value, for the caller to replace
    // with its default.
    if (!text && key.IsName()) {
        ThrowBadField(key, "text", {});
    }
    return text;
}

std::shared_ptr<DataVariableTable> DataVariableTable::GetTable(const Key& key) const {
    return std::make_shared<DataVariableTable>(Base::Share(Base::Cast<Binding::LuaTable>(RawGet(key).GetObject())));
}

bool DataVariableTable::TryGetFPInt(const Key& key, FP& value) const {
    // Checked first because the getter throws on a missing field. A field of the wrong type still
    // throws rather than giving false.
    if (!Contains(key)) {
        return false;
    }
    value = GetFPInt(key);
    return true;
}

bool DataVariableTable::TryGetFPFloat(const Key& key, FP& value) const {
    if (!Contains(key)) {
        return false;
    }
    value = GetFPFloat(key);
    return true;
}

std::uint32_t DataVariableTable::GetUIntByString(const Key& key) const {
    return ParseOrZero<std::uint32_t>(GetText(key));
}

std::int64_t DataVariableTable::GetInt64ByString(const Key& key) const {
    return ParseOrZero<std::int64_t>(GetText(key));
}

std::uint64_t DataVariableTable::GetUInt64ByString(const Key& key) const {
    return ParseOrZero<std::uint64_t>(GetText(key));
}

float DataVariableTable::GetFloatByString(const Key& key) const {
    return ParseOrZero<float>(GetText(key));
}

FP DataVariableTable::GetFPIntByString(const Key& key) const {
    return FP::FromInt(ParseOrZero<std::int32_t>(GetText(key)));
}

std::int32_t DataVariableTable::GetIntByString(const Key& key) const {
    const std::string text = GetRequiredByName(key).value_or("");
    if (!Base::Contains(text, ".")) {
        return ParseOrZero<std::int32_t>(text);
    }
    // "2.5" gives 2 and "3.5" gives 4 under the default rounding mode. "3000000000.0" does not fit
    // into 32 bits and gives 0.
    return ToInt32(std::nearbyint(ParseOrZero<double>(text))).value_or(0);
}

bool DataVariableTable::GetBoolByString(const Key& key) const {
    const std::string text = Base::ToLower(GetRequiredByName(key).value_or("false"));
    // Everything else is true, empty text included. The number 0 reads as "0" and is false, but a
    // Lua boolean throws in GetString, since it is neither text nor number.
    return text != "f" && text != "false" && text != "0";
}

FP DataVariableTable::GetFpByString(std::string_view name) const {
    return FP::Parse(GetText(name));
}

FP DataVariableTable::GetFPByFactorString(const Key& key) const {
    return FP::FromFactorString(GetText(key));
}

FixedPoint::FPVector3 DataVariableTable::GetFPVector3(const Key& key, bool hasY) const {
    const std::shared_ptr<DataVariableTable> texts = GetTable(key);
    // If the field is no table, the first of these reads throws `Base::NullError`. Braces evaluate
    // from left to right, so x is the first to report an error.
    const FixedPoint::FPVector3 read{texts->GetFpByString("x"), texts->GetFpByString("y"), texts->GetFpByString("z")};
    return {read.x, hasY ? read.y : FP::_0, read.z};
}

glm::vec3 DataVariableTable::GetVector3(const Key& key, bool hasY) const {
    const std::shared_ptr<DataVariableTable> texts = GetTable(key);
    // A missing coordinate reaches the parser as empty text, not as 0.
    const auto coordinate = [&texts](const char* name) { return Base::Parse<float>(texts->GetText(name)); };
    const glm::vec3 read{coordinate("x"), coordinate("y"), coordinate("z")};
    return {read.x, hasY ? read.y : 0, read.z};
}
