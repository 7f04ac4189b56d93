#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/errors.h"
#include "base/object.h"

namespace Base {

class TypeInfo;

/// A vector, a colour, a fixed-point number: something trivially copyable that travels by value.
struct SmallValue {
    static constexpr std::size_t kCapacity = 64;

    const TypeInfo* type = nullptr;
    alignas(8) std::byte bytes[kCapacity] = {};
};

/// One value of any type that scripts, templates, tuples and notifications carry. "base/convert.h" makes one from any
/// C++ type and back. Lists and maps are immutable and shared between copies.
class Value {
public:
    enum class Kind { Nil, Bool, Integer, Float, Text, Small, Object, Entity, Type, List, Map };
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<Value, Value>>;

    Value() noexcept {}
    Value(std::nullptr_t) noexcept {}
    template <std::same_as<bool> T>
    Value(T flag) noexcept : m_data(std::in_place_type<bool>, flag) {}
    template <std::integral T, class = std::enable_if_t<!std::is_same_v<T, bool>>>
    Value(T integer) noexcept : m_data(std::in_place_type<std::int64_t>, static_cast<std::int64_t>(integer)) {}
    Value(double number) noexcept : m_data(std::in_place_type<double>, number) {}
    Value(std::string text) noexcept;
    Value(std::string_view text);
    Value(const char* text);
    Value(const SmallValue& small) noexcept : m_data(small) {}
    Value(const TypeInfo& type) noexcept : m_data(&type) {}
    explicit Value(List items);
    explicit Value(Map entries);

    /// Nil for null. A shared object is kept alive; an entity is not.
    /// Throws `CastError` for an object that is neither.
    [[nodiscard]] static Value Of(const Object* object);
    /// Nil for the null id only.
    [[nodiscard]] static Value Of(EntityId entity) noexcept;

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    [[nodiscard]] Kind GetKind() const noexcept { return static_cast<Kind>(m_data.index()); }
    [[nodiscard]] bool IsNil() const noexcept { return GetKind() == Kind::Nil; }
    /// An entity that has been destroyed since the value was made.
    [[nodiscard]] bool IsDestroyed() const noexcept { return GetKind() == Kind::Entity && !GetObject(); }

    // Each throws `CastError` when the value is something else. Integers and floats convert where nothing is lost.
    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] std::int64_t AsInteger() const;
    [[nodiscard]] double AsFloat() const;
    [[nodiscard]] const std::string& AsText() const;
    /// A type, or the registered type that a text names.
    [[nodiscard]] const TypeInfo& AsType() const;
    /// The items of a list or of a script's table.
    [[nodiscard]] std::shared_ptr<const List> AsList() const;
    /// The entries of a map or of a script's table.
    [[nodiscard]] std::shared_ptr<const Map> AsMap() const;

    // Each gives nothing when the value is something else.
    [[nodiscard]] std::optional<std::int64_t> GetInteger() const noexcept;
    [[nodiscard]] const SmallValue* GetSmall() const noexcept { return std::get_if<SmallValue>(&m_data); }
    [[nodiscard]] SmallValue* GetSmall() noexcept { return std::get_if<SmallValue>(&m_data); }
    /// A shared object or a living entity.
    [[nodiscard]] Object* GetObject() const noexcept;
    /// The type of a small value, or the most derived registered class of an object.
    [[nodiscard]] const TypeInfo* GetType() const;

    /// What the value is, for error messages: "nil", "text", "Engine.Transform".
    [[nodiscard]] std::string TypeName() const;
    /// For logs. Uses the type's registered "ToString" when it has one.
    [[nodiscard]] std::string ToString() const;

    /// Numbers, texts, small values, lists and maps compare by content; objects and script references by identity.
    bool operator==(const Value& other) const;
    [[nodiscard]] std::size_t Hash() const noexcept;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, SmallValue, std::shared_ptr<Object>, EntityId,
                 const TypeInfo*, std::shared_ptr<const List>, std::shared_ptr<const Map>>
        m_data;
};

[[noreturn]] void ThrowMismatch(std::string_view expected, const Value& actual);

/// Takes the results of a call, in order.
class Results {
public:
    virtual void Add(Value&& result) = 0;

protected:
    ~Results() = default;
};

/// Something that lives in a script's state. Several references may lead to the same thing.
class Reference : public Object {
public:
    /// Equal for references to the same thing.
    [[nodiscard]] virtual const void* Identity() const noexcept { return this; }
    /// True once the state has been closed; using the reference then throws.
    [[nodiscard]] virtual bool Expired() const noexcept { return false; }
};

/// A function that takes and gives values: a script's, or a delegate on its way to a script.
class Callable : public Reference {
public:
    virtual void Invoke(std::span<const Value> arguments, Results& results) const = 0;

    /// The first result, or nil.
    Value CallWith(std::span<const Value> arguments) const;
    Value::List CallForAll(std::span<const Value> arguments) const;
};

/// A script's table, as far as conversions need to see it.
class Table : public Reference {
public:
    [[nodiscard]] virtual Value::List Items() const = 0;
    [[nodiscard]] virtual Value::Map Entries() const = 0;
};

}  // namespace Base

template <>
struct std::hash<Base::Value> {
    std::size_t operator()(const Base::Value& value) const noexcept { return value.Hash(); }
};
