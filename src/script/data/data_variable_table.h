#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "binding/lua_reference.h"
#include "fixedpoint/fp_vector.h"

/// One row of a data table that the scripts own, read as typed values. Main thread only.
///
/// The typed reads ignore metatables. As in Lua, a number passes for text and numeric text for a number; any other
/// mismatch, a missing number included, throws `Base::CastError`. A wrapper may hold no table: it then has length 0,
/// and reading from it throws `Base::NullError`.
class DataVariableTable final : public Base::Object {
public:
    using FP = FixedPoint::FP;

    /// The name of a field, or a position counted from 0.
    struct Key {
        Key(std::string_view name) : inLua(name) {}
        Key(const std::string& name) : inLua(name) {}
        Key(const char* name) : inLua(name) {}
        Key(std::int32_t index) : inLua(std::int64_t{index} + 1) {}

        [[nodiscard]] bool IsName() const { return inLua.GetKind() == Base::Value::Kind::Text; }

        Base::Value inLua;
    };

    /// Walks the values at 1, 2, ... up to the table's length.
    class DataVariableTableEnumerator final : public Base::Object {
    public:
        explicit DataVariableTableEnumerator(std::shared_ptr<Binding::LuaTable> table) : m_table(std::move(table)) {}

        bool MoveNext() { return m_table && ++m_currentIndex < m_table->Length(); }
        [[nodiscard]] Base::Value Current() const;
        void Reset() { m_currentIndex = -1; }

    private:
        std::shared_ptr<Binding::LuaTable> m_table;
        std::int64_t m_currentIndex = -1;
    };

    explicit DataVariableTable(std::shared_ptr<Binding::LuaTable> table) : m_table(std::move(table)) {}

    /// Reads as a script would: a number is the Lua key itself, and metatables count.
    [[nodiscard]] Base::Value operator[](const Base::Value& luaKey) const;
    /// Metatables count here too.
    [[nodiscard]] bool Contains(const Key& key) const { return !(*this)[key.inLua].IsNil(); }
    [[nodiscard]] int GetLength() const { return m_table ? m_table->Length() : 0; }
    [[nodiscard]] std::shared_ptr<DataVariableTableEnumerator> GetEnumerator() const;

    [[nodiscard]] std::int32_t GetInt(const Key& key) const;
    [[nodiscard]] float GetFloat(const Key& key) const { return static_cast<float>(GetDouble(key)); }
    [[nodiscard]] double GetDouble(const Key& key) const;
    [[nodiscard]] std::optional<std::string> GetString(const Key& key) const;
    /// "empty" stands for empty text.
    [[nodiscard]] std::optional<std::string> GetStringCheckEmpty(const Key& key) const;
    /// Never null, but holds no table when the field is none.
    [[nodiscard]] std::shared_ptr<DataVariableTable> GetTable(const Key& key) const;

    [[nodiscard]] FP GetFPInt(const Key& key) const { return FP::FromInt(GetInt(key)); }
    [[nodiscard]] FP GetFPFloat(const Key& key) const { return FP::FromFloat(GetFloat(key)); }
    /// Leave `value` alone when the field is missing.
    bool TryGetFPInt(const Key& key, FP& value) const;
    bool TryGetFPFloat(const Key& key, FP& value) const;

    /// Text that is missing or does not parse gives 0.
    [[nodiscard]] std::uint32_t GetUIntByString(const Key& key) const;
    [[nodiscard]] std::int64_t GetInt64ByString(const Key& key) const;
    [[nodiscard]] std::uint64_t GetUInt64ByString(const Key& key) const;
    [[nodiscard]] float GetFloatByString(const Key& key) const;
    [[nodiscard]] FP GetFPIntByString(const Key& key) const;
    [[nodiscard]] FP GetFPFloatByString(const Key& key) const { return FP::FromFloat(GetFloatByString(key)); }

    /// For these two a missing name throws, while a missing position gives 0 or false.
    /// A decimal rounds to the nearest integer, halves to even; text that does not parse gives 0.
    [[nodiscard]] std::int32_t GetIntByString(const Key& key) const;
    /// Only "f", "false" and "0" are false, in any case.
    [[nodiscard]] bool GetBoolByString(const Key& key) const;

    /// Through `FP::Parse` and `FP::FromFactorString`, with their errors.
    [[nodiscard]] FP GetFpByString(std::string_view name) const;
    [[nodiscard]] FP GetFPByFactorString(const Key& key) const;

    /// From a sub-table with the texts "x", "y" and "z". Without `hasY`, y must still parse, but is 0.
    [[nodiscard]] FixedPoint::FPVector3 GetFPVector3(const Key& key, bool hasY) const;
    [[nodiscard]] glm::vec3 GetVector3(const Key& key, bool hasY) const;

private:
    [[nodiscard]] Base::Value RawGet(const Key& key) const;
    /// Empty when the field is missing.
    [[nodiscard]] std::string GetText(const Key& key) const { return GetString(key).value_or(""); }
    /// Throws when a named field is missing.
    [[nodiscard]] std::optional<std::string> GetRequiredByName(const Key& key) const;

    std::shared_ptr<Binding::LuaTable> m_table;
};

/// Something that fills itself from a data row.
class IDataPoolElement {
public:
    virtual void LoadData(const DataVariableTable& row) = 0;
    virtual std::optional<std::string> FormatData(const DataVariableTable& row) = 0;

protected:
    ~IDataPoolElement() = default;
};
