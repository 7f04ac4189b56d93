#include "base/type_registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/core/demangle.hpp>

namespace Base {
namespace {

/// Never destroyed: values in other statics point into it.
TypeRegistry& BareRegistry() {
    static auto& registry = *new TypeRegistry;
    return registry;
}

/// Orders the classes that an object is an instance of: the more derived wins, and one with members over one without.
int Depth(const TypeInfo& type) {
    int depth = type.methods.empty() && type.fields.empty() ? 0 : 1;
    for (const TypeInfo* base : type.bases) {
        depth = std::max(depth, Depth(*base) + 2);
    }
    return depth;
}

}  // namespace

namespace Detail {

TypeInfo& DeclareType(const std::type_info& cppType, std::size_t size, void* (*cast)(Object*)) {
    TypeRegistry& registry = BareRegistry();
    const std::lock_guard lock(registry.m_mutex);
    TypeInfo*& type = registry.m_byCppType[cppType];
    if (!type) {
        type = &registry.m_types.emplace_back();
        type->name = boost::core::demangle(cppType.name());
        type->size = size;
        type->cast = cast;
    }
    return *type;
}

Overload AssembleOverload(Overload::Thunk thunk, Overload::NumericThunk numeric, const void* function,
                          void (*destroy)(const void*), std::initializer_list<const Shape*> shapes, bool variadic,
                          std::span<const Shape* const> returned,
                          std::initializer_list<std::pair<bool, const Shape*>> outs) {
    Overload overload{.thunk = thunk,
                      .numeric = numeric,
                      .function = {function, destroy},
                      .parameters = shapes,
                      .variadic = variadic};
    std::erase(overload.parameters, nullptr);
    overload.results.assign(returned.begin(), returned.end());
    for (const auto& [isOut, shape] : outs) {
        if (isOut) {
            overload.results.push_back(shape);
        }
    }
    return overload;
}

void UntypedBuilder::AddMethod(std::string_view name, bool isStatic, Overload overload,
                               std::initializer_list<Value> defaults) {
    if (defaults.size() > overload.parameters.size()) {
        throw std::logic_error(fmt::format("{}.{} has more defaults than parameters", m_type.name, name));
    }
    overload.defaults = defaults;
    MethodInfo& method = (isStatic ? m_type.statics : m_type.methods)[std::string(name)];
    method.name = name;
    method.owner = &m_type;
    method.isStatic = isStatic;
    m_lastOverload = &m_type.overloadStore.emplace_back(std::move(overload));
    method.overloads.push_back(m_lastOverload);
    m_lastDoc = &method.doc;
}

void UntypedBuilder::RetireOverloads(std::string_view name, bool isStatic) {
    auto& methods = isStatic ? m_type.statics : m_type.methods;
    const auto found = methods.find(name);
    if (found == methods.end()) {
        throw std::invalid_argument(fmt::format("{} has no method '{}'", m_type.name, name));
    }
    found->second.overloads.clear();
}

void UntypedBuilder::AddField(std::string_view name, int flags, const Shape& shape, Overload getter, Overload setter) {
    const auto found = std::ranges::find(m_type.fields, name, &FieldInfo::name);
    FieldInfo& field = found != m_type.fields.end() ? *found : m_type.fields.emplace_back();
    field = {.name = std::string(name),
             .owner = &m_type,
             .shape = &shape,
             .isStatic = (flags & kStatic) != 0,
             .isEvent = (flags & kEvent) != 0,
             .isStored = (flags & kStored) != 0,
             .getter = std::move(getter),
             .setter = std::move(setter),
             .doc = std::move(field.doc)};
    m_lastField = &field;
    m_lastDoc = &field.doc;
    m_lastOverload = nullptr;
}

void UntypedBuilder::MarkLastField(std::string_view mark, Value content) {
    Require(m_lastField, "the field to mark").marks[std::string(mark)] = std::move(content);
}

void UntypedBuilder::DocumentLast(std::string_view line) {
    Require(m_lastDoc, "the member to document") = line;
}

void UntypedBuilder::NameLastParameters(std::initializer_list<std::string_view> names) {
    Overload& overload = Require(m_lastOverload, "the function to name the parameters of");
    if (names.size() > overload.parameters.size()) {
        throw std::logic_error(fmt::format("{} has more parameter names than parameters", m_type.name));
    }
    overload.names.assign(names.begin(), names.end());
}

}  // namespace Detail

TypeBuilder<Object> TypeRegistry::Namespace(std::string_view name) {
    std::unique_lock lock(m_mutex);
    const auto found = m_byName.find(name);
    TypeInfo& type = found != m_byName.end() ? *found->second : m_types.emplace_back();
    lock.unlock();
    const bool isNew = type.kind == TypeInfo::Kind::Unregistered;
    return TypeBuilder<Object>(isNew ? Register(type, name, TypeInfo::Kind::Class, {}) : type);
}

TypeInfo& TypeRegistry::Register(TypeInfo& type, std::string_view name, TypeInfo::Kind kind,
                                 std::initializer_list<const TypeInfo*> bases) {
    const std::lock_guard lock(m_mutex);
    const auto [entry, isNew] = m_byName.emplace(name, &type);
    if (entry->second != &type) {
        throw std::logic_error(fmt::format("two types are registered as '{}'", name));
    }
    if (type.kind == TypeInfo::Kind::Unregistered) {
        type.name = name;
        type.module = m_module;
        type.kind = kind;
        m_registered.push_back(&type);
        m_nearest.clear();
    }
    if (type.bases.empty()) {
        type.bases = bases;
    }
    return type;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_byName.find(name);
    return found != m_byName.end() ? found->second : nullptr;
}

const TypeInfo& TypeRegistry::Get(std::string_view name) const {
    if (const TypeInfo* type = Find(name)) {
        return *type;
    }
    throw std::invalid_argument(fmt::format("unknown class '{}'", name));
}

void TypeRegistry::Describe(std::string_view scope, std::string_view line) {
    const std::lock_guard lock(m_mutex);
    m_scopeLines.insert_or_assign(std::string(scope), std::string(line));
}

std::string TypeRegistry::Description(std::string_view scope) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_scopeLines.find(scope);
    return found != m_scopeLines.end() ? found->second : std::string();
}

const TypeInfo& TypeRegistry::Of(const Object& object) const {
    const std::lock_guard lock(m_mutex);
    const TypeInfo*& nearest = m_nearest[&typeid(object)];
    if (nearest) {
        return *nearest;
    }
    const auto exact = m_byCppType.find(typeid(object));
    if (exact != m_byCppType.end() && exact->second->kind != TypeInfo::Kind::Unregistered) {
        return *(nearest = exact->second);
    }
    for (const TypeInfo* type : m_registered) {
        if (type->IsInstance(const_cast<Object*>(&object)) && (!nearest || Depth(*type) >= Depth(*nearest))) {
            nearest = type;
        }
    }
    return *nearest;
}

TypeRegistry& Types() {
    static TypeRegistry& registry = []() -> TypeRegistry& {
        TypeRegistry& types = BareRegistry();
        types.Class<Object>("Base.Object").Doc("The root of every object that scripts can hold.");
        types.Class<Callable>("Base.Callback").Doc("A function that C++ hands to a script; call it like any function.");
        types.Class<BoundEvent>("Base.Event")
            .Doc("An event of an object: Add and Remove a function, or Clear them all.")
            .Method("Add", &BoundEvent::Add)
            .Method("Remove", &BoundEvent::Remove)
            .Method("Clear", &BoundEvent::Clear);
        return types;
    }();
    return registry;
}

}  // namespace Base
