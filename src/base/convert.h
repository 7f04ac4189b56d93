/*
 * Turns C++ values into `Value` and back, with the conversion chosen at compile time from the C++
 * type. `ToValue` and `FromValue` pick a `Converter`, and those for containers, optionals and
 * delegates call them again for their contents, so conversions nest. Work that needs only a
 * `TypeInfo` or a range goes to the functions in `Detail`. A `kShape` describes a type without
 * converting anything, and the wrapper around a native callback reads it to refuse nil before the
 * call. Some `From` results refer to the value they came from, so that value has to outlive them.
 */
#pragma once

#include <array>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/delegate.h"
#include "base/type_info.h"
#include "base/value.h"

namespace Base {

/// How a C++ type travels as a `Value`: `kShape`, `To` and `From`. A move-only result has `Adopt` in place of `To`.
/// Specialise it for a type that fits none of these:
///
/// | C++                                              | Value                                                         |
/// |--------------------------------------------------|---------------------------------------------------------------|
/// | bool, integers, floats, strings                  | themselves, range-checked                                     |
/// | enumeration                                      | integer; also from a member's name                            |
/// | `Handle`, `shared_ptr`, pointer, reference       | the object, or nil                                            |
/// | `optional`                                       | the content, or nil                                           |
/// | sequence, set, map                               | a copy, as list or map; also from a script's table            |
/// | `Delegate`                                       | a function, or nil                                            |
/// | `const TypeInfo&`, `const TypeInfo*`             | a type; also from its name                                    |
/// | any other struct                                 | small value or map of fields; also from a list, map or table  |
template <class T>
struct Converter;

template <class T>
[[nodiscard]] Value ToValue(const T& content) {
    // Decaying `const T` rather than `T` makes a literal such as "abc", a `char[4]`, arrive as
    // `const char*` and not as `char*`, for which there is no text converter.
    return Converter<std::decay_t<const T>>::To(content);
}

/// Throws `CastError` when the value does not fit. An object class, and a string, come back by reference.
template <class T>
[[nodiscard]] decltype(auto) FromValue(const Value& value) {
    // `const std::string&` and `std::string` thus share one converter. `decltype(auto)` passes on
    // a reference if `From` returns one; do not keep it beyond the life of `value`.
    return Converter<std::remove_cvref_t<T>>::From(value);
}

namespace Detail {

// Exceptions are polymorphic too, but travel as their message. Without the exclusion they would
// match two specialisations.
template <class T>
concept ObjectLike = std::is_polymorphic_v<T> && !std::is_base_of_v<std::exception, T>;

// `std::map` has a `mapped_type` and `std::set` does not, which is what tells a map from a list
// here.
template <class T>
concept MapLike = requires {
    typename T::mapped_type;
};

// Maps can be iterated as well, so they are excluded to keep the specialisations from overlapping.
// Strings also have `begin` and `end`, but their explicit specialisations win over a constrained
// one.
template <class T>
concept ListLike = !MapLike<T> && !ObjectLike<T> && requires(const T& items) {
    *items.begin();
    items.end();
};

// Works on its own copy, so the shape of the plain type keeps its flags when the pointer or
// optional around it becomes nullable.
constexpr Shape OrNil(Shape shape, bool omittable = false) {
    shape.nullable = true;
    shape.omittable = omittable;
    return shape;
}

std::int64_t IntegerInRange(const Value& value, std::int64_t least, std::int64_t most);
std::int64_t EnumFromValue(const TypeInfo& type, const Value& value);
Value StructToValue(const TypeInfo& type, const void* address);
void StructFromValue(const TypeInfo& type, const Value& value, void* address);
/// Null for nil and for a destroyed entity.
void* ObjectFromValue(const TypeInfo& type, const Value& value);
/// The owner of the shared object in `value`, or of a new `type` when `value` is a map of its fields.
std::shared_ptr<Object> OwnerFromValue(const TypeInfo& type, const Value& value);

}  // namespace Detail

template <class T>
struct Converter {
    // Stores the address of the function, not its result, so the shape stays a compile-time
    // constant and no type is looked up until someone calls it.
    static constexpr Shape kShape{Shape::Kind::Struct, &TypeOf<T>};

    static Value To(const T& content) { return Detail::StructToValue(TypeOf<T>(), &content); }
    static T From(const Value& value) {
        if constexpr (std::is_default_constructible_v<T>) {
            // Starts from the defaults, because a map or a short list sets only the fields it
            // mentions: the others keep what the struct gives them.
            T content{};
            Detail::StructFromValue(TypeOf<T>(), value, &content);
            return content;
        } else {
            // Without a default constructor there is nothing to fill in, so such a type can be
            // given to a script but not taken from one.
            ThrowMismatch(TypeOf<T>().name, value);
        }
    }
};

template <>
struct Converter<Value> {
    static constexpr Shape kShape{.nullable = true};

    static Value To(const Value& value) { return value; }
    // Returns the argument itself, not a copy.
    static const Value& From(const Value& value) { return value; }
};

template <>
struct Converter<std::nullptr_t> {
    static Value To(std::nullptr_t) { return {}; }
};

template <>
struct Converter<bool> {
    static constexpr Shape kShape{Shape::Kind::Bool};

    static Value To(bool flag) { return flag; }
    static bool From(const Value& value) { return value.AsBool(); }
};

// `bool` is integral too, but its explicit specialisation is preferred, so it never gets here.
template <std::integral T>
struct Converter<T> {
    static constexpr Shape kShape{.kind = Shape::Kind::Integer, .width = sizeof(T)};

    /// An unsigned 64-bit integer keeps its bits, so the upper half of its range reads as negative.
    static Value To(T integer) { return integer; }
    static T From(const Value& value) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
        // For 8 bytes the limits are those of the signed type, since `IntegerInRange` works in
        // `std::int64_t`. A `std::uint8_t` is checked against 0 to 255, so 300 throws instead of
        // wrapping to 44. An unsigned 64-bit type passes 0 and the largest signed number, the pair
        // by which `IntegerInRange` knows to accept larger numbers as digits.
        return static_cast<T>(Detail::IntegerInRange(value, std::is_signed_v<T> ? Limits::min() : 0, Limits::max()));
    }
};

template <std::floating_point T>
struct Converter<T> {
    static constexpr Shape kShape{.kind = Shape::Kind::Float, .width = sizeof(T)};

    static Value To(T number) { return static_cast<double>(number); }
    static T From(const Value& value) { return static_cast<T>(value.AsFloat()); }
};

template <>
struct Converter<std::string> {
    static constexpr Shape kShape{Shape::Kind::Text};

    static Value To(std::string_view text) { return text; }
    static const std::string& From(const Value& value) { return value.AsText(); }
};

// `From` is inherited and returns a `std::string` reference, so a view made from it looks at that
// string and owns nothing.
template <>
struct Converter<std::string_view> : Converter<std::string> {};

template <>
struct Converter<const char*> {
    static constexpr Shape kShape{Shape::Kind::Text};

    static Value To(const char* text) { return text; }
    // The pointer is good only as long as the text it was taken from.
    static const char* From(const Value& value) { return value.AsText().c_str(); }
};

/// A failure reaches a script as its message.
template <std::derived_from<std::exception> T>
struct Converter<T> {
    static constexpr Shape kShape{Shape::Kind::Text};

    static Value To(const T& failure) { return failure.what(); }
    // The exception's class is lost on the way: whatever `T` was, a `std::runtime_error` with the
    // same message comes back.
    static std::runtime_error From(const Value& value) { return std::runtime_error(value.AsText()); }
};

template <class T>
requires std::is_enum_v<T>
struct Converter<T> {
    static constexpr Shape kShape{Shape::Kind::Enum, &TypeOf<T>};

    static Value To(T member) { return static_cast<std::int64_t>(member); }
    static T From(const Value& value) { return static_cast<T>(Detail::EnumFromValue(TypeOf<T>(), value)); }
};

template <>
struct Converter<TypeInfo> {
    static constexpr Shape kShape{Shape::Kind::Type};

    static Value To(const TypeInfo& type) { return type; }
    static const TypeInfo& From(const Value& value) { return value.AsType(); }
};

template <>
struct Converter<const TypeInfo*> {
    static constexpr Shape kShape{.kind = Shape::Kind::Type, .nullable = true};

    static Value To(const TypeInfo* type) { return type ? Value(*type) : Value(); }
    static const TypeInfo* From(const Value& value) { return value.IsNil() ? nullptr : &value.AsType(); }
};

template <Detail::ObjectLike T>
struct Converter<T> {
    static constexpr Shape kShape{Shape::Kind::Object, &TypeOf<T>};

    // The cast is checked at run time because `ObjectLike` asks only for a polymorphic class. One
    // that is not an `Object` throws `std::bad_cast`.
    static Value To(const T& object) { return Value::Of(&dynamic_cast<const Object&>(object)); }
    static T& From(const Value& value) {
        // `ObjectFromValue` answers nil with null, which a reference cannot express, so a missing
        // object is refused first.
        if (!value.GetObject()) {
            ThrowMismatch(TypeOf<T>().name, value);
        }
        return *static_cast<T*>(Detail::ObjectFromValue(TypeOf<T>(), value));
    }
};

template <class T>
struct Converter<T*> {
    using Class = std::remove_const_t<T>;
    static_assert(Detail::ObjectLike<Class>, "only objects travel by pointer: derive the class from Base::Object");
    static constexpr Shape kShape = Detail::OrNil(Converter<Class>::kShape);

    static Value To(const T* object) { return object ? Converter<Class>::To(*object) : Value(); }
    // Gives a plain pointer that keeps nothing alive. Nil becomes null, while an object of another
    // class throws.
    static T* From(const Value& value) { return static_cast<T*>(Detail::ObjectFromValue(TypeOf<Class>(), value)); }
};

template <class T>
struct Converter<Handle<T>> {
    static constexpr Shape kShape = Converter<T*>::kShape;

    // Passes the id and not the address, unlike a plain pointer.
    static Value To(Handle<T> handle) { return handle ? Value::Of(handle.Id()) : Value(); }
    static Handle<T> From(const Value& value) { return Converter<T*>::From(value); }
};

template <class T>
struct Converter<std::shared_ptr<T>> {
    using Class = std::remove_const_t<T>;
    // Not nullable, though `From` itself turns nil into an empty pointer: the refusal is up to
    // whoever reads the shape, as `Forward` does. `Nullable` differs in this flag alone.
    static constexpr Shape kShape = Converter<Class>::kShape;

    static Value To(const std::shared_ptr<T>& object) { return Converter<T*>::To(object.get()); }
    static std::shared_ptr<T> From(const Value& value) {
        const std::shared_ptr<Object> owner = Detail::OwnerFromValue(TypeOf<Class>(), value);
        // The result points at the `T` but shares the count of `owner`, so both keep the same
        // object alive.
        return std::shared_ptr<T>(owner, Cast<Class>(owner.get()));
    }
};

template <class T>
struct Converter<Nullable<T>> : Converter<std::shared_ptr<T>> {
    static constexpr Shape kShape = Detail::OrNil(Converter<std::shared_ptr<T>>::kShape);
};

template <class T>
struct Converter<std::optional<T>> {
    static constexpr Shape kShape = Detail::OrNil(Converter<T>::kShape, true);

    static Value To(const std::optional<T>& content) { return content ? ToValue(*content) : Value(); }
    static std::optional<T> From(const Value& value) {
        // Nil is looked at before the content, so an optional that holds a null pointer goes out
        // as nil and comes back empty.
        return value.IsNil() ? std::optional<T>() : std::optional<T>(FromValue<T>(value));
    }
};

template <Detail::ListLike T>
struct Converter<T> {
    using Item = std::remove_cvref_t<decltype(*std::declval<const T&>().begin())>;
    // Points at the item's own shape, so a list of lists is described as a chain of constants.
    static constexpr Shape kShape{.kind = Shape::Kind::List, .element = &Converter<Item>::kShape};

    static Value To(const T& items) {
        Value::List list;
        for (const Item& item : items) {
            list.push_back(ToValue(item));
        }
        return Value(std::move(list));
    }

    static T From(const Value& value) {
        static_assert(!std::is_same_v<Item, std::string_view>, "the views would outlive their texts");
        // Kept under a name because the loops below read through it; a temporary in the head of a
        // range-based `for` could be gone before the first item.
        const auto list = value.AsList();
        T items{};
        // Of the types that get here, a `std::array` has a `tuple_size`. Its length is fixed, so
        // the count must match exactly: two items for an array of three throw.
        if constexpr (requires { std::tuple_size<T>::value; }) {
            if (list->size() != items.size()) {
                ThrowMismatch("a list of " + std::to_string(items.size()), value);
            }
            for (std::size_t i = 0; i < items.size(); ++i) {
                items[i] = FromValue<Item>((*list)[i]);
            }
        } else {
            for (const Value& item : *list) {
                if constexpr (requires { items.push_back(std::declval<Item>()); }) {
                    items.push_back(FromValue<Item>(item));
                } else {
                    // Sets have no `push_back`. Equal items collapse into one, so a `std::set` may
                    // end up shorter than the list.
                    items.insert(Item(FromValue<Item>(item)));
                }
            }
        }
        return items;
    }
};

template <Detail::MapLike T>
struct Converter<T> {
    static constexpr Shape kShape{.kind = Shape::Kind::Map, .element = &Converter<typename T::mapped_type>::kShape};

    static Value To(const T& entries) {
        Value::Map map;
        for (const auto& [key, content] : entries) {
            map.emplace_back(ToValue(key), ToValue(content));
        }
        return Value(std::move(map));
    }

    static T From(const Value& value) {
        const auto map = value.AsMap();
        T entries;
        for (const auto& [key, content] : *map) {
            // When two keys convert to the same `key_type`, the later entry replaces the earlier
            // one.
            entries[FromValue<typename T::key_type>(key)] = FromValue<typename T::mapped_type>(content);
        }
        return entries;
    }
};

// Taken in preference to the list and map converters, so the entries pass through unchanged, in
// their order and with keys of any kind.
template <>
struct Converter<Value::Map> {
    static constexpr Shape kShape{.kind = Shape::Kind::Map, .element = &Converter<Value>::kShape};

    static Value To(const Value::Map& entries) { return Value(entries); }
    static Value::Map From(const Value& value) { return *value.AsMap(); }
};

template <class Result, class... Args>
struct Converter<Delegate<Result(Args...)>> {
    using Native = Delegate<Result(Args...)>;
    static constexpr Shape kShape{.kind = Shape::Kind::Function, .nullable = true, .omittable = true};

    static Value To(const Native& delegate) {
        // A delegate that came from a script is unwrapped to its original function. Otherwise each
        // round trip would add a layer, and the script would not get back the function it gave.
        if (const auto* scripted = dynamic_cast<const ScriptTarget*>(delegate.GetTarget())) {
            return Value::Of(scripted->function.get());
        }
        // The temporary pointer owns the new callable only until the statement ends, so
        // `Value::Of` has to take its share by then. An empty or expired native delegate becomes
        // nil.
        return delegate ? Value::Of(std::shared_ptr<Object>(new NativeCallable(delegate)).get()) : Value();
    }

    static Native From(const Value& value) {
        // The reverse of `To`: a native delegate that has been through a script comes back as
        // itself and still equals its copies.
        if (const auto* native = Cast<NativeCallable>(value.GetObject())) {
            return native->delegate;
        }
        // Also takes a native callback of another signature. Its wrapper is a different
        // `NativeCallable`, so it is called like a script function, with every argument converted
        // through `Value`.
        if (auto* function = Cast<Callable>(value.GetObject())) {
            typename Native::Target* target = new ScriptTarget(Share(function));
            return Native(std::shared_ptr<typename Native::Target>(target));
        }
        if (!value.IsNil()) {
            ThrowMismatch("a function", value);
        }
        return {};
    }

private:
    struct ScriptTarget final : Native::Target {
        explicit ScriptTarget(std::shared_ptr<Callable> callable) : function(std::move(callable)) {}

        Result Call(Args... args) override {
            // With a result to produce there is nothing to return for an expired function, so the
            // call goes ahead and `CallWith` decides what happens. Without one, an expired
            // function is skipped.
            if constexpr (!std::is_void_v<Result>) {
                return FromValue<Result>(function->CallWith(std::array<Value, sizeof...(Args)>{ToValue(args)...}));
            } else if (!Expired()) {
                function->CallWith(std::array<Value, sizeof...(Args)>{ToValue(args)...});
            }
        }

        bool Equals(const typename Native::Target& other) const override {
            const auto* same = dynamic_cast<const ScriptTarget*>(&other);
            // Each `From` makes a new target, so comparing addresses would never match. The
            // identity of the function lets a script unsubscribe what it subscribed earlier.
            return same && same->function->Identity() == function->Identity();
        }

        bool Expired() const override { return function->Expired(); }

        std::shared_ptr<Callable> function;
    };

    struct NativeCallable final : Callable {
        explicit NativeCallable(Native native) : delegate(std::move(native)) {}

        // Two wrappers made from copies of one delegate share its target, and so count as the same
        // function.
        const void* Identity() const noexcept override { return delegate.GetTarget(); }

        void Invoke(std::span<const Value> arguments, Results& results) const override {
            // The count must be exact, also for optional parameters, because `Forward` indexes the
            // span once for each parameter.
            if (arguments.size() != sizeof...(Args)) {
                throw CastError("expected " + std::to_string(sizeof...(Args)) + " argument(s)");
            }
            Forward(arguments, results, std::index_sequence_for<Args...>());
        }

        template <std::size_t... I>
        void Forward([[maybe_unused]] std::span<const Value> arguments, Results& results,
                     std::index_sequence<I...>) const {
            // Decided at compile time, so that a delegate with a parameter no converted value can
            // bind to, such as `int&`, still compiles and fails only when a script calls it.
            if constexpr (!requires { delegate(FromValue<Args>(arguments[I])...); }) {
                throw CastError("this callback cannot be called from a script");
            } else if (((arguments[I].IsNil() && !Converter<std::decay_t<Args>>::kShape.nullable) || ...)) {
                // Thrown before anything is converted or called. A `std::shared_ptr` parameter is
                // refused here, whereas a `Nullable` or an optional one lets nil through.
                throw CastError("an argument is nil");
            } else if constexpr (std::is_void_v<Result>) {
                delegate(FromValue<Args>(arguments[I])...);
            } else {
                results.Add(ToValue(delegate(FromValue<Args>(arguments[I])...)));
            }
        }

        Native delegate;
    };
};

}  // namespace Base
