#include "resources/manifest/ab_config.h"

#include <boost/json/monotonic_resource.hpp>
#include <utility>

#include "base/files.h"
#include "base/json.h"

namespace Ilvo {
namespace {

using Base::Json;
using Base::JsonArray;
using Base::JsonObject;

template <class T>
const T& Expect(const T* content, std::string_view key, std::string_view kind) {
    if (!content) {
        throw Base::FormatError(fmt::format("\"{}\" must hold {}", key, kind));
    }
    return *content;
}

void Read(const Json& json, std::string_view key, AssetsMeta& asset);
void Read(const Json& json, std::string_view key, ABInfo& info);

void Read(const Json& json, std::string_view key, std::string& text) {
    text = std::string_view(Expect(json.if_string(), key, "text"));
}

template <std::integral Integer>
void Read(const Json& json, std::string_view key, Integer& integer) {
    const std::int64_t* wide = json.if_int64();
    const bool fits = wide && std::in_range<Integer>(*wide);
    integer = static_cast<Integer>(Expect(fits ? wide : nullptr, key, "an integer of its size"));
}

void Read(const Json& json, std::string_view key, EResourceFileState& state) {
    std::int32_t number = 0;
    Read(json, key, number);
    state = EResourceFileState{number};
    if (state < EResourceFileState::Invalid || state > EResourceFileState::External) {
        throw Base::FormatError(fmt::format("\"{}\" must hold a state from -1 to 2, not {}", key, number));
    }
}

template <class Item>
void Read(const Json& json, std::string_view key, std::vector<Item>& items) {
    const JsonArray& array = Expect(json.if_array(), key, "an array");
    items.reserve(array.size());
    for (const Json& item : array) {
        Read(item, key, items.emplace_back());
    }
}

/// An absent or null member leaves the field as it is.
template <class Field>
void ReadMember(const JsonObject& object, std::string_view key, Field& field) {
    if (const Json* member = object.if_contains(key); member && !member->is_null()) {
        Read(*member, key, field);
    }
}

void Read(const Json& json, std::string_view key, AssetsMeta& asset) {
    ReadMember(Expect(json.if_object(), key, "objects"), "assetName", asset.assetName);
}

void Read(const Json& json, std::string_view key, ABInfo& info) {
    const JsonObject& object = Expect(json.if_object(), key, "objects");
    ReadMember(object, "assetBundleName", info.assetBundleName);
    ReadMember(object, "dir", info.dir);
    ReadMember(object, "depends", info.depends);
    ReadMember(object, "assetsMetas", info.assetsMetas);
    ReadMember(object, "md5", info.md5);
    ReadMember(object, "group", info.group);
    ReadMember(object, "priority", info.priority);
    ReadMember(object, "size", info.size);
    ReadMember(object, "state", info.state);
}

JsonObject Write(const ABInfo& info) {
    JsonArray assets;
    for (const AssetsMeta& asset : info.assetsMetas) {
        assets.push_back(JsonObject{{"assetName", asset.assetName}});
    }
    JsonObject object;
    object["assetBundleName"] = info.assetBundleName;
    object["dir"] = info.dir;
    object["depends"] = JsonArray(info.depends.begin(), info.depends.end());
    object["assetsMetas"] = std::move(assets);
    object["md5"] = info.md5;
    object["group"] = info.group;
    object["priority"] = info.priority;
    object["size"] = info.size;
    object["state"] = static_cast<std::int32_t>(info.state);
    return object;
}

}  // namespace

ABConfig ABConfig::FromJson(std::string_view text) {
    // A large manifest is millions of nodes, which all go at once with the document.
    boost::json::monotonic_resource nodes;
    const Json json = Base::ParseJson(text, "manifest", Base::JsonSyntax::Strict, &nodes);
    const JsonObject& object = Expect(json.if_object(), "manifest", "an object");
    ABConfig config;
    Read(Expect(object.if_contains("bundles"), "bundles", "an array"), "bundles", config.bundles);
    ReadMember(object, "orders", config.orders);
    return config;
}

ABConfig ABConfig::CreateFromFile(const std::string& filename) {
    return FromJson(Base::ReadText(filename));
}

std::string ABConfig::ToJson() const {
    JsonArray infos;
    for (const ABInfo& info : bundles) {
        infos.push_back(Write(info));
    }
    JsonObject object;
    object["bundles"] = std::move(infos);
    object["orders"] = JsonArray(orders.begin(), orders.end());
    return Base::WriteJson(Json(std::move(object)));
}

}  // namespace Ilvo
