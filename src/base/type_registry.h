#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/event.h"
#include "base/overload.h"
#include "base/type_info.h"

namespace Base {

/// Picks one of several functions with the same name: `Select<void(int)>(&Timer::Start)`.
template <class Signature, class Class>
[[nodiscard]] constexpr auto Select(Signature Class::*method) noexcept {
    return method;
}
template <class Signature>
[[nodiscard]] constexpr auto Select(Signature* function) noexcept {
    return function;
}

namespace Detail {

/// The part of `TypeBuilder` that does not depend on the type.
class UntypedBuilder {
public:
    explicit UntypedBuilder(TypeInfo& type) : m_type(type) {}

protected:
    enum FieldFlags { kNone = 0, kStatic = 1, kStored = 2, kEvent = 4 };

    void AddMethod(std::string_view name, bool isStatic, Overload overload, std::initializer_list<Value> defaults);
    void RetireOverloads(std::string_view name, bool isStatic);
    void AddField(std::string_view name, int flags, const Shape& shape, Overload getter, Overload setter = {});
    void MarkLastField(std::string_view mark, Value content);
    void DocumentLast(std::string_view line);
    void NameLastParameters(std::initializer_list<std::string_view> names);

    TypeInfo& m_type;
    FieldInfo* m_lastField = nullptr;
    /// What `DocMember` describes.
    std::string* m_lastDoc = nullptr;
    Overload* m_lastOverload = nullptr;
};

template <class T, class... Args>
Value Construct(Args&&... args) {
    if constexpr (std::is_base_of_v<Entity, T>) {
        return Value::Of((new T(std::forward<Args>(args)...))->Id());
    } else if constexpr (std::is_base_of_v<Object, T>) {
        return Value::Of(std::shared_ptr<Object>(static_cast<Object*>(new T(std::forward<Args>(args)...))).get());
    } else {
        return ToValue(T(std::forward<Args>(args)...));
    }
}

template <class... Args>
Value BindEvent(Value owner, Event<Args...>& event) {
    const BoundEvent::Editor editor = [](void* address, BoundEvent::Edit edit, const Value& handler) {
        auto& edited = *static_cast<Event<Args...>*>(address);
        if (edit == BoundEvent::Edit::Add) {
            edited += FromValue<Action<Args...>>(handler);
        } else if (edit == BoundEvent::Edit::Remove) {
            edited -= FromValue<Action<Args...>>(handler);
        } else {
            edited.Clear();
        }
    };
    return Construct<BoundEvent>(std::move(owner), &event, editor);
}

/// What a variable holds, looking through `std::atomic`.
template <class T>
struct Content {
    using Type = std::remove_const_t<T>;
};
template <class T>
struct Content<std::atomic<T>> {
    using Type = T;
};

// Named function objects, so that all fields of one type in one class share their thunks.
template <class Class, class Member>
struct MemberReader {
    std::conditional_t<std::is_same_v<const typename Content<Member>::Type, const Member>, const Member&,
                       typename Content<Member>::Type>
    operator()(const Class& self) const {
        return self.*member;
    }
    Member Class::*member;
};

template <class Class, class Member>
struct MemberWriter {
    void operator()(Class& self, typename Content<Member>::Type content) const { self.*member = std::move(content); }
    Member Class::*member;
};

}  // namespace Detail

/// Declares the members of `T`. A name declared twice is overloaded; the overload that fits best is called, and the
/// earlier one in a tie.
///
/// A function is a member function, or any other whose first parameter is a reference to `T`; a static one takes no
/// such parameter. A parameter that is a reference to an object or a `shared_ptr` refuses nil; a `Handle`, pointer or
/// `Nullable` accepts it; a trailing `optional` or `Delegate` may be left out. A mutable reference to anything else is
/// a further result, and so is each element of a returned tuple. A last `std::span<const Value>` takes the rest.
template <class T>
class TypeBuilder : Detail::UntypedBuilder {
public:
    using UntypedBuilder::UntypedBuilder;

    /// The static function "New".
    template <class... Args>
    TypeBuilder& Constructor(std::initializer_list<Value> defaults = {}) {
        return Static(
            "New", +[](Args... args) { return Detail::Construct<T>(std::forward<Args>(args)...); }, defaults);
    }

    /// `defaults` stand in for the last parameters. Scripts' `tostring` uses a method "ToString", their `#` a method
    /// "#", and a key that is no member goes to the methods "[]" and "[]=".
    template <class Function>
    TypeBuilder& Method(std::string_view name, Function function, std::initializer_list<Value> defaults = {}) {
        AddMethod(name, false, Detail::MemberOverload<T>(std::move(function)), defaults);
        return *this;
    }

    template <class Function>
    TypeBuilder& Static(std::string_view name, Function function, std::initializer_list<Value> defaults = {}) {
        AddMethod(name, true, Detail::StaticOverload(std::move(function)), defaults);
        return *this;
    }

    /// A static function named by one of + - * / % ^ == < <= .. or "unary-".
    template <class Function>
    TypeBuilder& Operator(std::string_view symbol, Function function) {
        return Static(symbol, std::move(function));
    }

    /// For patches: the overloads declared so far are called no more. Throws when there is no such method.
    TypeBuilder& Retire(std::string_view name) {
        RetireOverloads(name, !m_type.methods.contains(name));
        return *this;
    }

    /// Stored state: scripts and templates set it, and a clone receives it.
    template <class Member, class Class>
    TypeBuilder& Field(std::string_view name, Member Class::*member) {
        return Field(name, Detail::MemberReader<Class, Member>{member}, Detail::MemberWriter<Class, Member>{member});
    }

    template <class Getter, class Setter>
    TypeBuilder& Field(std::string_view name, Getter getter, Setter setter) {
        return AddAccessors(name, kStored, std::move(getter), Detail::MemberOverload<T>(std::move(setter)));
    }

    /// Derived or passing state, which a clone does not receive.
    template <class Member, class Class>
    TypeBuilder& Property(std::string_view name, Member Class::*member) {
        static_assert(!std::is_function_v<Member>, "a getter without a setter is declared with ReadOnly");
        return Property(name, Detail::MemberReader<Class, Member>{member}, Detail::MemberWriter<Class, Member>{member});
    }

    template <class Getter, class Setter>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter) {
        return AddAccessors(name, kNone, std::move(getter), Detail::MemberOverload<T>(std::move(setter)));
    }

    /// `getter` is a data member or a function.
    template <class Getter>
    TypeBuilder& ReadOnly(std::string_view name, Getter getter) {
        if constexpr (std::is_member_object_pointer_v<Getter>) {
            const auto reader = []<class Member, class Class>(Member Class::*member) {
                return Detail::MemberReader<Class, Member>{member};
            };
            return AddAccessors(name, kNone, reader(getter), {});
        } else {
            return AddAccessors(name, kNone, std::move(getter), {});
        }
    }

    template <class Variable>
    TypeBuilder& StaticField(std::string_view name, Variable* variable) {
        using Content = typename Detail::Content<Variable>::Type;
        return StaticProperty(
            name, [variable]() -> Content { return *variable; },
            [variable](Content content) { *variable = std::move(content); });
    }

    template <class Getter, class... Setter>
    TypeBuilder& StaticProperty(std::string_view name, Getter getter, Setter... setter) {
        AddField(name, kStatic, Converter<std::remove_cvref_t<decltype(getter())>>::kShape,
                 Detail::StaticOverload(std::move(getter)), Detail::StaticOverload(std::move(setter))...);
        return *this;
    }

    template <class Content>
    TypeBuilder& Constant(std::string_view name, Content content) {
        return StaticProperty(name, [content] { return content; });
    }

    /// `source` is a data member, or a function that returns a reference to an event that lives as long as the object.
    template <class Source>
    TypeBuilder& Event(std::string_view name, Source source) {
        const auto bind = [source](T& self) { return Detail::BindEvent(ToValue(self), std::invoke(source, self)); };
        AddField(name, kEvent, Converter<BoundEvent>::kShape, Detail::MemberOverload<T>(bind));
        return *this;
    }

    /// `event` lives as long as the process.
    template <class... Args>
    TypeBuilder& StaticEvent(std::string_view name, Base::Event<Args...>& event) {
        const auto bind = [&event] { return Detail::BindEvent({}, event); };
        AddField(name, kStatic | kEvent, Converter<BoundEvent>::kShape, Detail::StaticOverload(bind));
        return *this;
    }

    /// Attaches a note to the field declared last.
    TypeBuilder& Mark(std::string_view mark, Value content = true) {
        MarkLastField(mark, std::move(content));
        return *this;
    }

    /// The reference's line for the type: what it is for.
    TypeBuilder& Doc(std::string_view line) {
        m_type.doc = line;
        return *this;
    }

    /// The reference's line for the member declared last.
    TypeBuilder& DocMember(std::string_view line) {
        DocumentLast(line);
        return *this;
    }

    /// Names the parameters of the function declared last, from the first. Throws when there are more names.
    TypeBuilder& Names(std::initializer_list<std::string_view> names) {
        NameLastParameters(names);
        return *this;
    }

    /// Lets other values stand for this struct. `Parse` takes a `const Value&` and returns a `std::optional<T>`.
    template <auto Parse>
    TypeBuilder& ConvertsFrom() {
        m_type.convert = [](const Value& from, void* to) {
            const auto parsed = Parse(from);
            if (parsed) {
                *static_cast<T*>(to) = *parsed;
            }
            return parsed.has_value();
        };
        return *this;
    }

private:
    template <class Getter>
    TypeBuilder& AddAccessors(std::string_view name, int flags, Getter getter, Overload setter) {
        using Content = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        AddField(name, flags, Converter<Content>::kShape, Detail::MemberOverload<T>(std::move(getter)),
                 std::move(setter));
        return *this;
    }
};

/// Gives a registered enumeration its line for the reference.
class EnumBuilder {
public:
    explicit EnumBuilder(TypeInfo& type) : m_type(type) {}

    EnumBuilder& Doc(std::string_view line) {
        m_type.doc = line;
        return *this;
    }

private:
    TypeInfo& m_type;
};

/// Every type that can be reached by name. One declaration serves the Lua binding, templates, cloning, creation by
/// class name and messages. Types are declared on the main thread; declaring one again adds members to it.
class TypeRegistry {
public:
    template <class E>
    using Enumerators = std::initializer_list<std::pair<std::string_view, E>>;

    /// A class of objects, an interface, or a class with static members only.
    template <class T, class... Bases>
    TypeBuilder<T> Class(std::string_view name) {
        static_assert((std::is_base_of_v<Bases, T> && ...));
        TypeInfo& type = Register(TypeOf<T>(), name, TypeInfo::Kind::Class, {&TypeOf<Bases>()...});
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            type.create = &Detail::Construct<T>;
        }
        return TypeBuilder<T>(type);
    }

    /// Static members that have no C++ class.
    TypeBuilder<Object> Namespace(std::string_view name);

    /// A struct that scripts hold by value, with methods and operators. It may not refer to objects.
    template <class T>
    TypeBuilder<T> Small(std::string_view name) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= SmallValue::kCapacity && alignof(T) <= 8);
        TypeInfo& type = Register(TypeOf<T>(), name, TypeInfo::Kind::Small, {});
        type.create = &Detail::Construct<T>;
        return TypeBuilder<T>(type);
    }

    /// A struct that scripts see as a plain table of its fields, copied each way.
    template <class T>
    TypeBuilder<T> Record(std::string_view name) {
        return TypeBuilder<T>(Register(TypeOf<T>(), name, TypeInfo::Kind::Record, {}));
    }

    /// Only the listed members are accepted from outside.
    template <class E>
    EnumBuilder Enum(std::string_view name, Enumerators<E> members) {
        TypeInfo& type = Register(TypeOf<E>(), name, TypeInfo::Kind::Enum, {});
        AddEnumerators(type, members);
        return EnumBuilder(type);
    }

    /// Any integer is accepted from outside.
    template <class E>
    EnumBuilder Flags(std::string_view name, Enumerators<E> members) {
        TypeInfo& type = Register(TypeOf<E>(), name, TypeInfo::Kind::Flags, {});
        AddEnumerators(type, members);
        return EnumBuilder(type);
    }

    /// Gives the reference's line for a namespace that is only part of other types' names, such as "Engine.Ui".
    void Describe(std::string_view scope, std::string_view line);
    /// Empty when none was given.
    [[nodiscard]] std::string Description(std::string_view scope) const;

    /// Names the code module that the types declared from now on belong to. It starts as "Torvik".
    void BeginModule(std::string module) { m_module = std::move(module); }

    /// Null when no type has that full name.
    [[nodiscard]] const TypeInfo* Find(std::string_view name) const;
    /// Throws when no type has that full name.
    [[nodiscard]] const TypeInfo& Get(std::string_view name) const;
    /// The object's class or, if that is not registered, the most derived one that it is an instance of.
    [[nodiscard]] const TypeInfo& Of(const Object& object) const;
    /// In order of registration.
    [[nodiscard]] const std::vector<const TypeInfo*>& All() const noexcept { return m_registered; }

private:
    friend TypeInfo& Detail::DeclareType(const std::type_info&, std::size_t, void* (*)(Object*));

    TypeInfo& Register(TypeInfo& type, std::string_view name, TypeInfo::Kind kind,
                       std::initializer_list<const TypeInfo*> bases);

    template <class E>
    static void AddEnumerators(TypeInfo& type, Enumerators<E> members) {
        type.enumerators.clear();
        for (const auto& [name, member] : members) {
            type.enumerators.emplace_back(name, static_cast<std::int64_t>(member));
        }
    }

    mutable std::mutex m_mutex;
    std::string m_module = "Torvik";
    std::deque<TypeInfo> m_types;
    std::unordered_map<std::type_index, TypeInfo*> m_byCppType;
    std::map<std::string, TypeInfo*, std::less<>> m_byName;
    std::vector<const TypeInfo*> m_registered;
    std::map<std::string, std::string, std::less<>> m_scopeLines;
    mutable std::unordered_map<const std::type_info*, const TypeInfo*> m_nearest;
};

/// The process's registry. It starts with "Base.Object" and "Base.Event".
[[nodiscard]] TypeRegistry& Types();

}  // namespace Base
