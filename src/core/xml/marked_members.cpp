// The part of `CXmlHelper` that copies an object's marked members to and from attributes.
#include <algorithm>
#include <array>
#include <utility>

#include "base/text.h"
#include "base/type_registry.h"
#include "core/logging/c_logger.h"
#include "core/xml/xml_helper.h"

using Base::FieldInfo;
using Base::Shape;
using Base::TypeInfo;
using Base::Value;
using Framework::XmlElement;

namespace {

/// Besides numbers, texts and enumerations, these go to `GetAttribute`. It has no reader of its own for the last two.
constexpr std::array<std::string_view, 6> kLegalTypeNames{"FP",      "FPVector2", "FPVector3",
                                                          "CSColor", "FPVector4", "BlackboardExpandedFp"};

// Null for a member whose shape names no registered type, so callers have to check.
const TypeInfo* TypeOfMember(const FieldInfo& member) {
    return member.shape->type ? &member.shape->type() : nullptr;
}

void CollectMarked(const TypeInfo& type, std::vector<const FieldInfo*>& members) {
    for (const FieldInfo& member : type.fields) {
        const TypeInfo* content = TypeOfMember(member);
        // A member that is itself an XML element is left out, as the functions here deal with
        // attributes alone.
        const bool isElement = content && content->IsA(Base::TypeOf<Framework::IXmlElement>());
        if (member.marks.contains(DataSerializeAttribute) && !isElement) {
            members.push_back(&member);
        }
    }
    // The bases come after the class's own members, which gives the order that `MarkedMembers`
    // promises within each half.
    for (const TypeInfo* base : type.bases) {
        CollectMarked(*base, members);
    }
}

/// Fields before properties, and of each a class's own before those that it inherits.
std::vector<const FieldInfo*> MarkedMembers(const TypeInfo& type) {
    std::vector<const FieldInfo*> members;
    CollectMarked(type, members);
    // Has to be the stable form: a plain partition could mix inherited members with the class's
    // own. The order is also that in which setters run and attributes are written.
    std::ranges::stable_partition(members, &FieldInfo::isStored);
    return members;
}

// Both methods are needed, even where only one of them is about to be called.
bool IsCustomSerializer(const TypeInfo* type) {
    return type && type->FindMethod("Serialize") && type->FindMethod("Deserialize");
}

/// A small value is changed in place.
Value CallOn(Value& self, std::string_view name, const Value& argument) {
    // The result of the lookup is not checked, so `IsCustomSerializer` must have accepted the type
    // before.
    const Base::MethodInfo& method = *self.GetType()->FindMethod(name);
    Base::FirstResult result;
    // The method may come from a base class, so it gets the address of that class's part of the
    // value.
    method.Invoke(method.owner->AddressIn(self), {&argument, 1}, result);
    return std::move(result.value);
}

// Compares addresses, as each converter has one shape object of its own. Narrower unsigned types
// need no special care, since their values fit a signed 64-bit integer.
bool IsUnsigned64(const FieldInfo& member) {
    return member.shape == &Base::Converter<std::uint64_t>::kShape ||
           member.shape == &Base::Converter<std::optional<std::uint64_t>>::kShape;
}

/// The member's setter checks the range. It takes what is too large for an integer value as digits.
Value ReadInteger(const XmlElement& e, const FieldInfo& member) {
    if (!IsUnsigned64(member)) {
        return CXmlHelper::GetAttributeI64(e, member.name);
    }
    const std::uint64_t number = CXmlHelper::GetAttributeU64(e, member.name);
    // 9223372036854775807 still goes as a number, while 9223372036854775808 goes as text.
    return std::in_range<std::int64_t>(number) ? Value(number) : Value(Base::FormatNumber(number));
}

/// Nothing when the member's type is not one that is read from an attribute directly.
std::optional<Value> ReadDirectly(const XmlElement& e, const FieldInfo& member) {
    const TypeInfo* type = TypeOfMember(member);
    switch (member.shape->kind) {
        case Shape::Kind::Bool:
            return CXmlHelper::GetAttributeBool(e, member.name);
        case Shape::Kind::Integer:
            return ReadInteger(e, member);
        case Shape::Kind::Float:
            return member.shape->width == sizeof(float) ? CXmlHelper::GetAttributeF32(e, member.name)
                                                        : CXmlHelper::GetAttributeF64(e, member.name);
        case Shape::Kind::Text:
            return CXmlHelper::GetAttributeStr(e, member.name);
        case Shape::Kind::Enum:
            // An attribute that yields no integer sets the enumeration to 0.
            return CXmlHelper::GetAttributeEnum(e, member.name, *type).GetInteger().value_or(0);
        default:
            // Compares the name without its namespace. Returning nothing here is no error yet:
            // `ReadMember` then tries the type's own `Deserialize`.
            if (!type || std::ranges::count(kLegalTypeNames, type->SimpleName()) == 0) {
                return std::nullopt;
            }
            Value value = CXmlHelper::GetAttribute(e, member.name, *type);
            // A struct made from no fields is its zero.
            return value.IsNil() && member.shape->kind == Shape::Kind::Struct ? Value(Value::Map()) : value;
    }
}

void ReadMember(const XmlElement& e, const FieldInfo& member, void* address) {
    const TypeInfo* type = TypeOfMember(member);
    // The direct way goes first, so a `CSColor` is read by `GetAttribute` although it has a
    // `Deserialize` too.
    if (const std::optional<Value> value = ReadDirectly(e, member)) {
        member.SetAt(address, *value);
    } else if (IsCustomSerializer(type)) {
        // `Deserialize` needs an object to fill, so a member that is nil stays nil whatever the
        // attribute says.
        if (Value current = member.GetAt(address); !current.IsNil()) {
            CallOn(current, "Deserialize", e.GetAttribute(member.name));
            // Written back because the call changed what `current` holds, which need not be the
            // member itself.
            member.SetAt(address, current);
        }
    } else if (member.isStored) {
        const std::string name = type ? std::string(type->SimpleName()) : member.shape->Describe();
        // Logged and not thrown, so that the members after this one are still read.
        Framework::Log::CLogger::LogError("Unsupported type: " + name);
    } else {
        Framework::Log::CLogger::LogError("Unsupported type.");
    }
}

/// The member's name, else the names of the flags that make up the number, else the number.
std::string EnumText(const TypeInfo& type, std::int64_t number) {
    std::vector<std::string_view> names;
    std::int64_t covered = 0;
    for (const auto& [name, member] : type.enumerators) {
        // An exact match wins even after some flags have been collected, and the first name listed
        // wins among equal numbers.
        if (member == number) {
            return name;
        }
        // Takes a flag whose bits are all in the number and which adds a bit not covered yet, so a
        // flag of 0 is passed over. With A = 1 and B = 2, the number 3 gives "A, B".
        if (type.kind == TypeInfo::Kind::Flags && (member & ~number) == 0 && (member & ~covered) != 0) {
            names.push_back(name);
            covered |= member;
        }
    }
    // If bits are left over, the plain number is written: 9 with the flags 1 and 2 gives "9". So
    // does 0 when no enumerator has that value.
    return covered == number && !names.empty() ? Base::Join(names, ", ") : Base::FormatNumber(number);
}

// An empty result tells `Serialize` to write no attribute.
std::string MemberText(const FieldInfo& member, void* address) {
    Value value = member.GetAt(address);
    if (value.IsNil()) {
        return "";
    }
    // Comes before the tests by kind, so a type with its own serializer decides on its text.
    if (IsCustomSerializer(TypeOfMember(member))) {
        const Value text = CallOn(value, "Serialize", "");
        return text.IsNil() ? "" : text.AsText();
    }
    if (member.shape->kind == Shape::Kind::Enum) {
        return EnumText(member.shape->type(), value.AsInteger());
    }
    if (IsUnsigned64(member)) {
        // Undoes the signed form in which the value hands out its bits: -1 is written as
        // 18446744073709551615.
        return Base::FormatNumber(static_cast<std::uint64_t>(value.AsInteger()));
    }
    if (member.shape->kind == Shape::Kind::Float && member.shape->width == sizeof(float)) {
        // Narrowed again so that it is formatted as a float. As a double, 0.1f is
        // 0.10000000149011612.
        return Base::FormatNumber(static_cast<float>(value.AsFloat()));
    }
    return value.ToString();
}

}  // namespace

const TypeInfo& CXmlHelper::Subject::Type() const {
    return object ? Base::Types().Of(*object) : *type;
}

void* CXmlHelper::Subject::AddressFor(const FieldInfo& member) const {
    // A member from a base class may lie in a part of the object with another address, so the
    // pointer is converted to the class that declares the member. Without an object the one
    // address serves for all members.
    return object ? member.owner->cast(object) : address;
}

void CXmlHelper::Deserialize(const Element& e, const Subject& subject) {
    for (const FieldInfo* member : MarkedMembers(subject.Type())) {
        ReadMember(e, *member, subject.AddressFor(*member));
    }
}

void CXmlHelper::Serialize(const Element& e, const Subject& subject) {
    for (const FieldInfo* member : MarkedMembers(subject.Type())) {
        // A member with empty text is skipped, and an attribute of that name that is already on
        // the element keeps its value.
        if (const std::string text = MemberText(*member, subject.AddressFor(*member)); !text.empty()) {
            e.SetAttribute(member->name, text);
        }
    }
}
