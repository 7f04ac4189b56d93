/*
 * Does the part of value conversion that depends only on a type's description at run time, so that
 * the templates in the header can share it. Structs travel as raw bytes tagged with their type or
 * as a map of fields, and come back field by field. Setting a field can convert another struct and
 * so return to `StructFromValue`, which is why a depth is counted. Whatever does not fit ends in
 * an exception rather than a default.
 */
#include "base/convert.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace Base::Detail {
namespace {

/// A script's table can contain itself, and a record can hold a list of its own kind.
class NestingGuard {
public:
    NestingGuard() {
        // The check comes before the increment because a constructor that throws gets no
        // destructor call, so the count stays balanced. 64 levels may be open at once and the next
        // one throws.
        if (Depth() == 64) {
            throw CastError("the value is nested too deeply");
        }
        ++Depth();
    }
    ~NestingGuard() { --Depth(); }

private:
    static int& Depth() {
        // One count per thread, so conversions on different threads do not use up each other's
        // levels.
        thread_local int depth = 0;
        return depth;
    }
};

/// The field that a key names, or that it counts to from 1 among the stored ones.
const FieldInfo& FieldFor(const TypeInfo& type, const Value& key) {
    std::int64_t position = 0;
    for (const FieldInfo& field : type.fields) {
        // Only stored fields advance the position: with a stored x, an unstored length and a
        // stored y, key 2 gives y.
        const bool counted = field.isStored && ++position == key.GetInteger();
        if (counted || (!field.isStatic && key.GetKind() == Value::Kind::Text && key.AsText() == field.name)) {
            return field;
        }
    }
    throw CastError(fmt::format("{} has no field '{}'", type.name, key.ToString()));
}

}  // namespace

std::int64_t IntegerInRange(const Value& value, std::int64_t least, std::int64_t most) {
    // No integer value stands for the upper half of an unsigned 64-bit integer's range, so that comes as digits.
    if (value.GetKind() == Value::Kind::Text && least == 0 && most == std::numeric_limits<std::int64_t>::max()) {
        // "9223372036854775808" is one above `most`, so its bits are returned as a negative number
        // that the caller casts back to unsigned. Smaller numbers fall through to the ordinary
        // check.
        if (const auto wide = TryParse<std::uint64_t>(value.AsText()); wide && std::cmp_greater(*wide, most)) {
            return static_cast<std::int64_t>(*wide);
        }
    }
    const std::int64_t integer = value.AsInteger();
    if (integer < least || integer > most) {
        throw CastError(fmt::format("{} is outside the range {} to {}", integer, least, most));
    }
    return integer;
}

std::int64_t EnumFromValue(const TypeInfo& type, const Value& value) {
    const bool named = value.GetKind() == Value::Kind::Text;
    // A type not described as an enumeration has no members to check a number against, so it
    // passes as it is. For a described one the number must be listed: with members 1 and 2, a
    // combined 3 throws.
    if (!named && type.kind != TypeInfo::Kind::Enum) {
        return value.AsInteger();
    }
    for (const auto& [name, number] : type.enumerators) {
        if (named ? name == value.AsText() : number == value.AsInteger()) {
            return number;
        }
    }
    throw CastError(fmt::format("{} has no member '{}'", type.name, value.ToString()));
}

Value StructToValue(const TypeInfo& type, const void* address) {
    if (type.kind == TypeInfo::Kind::Record) {
        Value::Map entries;
        for (const FieldInfo& field : type.fields) {
            if (!field.isStatic) {
                entries.emplace_back(field.name, field.GetAt(const_cast<void*>(address)));
            }
        }
        return Value(std::move(entries));
    }
    if (type.size == 0) {
        throw CastError(type.name + " is not registered as a record");
    }
    SmallValue small{&type};
    std::memcpy(small.bytes, address, type.size);
    return small;
}

void StructFromValue(const TypeInfo& type, const Value& value, void* address) {
    // Only the very same type may be copied as bytes, so the descriptions are compared by address.
    if (const SmallValue* small = value.GetSmall(); small && small->type == &type) {
        std::memcpy(address, small->bytes, type.size);
        return;
    }
    if (type.convert && type.convert(value, address)) {
        return;
    }

    // Taken only after both shortcuts, since just the field-by-field way can descend further.
    const NestingGuard guard;
    const auto set = [&](const Value& key, const Value& content) {
        // A record's read-only properties come back with it, and are not an error.
        if (const FieldInfo& field = FieldFor(type, key); field.setter || type.kind != TypeInfo::Kind::Record) {
            field.SetAt(address, content);
        }
    };
    if (value.GetKind() == Value::Kind::List) {
        const auto items = value.AsList();
        for (std::size_t i = 0; i < items->size(); ++i) {
            set(i + 1, (*items)[i]);
        }
    } else if (value.GetKind() == Value::Kind::Map || Cast<Table>(value.GetObject())) {
        const auto entries = value.AsMap();
        for (const auto& [key, content] : *entries) {
            set(key, content);
        }
    } else {
        ThrowMismatch(type.name, value);
    }
}

void* ObjectFromValue(const TypeInfo& type, const Value& value) {
    // The callers cast this untyped address straight to the C++ class, so `type.cast` has to
    // return the address of that class's own part of the object.
    void* address = type.cast(value.GetObject());
    if (!address && !value.IsNil() && !value.IsDestroyed()) {
        ThrowMismatch(type.name, value);
    }
    return address;
}

std::shared_ptr<Object> OwnerFromValue(const TypeInfo& type, const Value& value) {
    if (value.GetKind() == Value::Kind::Map) {
        // A map describes a new object: it is created, filled, and then passed through here again
        // as an object value.
        Value made = type.Create();
        SetFields(made, *value.AsMap());
        return OwnerFromValue(type, made);
    }
    if (value.GetKind() == Value::Kind::Entity) {
        ThrowMismatch("a shared " + type.name, value);
    }
    // The type is checked before the owner is taken, so a wrong object throws and nil gives an
    // empty pointer.
    return ObjectFromValue(type, value) ? value.GetObject()->shared_from_this() : nullptr;
}

}  // namespace Base::Detail
