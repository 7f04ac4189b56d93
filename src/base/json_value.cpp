/*
 * Converts between JSON documents and `Value`s, and offers lookups for maps read from hand-written
 * files. On the way to JSON, `ToJson` picks a form by kind and calls itself through the list, map
 * and field functions. They all share one `Walk`, whose limits on depth and on items end a value
 * that contains itself or repeats its parts too often. The way back, `JsonToValue`, is a plain
 * recursion over the document.
 */
#include "base/json_value.h"

#include <algorithm>

#include "base/json.h"
#include "base/type_info.h"

namespace Base {
namespace {

/// A script's table may hold the same table twice at every level, which makes a small table stand for an enormous
/// document: the walk counts what it writes, and stops at a bound far above any real message.
constexpr std::size_t kMostJsonItems = 1 << 18;

struct Walk {
    int depth = 0;
    std::size_t items = 0;
};

Json ToJson(const Value& value, Walk& walk);

/// One level further down, for as long as it lives.
class Deeper {
public:
    explicit Deeper(Walk& walk) : m_walk(walk) {
        // The 201st level throws. No destructor runs then, so the count stays one too high, which
        // does not matter because the exception ends the whole walk.
        if (++m_walk.depth > kMaxJsonDepth) {
            throw CastError("the value is nested too deeply");
        }
    }
    // A copy would lower the depth a second time when it is destroyed.
    Deeper(const Deeper&) = delete;
    ~Deeper() { --m_walk.depth; }

private:
    Walk& m_walk;
};

Json ListToJson(const Value::List& items, Walk& walk) {
    const Deeper deeper(walk);
    JsonArray array;
    for (const Value& item : items) {
        array.push_back(ToJson(item, walk));
    }
    return array;
}

Json MapToJson(const Value::Map& entries, Walk& walk) {
    const Deeper deeper(walk);
    JsonObject object;
    for (const auto& [key, content] : entries) {
        // Keys that give the same text share one member: the later content replaces the earlier
        // one and keeps its place.
        object[key.ToString()] = ToJson(content, walk);
    }
    return object;
}

Json FieldsToJson(const Value& value, Walk& walk) {
    if (const auto* table = Cast<Table>(value.GetObject())) {
        const Value::List items = table->Items();
        const Value::Map entries = table->Entries();
        // Equal sizes mean that the table has no entries beside its items. With 3 items and 4
        // entries it is written as an object, so that no key is lost; an empty table becomes an
        // object too.
        return !items.empty() && items.size() == entries.size() ? ListToJson(items, walk) : MapToJson(entries, walk);
    }
    if (!value.GetType() || Cast<Reference>(value.GetObject())) {
        ThrowMismatch("something that JSON can hold", value);
    }
    // Collected as a map first, so that an object's fields go through the same depth check and key
    // handling as a map's entries.
    Value::Map entries;
    for (const FieldInfo* field : value.GetType()->AllFields()) {
        if (field->isStored) {
            entries.emplace_back(field->name, field->Get(value));
        }
    }
    return MapToJson(entries, walk);
}

Json ToJson(const Value& value, Walk& walk) {
    // Lists and maps count as well as what they hold: [[1, 2]] makes 4 items. The limit is
    // 262,144, and the next item throws.
    if (++walk.items > kMostJsonItems) {
        throw CastError(fmt::format("the value holds more than {} items", kMostJsonItems));
    }
    switch (value.GetKind()) {
        case Value::Kind::Nil:
            return nullptr;
        case Value::Kind::Bool:
            return value.AsBool();
        case Value::Kind::Integer:
            return value.AsInteger();
        case Value::Kind::Float:
            return value.AsFloat();
        case Value::Kind::Text:
            return boost::json::string_view(value.AsText());
        case Value::Kind::List:
            return ListToJson(*value.AsList(), walk);
        case Value::Kind::Map:
            return MapToJson(*value.AsMap(), walk);
        case Value::Kind::Small:
        case Value::Kind::Object:
            return FieldsToJson(value, walk);
        default:
            ThrowMismatch("something that JSON can hold", value);
    }
}

}  // namespace

Value JsonToValue(const Json& json) {
    switch (json.kind()) {
        case boost::json::kind::null:
            return {};
        case boost::json::kind::bool_:
            return json.get_bool();
        case boost::json::kind::int64:
            return json.get_int64();
        case boost::json::kind::string:
            return std::string_view(json.get_string());
        case boost::json::kind::array: {
            Value::List items;
            std::ranges::transform(json.get_array(), std::back_inserter(items), JsonToValue);
            return Value(std::move(items));
        }
        case boost::json::kind::object: {
            Value::Map entries;
            for (const auto& member : json.get_object()) {
                entries.emplace_back(std::string_view(member.key()), JsonToValue(member.value()));
            }
            return Value(std::move(entries));
        }
        default:
            // Floats, and integers too large for a signed 64-bit one: 9223372036854775808 arrives
            // as a float, and such numbers may lose their last digits.
            return json.to_number<double>();
    }
}

Json ValueToJson(const Value& value) {
    Walk walk;
    return ToJson(value, walk);
}

Value ParseDocument(std::string_view text, std::string_view source) {
    return JsonToValue(ParseJson(text, source, JsonSyntax::HandWritten));
}

Value Member(const Value& map, std::string_view key) {
    const auto entries = map.AsMap();
    for (const auto& [name, content] : *entries) {
        // Keys that are not text are passed over, and the first match wins. The result does not
        // tell an entry that holds nil from a missing one.
        if (name.GetKind() == Value::Kind::Text && name.AsText() == key) {
            return content;
        }
    }
    return {};
}

void CheckKeys(const Value& map, std::initializer_list<std::string_view> known) {
    const auto entries = map.AsMap();
    for (const auto& [key, content] : *entries) {
        // Compares the text form of a key of whatever kind, while `Member` finds text keys only.
        if (std::ranges::find(known, key.ToString()) == known.end()) {
            throw CastError(fmt::format("'{}' is not one of {}", key.ToString(), Join(known, ", ")));
        }
    }
}

}  // namespace Base
