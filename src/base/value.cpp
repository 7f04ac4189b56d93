/*
 * Builds, reads, compares and hashes a variant that holds nil, a number, text, a small struct, an
 * object, an entity id, a type, or a shared list or map. The As methods convert or throw through
 * ThrowMismatch, while the Get methods give nothing on a mismatch. Objects are reached through
 * GetObject, which looks an entity up by its id on each call, so a value does not keep an entity
 * alive. Equality and hashing must change together, because equal values have to hash alike. The
 * call helpers at the end gather what Invoke hands to a Results object.
 */
#include "base/value.h"

#include <fmt/format.h>

#include <cstring>

#include "base/type_registry.h"

namespace Base {
namespace {

const void* IdentityOf(Object* object) noexcept {
    const auto* reference = Cast<Reference>(object);
    return reference ? reference->Identity() : object;
}

// Covers only the first `type->size` bytes, so the unused rest of the buffer plays no part in
// comparing or hashing. The type must be set, and the view lasts no longer than `small`.
std::string_view BytesOf(const SmallValue& small) noexcept {
    return {reinterpret_cast<const char*>(small.bytes), small.type->size};
}

}  // namespace

Value::Value(std::string text) noexcept : m_data(std::move(text)) {}
Value::Value(std::string_view text) : m_data(std::in_place_type<std::string>, text) {}
Value::Value(List items) : m_data(std::make_shared<const List>(std::move(items))) {}
Value::Value(Map entries) : m_data(std::make_shared<const Map>(std::move(entries))) {}

Value::Value(const char* text) {
    // A null pointer leaves the variant at its first alternative, which is nil; constructing a
    // string from null would be undefined.
    if (text) {
        m_data.emplace<std::string>(text);
    }
}

// Out of line, so that the variant's machinery is compiled once.
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    // The copy is finished before this value changes, so a copy that throws leaves the old content
    // in place, and assigning a value to itself works.
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // Through a temporary: `other` may be an item of the list that this value lets go of.
    auto taken = std::move(other.m_data);
    m_data = std::move(taken);
    return *this;
}

Value Value::Of(const Object* object) {
    // Entities are tested first, so that they are stored by id and not by shared pointer. The cast
    // gives null for a null object, which then falls through to nil.
    if (const auto* entity = dynamic_cast<const Entity*>(object)) {
        return Of(entity->Id());
    }
    Value value;
    if (object) {
        // Joins the ownership that already exists. A second, separate shared pointer would delete
        // the object twice, so an object without an owner is refused.
        auto shared = const_cast<Object*>(object)->weak_from_this().lock();
        if (!shared) {
            throw CastError(fmt::format("this {} is not owned by a shared pointer", Types().Of(*object).name));
        }
        value.m_data = std::move(shared);
    }
    return value;
}

Value Value::Of(EntityId entity) noexcept {
    Value value;
    if (entity != EntityId{}) {
        value.m_data = entity;
    }
    return value;
}

bool Value::AsBool() const {
    if (const auto* flag = std::get_if<bool>(&m_data)) {
        return *flag;
    }
    ThrowMismatch("a boolean", *this);
}

std::optional<std::int64_t> Value::GetInteger() const noexcept {
    if (const auto* integer = std::get_if<std::int64_t>(&m_data)) {
        return *integer;
    }
    const auto* number = std::get_if<double>(&m_data);
    // The upper bound is exclusive because 2^63 is a double but does not fit the integer. NaN and
    // the infinities fail the range test, so the cast is defined whenever it is reached. 3.0 gives
    // 3, while 3.5 gives nothing.
    if (number && *number >= -0x1p63 && *number < 0x1p63 && *number == std::trunc(*number)) {
        return static_cast<std::int64_t>(*number);
    }
    return std::nullopt;
}

std::int64_t Value::AsInteger() const {
    if (const auto integer = GetInteger()) {
        return *integer;
    }
    ThrowMismatch("an integer", *this);
}

double Value::AsFloat() const {
    if (const auto* number = std::get_if<double>(&m_data)) {
        return *number;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&m_data)) {
        return static_cast<double>(*integer);
    }
    ThrowMismatch("a number", *this);
}

// The reference points into this value and ends when the value is assigned to or destroyed.
const std::string& Value::AsText() const {
    if (const auto* text = std::get_if<std::string>(&m_data)) {
        return *text;
    }
    ThrowMismatch("text", *this);
}

const TypeInfo& Value::AsType() const {
    if (const auto* type = std::get_if<const TypeInfo*>(&m_data)) {
        return **type;
    }
    if (const auto* name = std::get_if<std::string>(&m_data)) {
        return Types().Get(*name);
    }
    ThrowMismatch("a type", *this);
}

std::shared_ptr<const Value::List> Value::AsList() const {
    if (const auto* items = std::get_if<std::shared_ptr<const List>>(&m_data)) {
        return *items;
    }
    if (const auto* table = Cast<Table>(GetObject())) {
        // A table is copied into a new list at this moment, whereas a real list is handed out by
        // sharing the pointer.
        return std::make_shared<const List>(table->Items());
    }
    ThrowMismatch("a list", *this);
}

std::shared_ptr<const Value::Map> Value::AsMap() const {
    if (const auto* entries = std::get_if<std::shared_ptr<const Map>>(&m_data)) {
        return *entries;
    }
    if (const auto* table = Cast<Table>(GetObject())) {
        return std::make_shared<const Map>(table->Entries());
    }
    ThrowMismatch("a map", *this);
}

Object* Value::GetObject() const noexcept {
    if (const auto* id = std::get_if<EntityId>(&m_data)) {
        return Entity::Find(*id);
    }
    const auto* shared = std::get_if<std::shared_ptr<Object>>(&m_data);
    return shared ? shared->get() : nullptr;
}

const TypeInfo* Value::GetType() const {
    if (const SmallValue* small = GetSmall()) {
        return small->type;
    }
    const Object* object = GetObject();
    // A value that holds a type gives null here: this is the type of the content, not the content
    // itself.
    return object ? &Types().Of(*object) : nullptr;
}

std::string Value::TypeName() const {
    // Functions and tables are named before GetType is asked, so that messages show these words
    // and not the name of a registered class.
    if (Cast<Callable>(GetObject())) {
        return "a function";
    }
    if (Cast<Table>(GetObject())) {
        return "a table";
    }
    if (const TypeInfo* type = GetType()) {
        return type->name;
    }
    // Indexed by the variant's alternative, so the order must follow both m_data and Kind. The
    // blanks belong to small values and shared objects, which GetType has answered above. An
    // entity only gets this far when its lookup found nothing, hence "a destroyed object" at index
    // 7.
    constexpr const char* kNames[] = {"nil", "a boolean",          "an integer", "a number", "text", "",
                                      "",    "a destroyed object", "a type",     "a list",   "a map"};
    return kNames[m_data.index()];
}

std::string Value::ToString() const {
    switch (GetKind()) {
        case Kind::Bool:
            return AsBool() ? "true" : "false";
        case Kind::Integer:
            return fmt::to_string(AsInteger());
        case Kind::Float:
            return fmt::to_string(AsFloat());
        case Kind::Text:
            return AsText();
        case Kind::Type:
            return AsType().name;
        default:
            // Nil, lists and maps have no type and end up as their TypeName.
            const TypeInfo* type = GetType();
            const MethodInfo* method = type ? type->FindMethod("ToString") : nullptr;
            return method ? method->Call(*this, {}).ToString() : TypeName();
    }
}

bool Value::operator==(const Value& other) const {
    if (GetKind() != other.GetKind()) {
        const auto integer = GetInteger();
        // Integer 3 equals float 3.0 this way. The first test matters: without it, a text and nil
        // would both give an empty optional and count as equal.
        return integer && integer == other.GetInteger();
    }
    return std::visit(
        [&]<class T>(const T& mine) {
            const T& theirs = std::get<T>(other.m_data);
            if constexpr (std::is_same_v<T, SmallValue>) {
                return mine.type == theirs.type && BytesOf(mine) == BytesOf(theirs);
            } else if constexpr (std::is_same_v<T, std::shared_ptr<Object>>) {
                return IdentityOf(mine.get()) == IdentityOf(theirs.get());
            } else if constexpr (requires { mine->begin(); }) {
                // Compares item by item through this same operator, so a list of 1 and 2 equals
                // one of 1.0 and 2.0. Maps are vectors of pairs, so the order of their entries
                // counts.
                return *mine == *theirs;
            } else {
                return mine == theirs;
            }
        },
        m_data);
}

std::size_t Value::Hash() const noexcept {
    // Comes first so that 3 and 3.0, which compare equal, share a hash.
    if (const auto integer = GetInteger()) {
        return std::hash<std::int64_t>()(*integer);
    }
    return std::visit(
        []<class T>(const T& content) -> std::size_t {
            if constexpr (std::is_same_v<T, SmallValue>) {
                return std::hash<std::string_view>()(BytesOf(content));
            } else if constexpr (std::is_same_v<T, std::shared_ptr<Object>>) {
                return std::hash<const void*>()(IdentityOf(content.get()));
            } else if constexpr (std::is_same_v<T, EntityId>) {
                return content.slot;
            } else if constexpr (requires { content->begin(); }) {
                // Equal lists have equal sizes, which is all that a hash needs. Lists of the same
                // length therefore collide, and equality tells them apart.
                return content->size();
            } else {
                return std::hash<T>()(content);
            }
        },
        m_data);
}

void ThrowMismatch(std::string_view expected, const Value& actual) {
    throw CastError(fmt::format("expected {}, got {}", expected, actual.TypeName()));
}

Value Callable::CallWith(std::span<const Value> arguments) const {
    FirstResult first;
    Invoke(arguments, first);
    return std::move(first.value);
}

Value::List Callable::CallForAll(std::span<const Value> arguments) const {
    struct AllResults final : Results {
        void Add(Value&& result) override { values.push_back(std::move(result)); }
        Value::List values;
    } all;
    Invoke(arguments, all);
    // A member is not moved implicitly on return; without the move, the whole list would be
    // copied.
    return std::move(all.values);
}

}  // namespace Base
