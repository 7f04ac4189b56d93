#include "base/type_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/container/small_vector.hpp>

namespace Base {
namespace {

using Kind = Value::Kind;

enum Fits { kNot = 0, kLoosely = 1, kConverted = 2, kWidened = 3, kExactly = 4 };

bool IsTable(const Value& value) {
    return Cast<Table>(value.GetObject()) != nullptr;
}

int FitInteger(const Shape& shape, const Value& value) {
    const auto integer = value.GetInteger();
    if (!integer) {
        return kNot;
    }
    return (shape.width == 8) == std::in_range<std::int32_t>(*integer) ? kWidened : kExactly;
}

int FitStruct(const TypeInfo& type, const Value& value) {
    if (value.GetSmall() && value.GetSmall()->type == &type) {
        return kExactly;
    }
    if (value.GetKind() == Kind::List || value.GetKind() == Kind::Map || IsTable(value)) {
        return kLoosely;
    }
    SmallValue scratch;
    return type.convert && type.size && type.convert(value, scratch.bytes) ? kLoosely : kNot;
}

int FitObject(const TypeInfo& type, const Value& value) {
    if (!type.IsInstance(value.GetObject())) {
        return kNot;
    }
    return value.GetType() == &type ? kExactly : kWidened;
}

std::size_t RequiredArguments(const Overload& overload) {
    std::size_t count = overload.parameters.size() - overload.defaults.size();
    while (count > 0 && overload.parameters[count - 1]->omittable) {
        --count;
    }
    return count;
}

bool TakesCount(const Overload& overload, std::size_t count) {
    return count >= RequiredArguments(overload) && (overload.variadic || count <= overload.parameters.size());
}

const Value* DefaultFor(const Overload& overload, std::size_t index) {
    const std::size_t first = overload.parameters.size() - overload.defaults.size();
    return index >= first ? &overload.defaults[index - first] : nullptr;
}

[[noreturn]] void ThrowBadArgument(const Overload& overload, std::size_t index, const Value& argument) {
    throw CastError(fmt::format("argument {}: expected {}, got {}", index + 1, overload.parameters[index]->Describe(),
                                argument.TypeName()));
}

/// A list of shared objects refuses nil among them, as a parameter for one of them does.
void CheckItems(const Shape& shape, std::size_t index, const Value& argument) {
    if (shape.element->kind != Shape::Kind::Object || shape.element->nullable || shape.Fit(argument) == kNot ||
        argument.IsNil()) {
        return;
    }
    if (const auto items = argument.AsList(); std::ranges::any_of(*items, &Value::IsNil)) {
        throw CastError(fmt::format("argument {}: expected a list of {}, got one with nil in it", index + 1,
                                    shape.element->Describe()));
    }
}

/// There is an argument for every parameter.
void InvokeComplete(const Overload& overload, void* self, std::span<const Value> arguments, Results& results) {
    const std::size_t count = overload.parameters.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Shape& shape = *overload.parameters[i];
        const Value& argument = arguments[i];
        if (shape.kind == Shape::Kind::Object && (argument.IsNil() ? !shape.nullable : !argument.GetObject())) {
            ThrowBadArgument(overload, i, argument);
        }
        if (shape.kind == Shape::Kind::List) {
            CheckItems(shape, i, argument);
        }
    }
    try {
        overload.thunk(overload.function.get(), self, arguments, results);
    } catch (const CastError&) {
        // Finding the culprit only now keeps the thunks small and the good case quick.
        for (std::size_t i = 0; i < count; ++i) {
            if (overload.parameters[i]->Fit(arguments[i]) == kNot) {
                ThrowBadArgument(overload, i, arguments[i]);
            }
        }
        throw;
    }
}

template <class Members>
const MethodInfo* FindIn(const TypeInfo& type, Members TypeInfo::*members, std::string_view name) {
    if (const auto found = (type.*members).find(name); found != (type.*members).end()) {
        return &found->second;
    }
    for (const TypeInfo* base : type.bases) {
        if (const MethodInfo* method = FindIn(*base, members, name)) {
            return method;
        }
    }
    return nullptr;
}

}  // namespace

int Shape::Fit(const Value& value) const {
    using Given = Value::Kind;
    const Given given = value.GetKind();
    if (given == Given::Nil && kind != Kind::Any) {
        return nullable ? kConverted : kNot;
    }
    switch (kind) {
        case Kind::Any:
            return kLoosely;
        case Kind::Bool:
            return given == Given::Bool ? kExactly : kNot;
        case Kind::Integer:
            return FitInteger(*this, value);
        case Kind::Float:
            return given == Given::Float ? kExactly : given == Given::Integer ? kConverted : kNot;
        case Kind::Text:
            return given == Given::Text ? kExactly : kNot;
        case Kind::Enum:
            return value.GetInteger() ? kWidened : given == Given::Text ? kLoosely : kNot;
        case Kind::Struct:
            return FitStruct(type(), value);
        case Kind::Object:
            return FitObject(type(), value);
        case Kind::Type:
            return given == Given::Type ? kExactly : given == Given::Text ? kLoosely : kNot;
        case Kind::List:
            return given == Given::List ? kExactly : IsTable(value) ? kConverted : kNot;
        case Kind::Map:
            return given == Given::Map ? kExactly : IsTable(value) ? kConverted : kNot;
        case Kind::Function:
            return Cast<Callable>(value.GetObject()) ? kExactly : kNot;
    }
    return kNot;
}

std::string Shape::Describe() const {
    constexpr const char* kNames[] = {"a value", "a boolean", "an integer", "a number", "text",  "",
                                      "",        "",          "a type",     "a list",   "a map", "a function"};
    return type ? type().name : kNames[static_cast<int>(kind)];
}

void Overload::Invoke(void* self, std::span<const Value> arguments, Results& results) const {
    if (arguments.size() == parameters.size() && defaults.empty()) {
        return InvokeComplete(*this, self, arguments, results);
    }
    if (!TakesCount(*this, arguments.size())) {
        const std::size_t least = RequiredArguments(*this);
        const std::string most = variadic                    ? " or more"
                                 : least < parameters.size() ? fmt::format(" to {}", parameters.size())
                                                             : "";
        throw CastError(fmt::format("expected {}{} argument(s), got {}", least, most, arguments.size()));
    }
    boost::container::small_vector<Value, 8> complete(arguments.begin(), arguments.end());
    complete.resize(std::max(complete.size(), parameters.size()));
    for (std::size_t i = parameters.size() - defaults.size(); i < parameters.size(); ++i) {
        if (i >= arguments.size() || (complete[i].IsNil() && !parameters[i]->nullable)) {
            complete[i] = *DefaultFor(*this, i);
        }
    }
    InvokeComplete(*this, self, {complete.data(), complete.size()}, results);
}

int Overload::Fit(std::span<const Value> arguments) const {
    if (!TakesCount(*this, arguments.size())) {
        return kNot;
    }
    int total = 1;
    for (std::size_t i = 0; i < std::min(arguments.size(), parameters.size()); ++i) {
        const int fit = arguments[i].IsNil() && DefaultFor(*this, i) ? kLoosely : parameters[i]->Fit(arguments[i]);
        if (fit == kNot) {
            return kNot;
        }
        total += fit;
    }
    return total;
}

void FirstResult::Add(Value&& result) {
    if (!std::exchange(seen, true)) {
        value = std::move(result);
    }
}

void MethodInfo::Invoke(void* self, std::span<const Value> arguments, Results& results) const {
    if (overloads.size() == 1) {
        return overloads.front()->Invoke(self, arguments, results);
    }
    const Overload* best = nullptr;
    int bestFit = kNot;
    for (const Overload* overload : overloads) {
        if (const int fit = overload->Fit(arguments); fit > bestFit) {
            best = overload;
            bestFit = fit;
        }
    }
    if (!best) {
        std::vector<std::string> given;
        std::ranges::transform(arguments, std::back_inserter(given), &Value::TypeName);
        throw CastError(fmt::format("no overload takes ({})", fmt::join(given, ", ")));
    }
    best->Invoke(self, arguments, results);
}

Value MethodInfo::Call(Value self, std::span<const Value> arguments) const {
    FirstResult first;
    Invoke(isStatic ? nullptr : owner->AddressIn(self), arguments, first);
    return std::move(first.value);
}

Value FieldInfo::Get(Value self) const {
    return GetAt(isStatic ? nullptr : owner->AddressIn(self));
}

void FieldInfo::Set(Value& self, const Value& value) const {
    SetAt(isStatic ? nullptr : owner->AddressIn(self), value);
}

Value FieldInfo::GetAt(void* self) const {
    FirstResult first;
    getter.thunk(getter.function.get(), self, {}, first);
    return std::move(first.value);
}

void FieldInfo::SetAt(void* self, const Value& value) const {
    if (!setter) {
        throw std::invalid_argument(fmt::format("{}.{} is read-only", owner->name, name));
    }
    FirstResult ignored;
    try {
        if (value.IsDestroyed()) {
            ThrowMismatch(shape->Describe(), value);
        }
        setter.thunk(setter.function.get(), self, {&value, 1}, ignored);
    } catch (const CastError& failure) {
        throw CastError(fmt::format("{}.{}: {}", owner->name, name, failure.what()));
    }
}

BoundEvent::BoundEvent(Value owner, void* event, Editor editor)
    : m_owner(std::move(owner)), m_event(event), m_editor(editor) {}

void BoundEvent::Apply(Edit edit, const Value& handler) const {
    if (m_owner.IsDestroyed()) {
        throw NullError("the event's owner has been destroyed");
    }
    if (edit == Edit::Add && handler.IsNil()) {
        ThrowMismatch("a function", handler);
    }
    m_editor(m_event, edit, handler);
}

std::string_view TypeInfo::SimpleName() const noexcept {
    return std::string_view(name).substr(name.find_last_of(".:") + 1);
}

bool TypeInfo::IsA(const TypeInfo& other) const noexcept {
    return this == &other || std::ranges::any_of(bases, [&](const TypeInfo* base) { return base->IsA(other); });
}

const MethodInfo* TypeInfo::FindMethod(std::string_view member) const {
    return FindIn(*this, &TypeInfo::methods, member);
}

const MethodInfo* TypeInfo::FindStatic(std::string_view member) const {
    return FindIn(*this, &TypeInfo::statics, member);
}

const FieldInfo* TypeInfo::FindField(std::string_view member) const {
    if (const auto found = std::ranges::find(fields, member, &FieldInfo::name); found != fields.end()) {
        return &*found;
    }
    for (const TypeInfo* base : bases) {
        if (const FieldInfo* field = base->FindField(member)) {
            return field;
        }
    }
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> all;
    for (const TypeInfo* base : bases) {
        std::ranges::copy(base->AllFields(), std::back_inserter(all));
    }
    for (const FieldInfo& field : fields) {
        all.push_back(&field);
    }
    return all;
}

Value TypeInfo::Create() const {
    if (!create) {
        throw std::invalid_argument(name + " cannot be created by name");
    }
    return create();
}

void* TypeInfo::AddressIn(Value& self) const {
    if (SmallValue* small = self.GetSmall(); small && small->type == this) {
        return small->bytes;
    }
    if (void* address = cast ? cast(self.GetObject()) : nullptr) {
        return address;
    }
    ThrowMismatch(name, self);
}

void SetFields(Value& self, const Value::Map& entries) {
    const TypeInfo& type = Require(self.GetType(), "the object");
    for (const auto& [key, value] : entries) {
        const FieldInfo* field = type.FindField(key.AsText());
        if (!field || field->isStatic) {
            throw CastError(fmt::format("{} has no field '{}'", type.name, key.AsText()));
        }
        field->Set(self, value);
    }
}

}  // namespace Base
