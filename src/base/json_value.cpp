#include "base/json_value.h"

#include <algorithm>

#include "base/json.h"
#include "base/type_info.h"

namespace Base {
namespace {

Json ToJson(const Value& value, int depth);

Json ListToJson(const Value::List& items, int depth) {
    JsonArray array;
    for (const Value& item : items) {
        array.push_back(ToJson(item, depth + 1));
    }
    return array;
}

Json MapToJson(const Value::Map& entries, int depth) {
    JsonObject object;
    for (const auto& [key, content] : entries) {
        object[key.ToString()] = ToJson(content, depth + 1);
    }
    return object;
}

Json FieldsToJson(const Value& value, int depth) {
    if (const auto* table = Cast<Table>(value.GetObject())) {
        const Value::List items = table->Items();
        const Value::Map entries = table->Entries();
        return !items.empty() && items.size() == entries.size() ? ListToJson(items, depth) : MapToJson(entries, depth);
    }
    if (!value.GetType() || Cast<Reference>(value.GetObject())) {
        ThrowMismatch("something that JSON can hold", value);
    }
    Value::Map entries;
    for (const FieldInfo* field : value.GetType()->AllFields()) {
        if (field->isStored) {
            entries.emplace_back(field->name, field->Get(value));
        }
    }
    return MapToJson(entries, depth);
}

Json ToJson(const Value& value, int depth) {
    if (depth > kMaxJsonDepth) {
        throw CastError("the value is nested too deeply");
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
            return ListToJson(*value.AsList(), depth);
        case Value::Kind::Map:
            return MapToJson(*value.AsMap(), depth);
        case Value::Kind::Small:
        case Value::Kind::Object:
            return FieldsToJson(value, depth);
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
            return json.to_number<double>();
    }
}

Json ValueToJson(const Value& value) {
    return ToJson(value, 0);
}

Value ParseDocument(std::string_view text, std::string_view source) {
    return JsonToValue(ParseJson(text, source, JsonSyntax::HandWritten));
}

Value Member(const Value& map, std::string_view key) {
    const auto entries = map.AsMap();
    for (const auto& [name, content] : *entries) {
        if (name.GetKind() == Value::Kind::Text && name.AsText() == key) {
            return content;
        }
    }
    return {};
}

void CheckKeys(const Value& map, std::initializer_list<std::string_view> known) {
    const auto entries = map.AsMap();
    for (const auto& [key, content] : *entries) {
        if (std::ranges::find(known, key.ToString()) == known.end()) {
            throw CastError(fmt::format("'{}' is not one of {}", key.ToString(), Join(known, ", ")));
        }
    }
}

}  // namespace Base
