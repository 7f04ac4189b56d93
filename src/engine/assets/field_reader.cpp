/*
 * Turns the values of a parsed file into the fields of an object. ReadFields looks each key up
 * among the fields of the target's class, and Resolved walks the value alongside the field's
 * declared shape, so that a text is taken for a reference only where an object is expected. An
 * inner object written in place leads back into ReadFields, which makes the two recursive.
 */
#include "engine/assets/field_reader.h"

#include <fmt/format.h>

#include "base/json_value.h"
#include "base/type_registry.h"

namespace Engine {
namespace {

using Base::Shape;
using Base::TypeInfo;
using Base::Value;

constexpr std::string_view kClassKey = "class";

Value Resolved(const Value& value, const Shape& shape, const ReferenceResolver& resolve);

/// An object is a reference, unless it is a shared one written out in place.
Value ResolvedObject(const Value& value, const TypeInfo& type, const ReferenceResolver& resolve) {
    if (value.GetKind() == Value::Kind::Text) {
        return Base::ToValue(resolve(value.AsText(), type));
    }
    if (value.GetKind() != Value::Kind::Map) {
        return value;
    }
    // "class" is optional here: without it the object is of the field's declared class, with it of
    // a derived one.
    const TypeInfo& chosen = Base::Member(value, kClassKey).IsNil() ? type : ClassOf(value, type);
    // Engine objects can only be referred to, never written out inside another's field.
    if (chosen.IsA(Base::TypeOf<EngineObject>())) {
        Base::ThrowMismatch("a reference to " + type.name, value);
    }
    const Value object = chosen.Create();
    ReadFields(object, value, resolve);
    return object;
}

/// What the entry `key` of a list, map or struct takes, if that is known.
const Shape* ShapeOfEntry(const Shape& shape, const Value& key) {
    if (shape.kind != Shape::Kind::Struct) {
        return shape.element;
    }
    // A struct may be written as a list or as a map. Only stored fields count as positions: with a
    // stored x, an unstored n and a stored y, entry 1 of a list is y. A name matches either kind.
    std::int64_t position = 0;
    for (const Base::FieldInfo& field : shape.type().fields) {
        if ((field.isStored && position++ == key.GetInteger()) || key == Value(field.name)) {
            return field.shape;
        }
    }
    return nullptr;
}

Value Resolved(const Value& value, const Shape& shape, const ReferenceResolver& resolve) {
    const auto resolveEntry = [&](const Value& key, Value& content) {
        // An entry without a known shape stays as it is, texts included.
        if (const Shape* inner = ShapeOfEntry(shape, key)) {
            content = Resolved(content, *inner, resolve);
        }
    };
    if (shape.kind == Shape::Kind::Object) {
        return ResolvedObject(value, shape.type(), resolve);
    }
    if (value.GetKind() == Value::Kind::List) {
        // The entries are replaced in a copy, so the parsed document keeps its references as
        // texts.
        Value::List items = *value.AsList();
        for (std::size_t i = 0; i < items.size(); ++i) {
            resolveEntry(i, items[i]);
        }
        return Value(std::move(items));
    }
    if (value.GetKind() == Value::Kind::Map) {
        Value::Map entries = *value.AsMap();
        for (auto& [key, content] : entries) {
            resolveEntry(key, content);
        }
        return Value(std::move(entries));
    }
    return value;
}

}  // namespace

const TypeInfo& ClassOf(const Value& map, const TypeInfo& base) {
    const Value name = Base::Member(map, kClassKey);
    if (name.IsNil()) {
        throw Base::CastError("\"class\" is missing");
    }
    const TypeInfo* type = Base::Types().Find(name.AsText());
    if (!type) {
        throw Base::CastError(fmt::format("there is no class '{}'", name.AsText()));
    }
    if (!type->IsA(base)) {
        throw Base::CastError(fmt::format("{} does not derive from {}", type->name, base.name));
    }
    return *type;
}

void ReadFields(Value target, const Value& fields, const ReferenceResolver& resolve) {
    const TypeInfo& type = Base::Require(target.GetType(), "The object");
    const auto entries = fields.AsMap();
    for (const auto& [key, content] : *entries) {
        if (key.AsText() == kClassKey) {
            continue;
        }
        const Base::FieldInfo* field = type.FindField(key.AsText());
        if (!field || field->isStatic) {
            throw Base::CastError(fmt::format("{} has no field '{}'", type.name, key.AsText()));
        }
        // Fields are set one by one, so those before a failing entry keep their new values when
        // this throws.
        field->Set(target, Resolved(content, *field->shape, resolve));
    }
}

}  // namespace Engine
