#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/value.h"

namespace Base {

/// What a field, parameter or list item accepts.
struct Shape {
    enum class Kind { Any, Bool, Integer, Float, Text, Enum, Struct, Object, Type, List, Map, Function };

    Kind kind = Kind::Any;
    /// Enumerations, structs and objects.
    TypeInfo& (*type)() = nullptr;
    /// The items of a list, the values of a map.
    const Shape* element = nullptr;
    /// Bytes of an integer or a float.
    int width = 0;
    bool nullable = false;
    /// A trailing argument that may be left out.
    bool omittable = false;

    /// How well `value` fits: 0 for not at all, more for better.
    [[nodiscard]] int Fit(const Value& value) const;
    [[nodiscard]] std::string Describe() const;
};

/// One C++ function behind a registered name.
struct Overload {
    /// `self` is null for a static function. There is an argument for every parameter.
    using Thunk = void (*)(const void* function, void* self, std::span<const Value> arguments, Results& results);

    /// A short cut past `Value` for a function of plain numbers, the kind that scripts call in their inner loops. Gives
    /// how many results it stored, 0 or 1; or -1, having done nothing, when an argument does not fit its parameter.
    using NumericThunk = int (*)(const void* function, void* self, const double* arguments, double& result);
    static constexpr std::size_t kMostNumbers = 4;

    Thunk thunk = nullptr;
    /// Null for every other kind of function.
    NumericThunk numeric = nullptr;
    std::shared_ptr<const void> function;
    /// Out parameters, which become results, are not listed.
    std::vector<const Shape*> parameters;
    /// For the last parameters.
    std::vector<Value> defaults;
    /// Takes any number of further arguments.
    bool variadic = false;
    /// What a call gives back, in order; a null shape is any value.
    std::vector<const Shape*> results;
    /// What the parameters are called, where the registration says; the rest are unnamed.
    std::vector<std::string> names;

    explicit operator bool() const noexcept { return thunk != nullptr; }

    /// Checks the arguments and fills in those left out. A failure says which argument is wrong.
    void Invoke(void* self, std::span<const Value> arguments, Results& results) const;
    /// The sum of the arguments' fits plus one, or 0 when one of them or their number is wrong.
    [[nodiscard]] int Fit(std::span<const Value> arguments) const;
};

/// Keeps a call's first result.
struct FirstResult final : Results {
    void Add(Value&& result) override;

    Value value;
    bool seen = false;
};

struct MethodInfo {
    std::string name;
    const TypeInfo* owner = nullptr;
    bool isStatic = false;
    /// In order of declaration. The owner stores them, and keeps those that a patch retires: they may be running.
    std::vector<const Overload*> overloads;
    /// One line for the reference; may be empty.
    std::string doc;

    /// Calls the overload that fits best. `self` is the address of an `owner`.
    void Invoke(void* self, std::span<const Value> arguments, Results& results) const;
    /// The first result, or nil. A static method ignores `self`.
    Value Call(Value self, std::span<const Value> arguments) const;
};

/// A field, a property or an event. Reading an event gives a `BoundEvent`.
struct FieldInfo {
    std::string name;
    const TypeInfo* owner = nullptr;
    const Shape* shape = nullptr;
    bool isStatic = false;
    bool isEvent = false;
    /// Part of the object's own state, which a clone receives.
    bool isStored = false;
    Overload getter;
    /// Empty when read-only.
    Overload setter;
    /// Notes for code that walks the fields, such as a serialiser.
    std::map<std::string, Value, std::less<>> marks;
    /// One line for the reference; may be empty.
    std::string doc;

    /// A static field ignores `self`.
    [[nodiscard]] Value Get(Value self) const;
    /// A small value in `self` is changed in place. Throws when the field is read-only or `value` does not fit.
    void Set(Value& self, const Value& value) const;

    [[nodiscard]] Value GetAt(void* self) const;
    void SetAt(void* self, const Value& value) const;
};

/// An event of one object (or a static one), as scripts see it.
class BoundEvent final : public Object {
public:
    enum class Edit { Add, Remove, Clear };
    using Editor = void (*)(void* event, Edit edit, const Value& handler);

    BoundEvent(Value owner, void* event, Editor editor);

    // Each throws once the owner has been destroyed.
    void Add(const Value& handler) const { Apply(Edit::Add, handler); }
    void Remove(const Value& handler) const { Apply(Edit::Remove, handler); }
    void Clear() const { Apply(Edit::Clear, {}); }

private:
    void Apply(Edit edit, const Value& handler) const;

    Value m_owner;
    void* m_event;
    Editor m_editor;
};

/// What is known about one type at run time. It lives as long as the process, and so do its methods and fields.
class TypeInfo {
public:
    enum class Kind { Unregistered, Class, Small, Record, Enum, Flags };

    TypeInfo() = default;
    TypeInfo(const TypeInfo&) = delete;

    /// The full name with dots; the C++ name until the type is registered.
    std::string name;
    /// The code module that registered it.
    std::string module;
    Kind kind = Kind::Unregistered;
    std::vector<const TypeInfo*> bases;
    std::map<std::string, MethodInfo, std::less<>> methods;
    std::map<std::string, MethodInfo, std::less<>> statics;
    /// In order of declaration, without the inherited ones.
    std::deque<FieldInfo> fields;
    std::deque<Overload> overloadStore;
    std::vector<std::pair<std::string, std::int64_t>> enumerators;
    /// One line for the reference: what the type is for.
    std::string doc;

    /// Bytes, for a type that can be a small value; 0 otherwise.
    std::size_t size = 0;
    /// Polymorphic types: the address of this type within an object, or null if the object is not one.
    void* (*cast)(Object* object) = nullptr;
    /// Null unless the type is a small value or an object class that has a default constructor.
    Value (*create)() = nullptr;
    /// Structs: stores the struct that some other value (a text, say) stands for, and tells whether there is one.
    bool (*convert)(const Value& from, void* to) = nullptr;

    /// The name after its last dot.
    [[nodiscard]] std::string_view SimpleName() const noexcept;
    [[nodiscard]] bool IsA(const TypeInfo& other) const noexcept;
    [[nodiscard]] bool IsInstance(Object* object) const noexcept { return cast && cast(object); }

    // These search the bases too, and give null when there is no such member.
    [[nodiscard]] const MethodInfo* FindMethod(std::string_view member) const;
    [[nodiscard]] const MethodInfo* FindStatic(std::string_view member) const;
    [[nodiscard]] const FieldInfo* FindField(std::string_view member) const;

    /// The fields of the bases, then the type's own.
    [[nodiscard]] std::vector<const FieldInfo*> AllFields() const;

    /// A new default instance; throws when the type has no default constructor.
    [[nodiscard]] Value Create() const;
    /// The address of this type within `self`; throws when `self` is something else.
    [[nodiscard]] void* AddressIn(Value& self) const;
};

/// Sets the fields that the keys of `entries` name. Throws for an unknown name or a wrong value, naming the field.
void SetFields(Value& self, const Value::Map& entries);

namespace Detail {
TypeInfo& DeclareType(const std::type_info& type, std::size_t size, void* (*cast)(Object*));
}

/// The record of a C++ type, registered or not.
template <class T>
[[nodiscard]] TypeInfo& TypeOf() {
    if constexpr (std::is_polymorphic_v<T>) {
        static TypeInfo& type = Detail::DeclareType(typeid(T), 0, [](Object* from) -> void* { return Cast<T>(from); });
        return type;
    } else {
        constexpr bool small = std::is_trivially_copyable_v<T> && sizeof(T) <= SmallValue::kCapacity && alignof(T) <= 8;
        static TypeInfo& type = Detail::DeclareType(typeid(T), small ? sizeof(T) : 0, nullptr);
        return type;
    }
}

}  // namespace Base
