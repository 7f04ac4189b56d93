/*
 * Clears events, finds types and compares values by means of the field lists in the type registry.
 * `ClearEvents` goes through a type's events, picks the member that stores each one and empties
 * it. `IsSameAs` descends through two values side by side, and takes an object's fields from
 * `FindInspectorFields`. Both `GetType` functions share one set of types found so far, so an
 * earlier call can change what a later one returns.
 */
#include "core/utilities/reflection.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "base/text.h"
#include "base/type_registry.h"

using Base::FieldInfo;
using Base::TypeInfo;
using Base::Value;

namespace {

// `Same` calls itself for each level, so this bounds the stack and also ends a comparison of two
// different cycles.
constexpr int kMaxDepth = 200;

const FieldInfo& StorageOf(const FieldInfo& event, std::string_view fieldName) {
    // Looks at the declaring class's own fields, not at those of its bases. Without a match the
    // event is its own storage.
    for (const FieldInfo& field : event.owner->fields) {
        if (Base::EqualsIgnoringCase(field.name, fieldName)) {
            return field;
        }
    }
    return event;
}

void Empty(const FieldInfo& storage, Value owner) {
    // An instance field can be reached only in an object of the class that declares it. This is
    // what leaves instance events alone when there is no owner.
    if (!storage.isStatic && !storage.owner->IsInstance(owner.GetObject())) {
        return;
    }
    if (storage.isEvent) {
        // An event is cleared in place, while any other storage is set to nil, which needs a
        // setter and a type that can be nil.
        Base::FromValue<Base::BoundEvent>(storage.Get(owner)).Clear();
    } else if (storage.setter && storage.shape->nullable) {
        storage.Set(owner, {});
    }
}

std::unordered_set<const TypeInfo*>& TypesFoundBefore() {
    static std::unordered_set<const TypeInfo*> types;
    return types;
}

bool IsAbsent(const Value& value) {
    return value.IsNil() || value.IsDestroyed();
}

bool HasEntries(const Value& value) {
    return value.GetKind() == Value::Kind::Map || Base::Cast<Base::Table>(value.GetObject());
}

bool IsEmpty(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Text:
            return value.AsText().empty();
        case Value::Kind::List:
            return value.AsList()->empty();
        default:
            // `HasEntries` comes first, so that `AsMap` is asked only of a map or a table. Numbers
            // end up here too and are not empty: 0 is not the same as nil.
            return HasEntries(value) && value.AsMap()->empty();
    }
}

/// A script's table lists its entries in no particular order, so they are paired by key.
template <class Comparison>
bool SameByKey(const Value::Map& one, const Value::Map& another, Comparison same) {
    // Keys are matched by the hash and equality of `Value`, not by `Same`. As the sizes agree and
    // each key of `one` is found, `another` can have no key left over.
    const std::unordered_map<Value, Value> theirs(another.begin(), another.end());
    return one.size() == another.size() && std::ranges::all_of(one, [&](const auto& mine) {
               const auto found = theirs.find(mine.first);
               return found != theirs.end() && same(mine.second, found->second);
           });
}

/// A small value without fields, such as a matrix, is nothing but its bytes.
bool IsOpaque(const TypeInfo& type) {
    return type.kind == TypeInfo::Kind::Small && std::ranges::none_of(type.fields, &FieldInfo::isStored);
}

bool Same(const Value& one, const Value& another, int depth) {
    if (IsAbsent(one) || IsAbsent(another)) {
        // The order of the arguments matters: "" against nil is the same, nil against "" is not.
        return IsAbsent(another) && (IsAbsent(one) || IsEmpty(one));
    }
    if (one.GetKind() != another.GetKind() || one.GetType() != another.GetType() ||
        HasEntries(one) != HasEntries(another)) {
        return false;
    }
    // Comes before the depth check, so a part that both sides share is settled at once, even if it
    // leads back to itself.
    if (one == another) {
        return true;
    }
    if (depth == kMaxDepth) {
        throw std::invalid_argument("the objects are nested too deeply to compare");
    }

    // Keeps the two sides in their order, so the one-sided rule for nil holds at every level.
    const auto same = [depth](const Value& mine, const Value& theirs) { return Same(mine, theirs, depth + 1); };
    if (one.GetKind() == Value::Kind::List) {
        return std::ranges::equal(*one.AsList(), *another.AsList(), same);
    }
    // Must come before the next test, which a table passes as well but which compares entries by
    // position.
    if (Base::Cast<Base::Table>(one.GetObject())) {
        return SameByKey(*one.AsMap(), *another.AsMap(), same);
    }
    if (HasEntries(one)) {
        return std::ranges::equal(*one.AsMap(), *another.AsMap(), [&](const auto& mine, const auto& theirs) {
            return same(mine.first, theirs.first) && same(mine.second, theirs.second);
        });
    }
    // Numbers, texts and functions have no fields, and were found unequal above.
    if (!one.GetType() || IsOpaque(*one.GetType()) || Base::Cast<Base::Reference>(one.GetObject())) {
        return false;
    }
    // Both values have the same type here, so one list of fields serves for both. Two objects of a
    // class without such fields are the same.
    return std::ranges::all_of(ObjectExtensiton::FindInspectorFields(*one.GetType()),
                               [&](const FieldInfo* field) { return same(field->Get(one), field->Get(another)); });
}

}  // namespace

void Ilvo::CommonUtils::ClearEvents(const Value& ctrl, std::string_view eventName, std::string_view fieldName) {
    if (const TypeInfo* type = ctrl.GetType()) {
        ClearEvents(*type, eventName, fieldName, ctrl);
    }
}

void Ilvo::CommonUtils::ClearEvents(const TypeInfo& type, std::string_view eventName, std::string_view fieldName,
                                    const Value& owner) {
    for (const FieldInfo* field : type.AllFields()) {
        if (field->isEvent && (eventName == kAllEvents || eventName == field->name)) {
            Empty(StorageOf(*field, fieldName), owner);
        }
    }
}

// Passes on the type's own module, so the lookup succeeds and the type is remembered.
const TypeInfo* TypeCollection::GetType(std::string_view name) {
    const TypeInfo* type = Base::Types().Find(name);
    return type ? GetType(type->module, name) : nullptr;
}

const TypeInfo* TypeCollection::GetType(std::string_view assembly, std::string_view name) {
    const TypeInfo* type = Base::Types().Find(name);
    if (type && type->module == assembly) {
        TypesFoundBefore().insert(type);
    }
    // A type found earlier is returned even if `assembly` is wrong this time. Null is not put into
    // the set, so an unknown name gives null.
    return TypesFoundBefore().contains(type) ? type : nullptr;
}

std::vector<const FieldInfo*> ObjectExtensiton::FindInspectorFields(const TypeInfo& type) {
    std::vector<const FieldInfo*> fields = type.AllFields();
    std::erase_if(fields, [](const FieldInfo* field) {
        return !field->isStored || field->marks.contains(kNotSerialized) || field->marks.contains(kHidden);
    });
    return fields;
}

bool ObjectExtensiton::IsSameAs(const Value& one, const Value& another) {
    return Same(one, another, 0);
}
