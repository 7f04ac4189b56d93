/*
 * Loads the mini-game configuration from a built-in JSON resource into a typed record.
 * `LoadConfig` parses the text, `KnownMembers` cuts it down to the fields registered for
 * `ConfigData`, and the result is kept beside the raw text until shutdown.
 */
#include "platform/services/mini_game_config.h"

#include "base/json.h"
#include "base/json_value.h"
#include "base/log.h"
#include "engine/assets/built_in.h"
#include "engine/loop/application.h"

namespace Calvenport::Engine::Plugins::WebGL {
namespace {

constexpr const char* kResource = "minigameconfig";

// A restart reads the configuration of its own content.
const bool kForgottenAtShutdown = (
    ::Engine::Application::OnShutDown() +=
    [] {
        MiniGameConfigManager::configData.reset();
        MiniGameConfigManager::configJsonString.reset();
    },
    true);

/// The members of `json` that `record` has fields for, at every depth. A null counts as left out.
Base::Value KnownMembers(const Base::Json& json, const Base::TypeInfo& record) {
    if (!json.is_object()) {
        throw Base::FormatError(fmt::format("{}: expected an object for {}", kResource, record.SimpleName()));
    }
    Base::Value::Map known;
    for (const Base::FieldInfo& field : record.fields) {
        // A null is skipped like an absent key, so `"packageType": null` leaves "wasmsplit" in
        // place.
        if (const Base::Json* member = json.get_object().if_contains(field.name); member && !member->is_null()) {
            // A record is filtered by its own field list in turn; other values are converted
            // whole.
            const bool nested = field.shape->kind == Base::Shape::Kind::Struct;
            known.emplace_back(field.name,
                               nested ? KnownMembers(*member, field.shape->type()) : Base::JsonToValue(*member));
        }
    }
    return Base::Value(std::move(known));
}

}  // namespace

void MiniGameConfigManager::LoadConfig() {
    const Text text = ::Engine::BuiltIn::Read(kResource);
    if (!text) {
        return Base::LogError("Failed to load config.json from Resources.");
    }
    // Parsing and conversion both finish before anything is assigned, so a throw leaves the
    // previous record and text as a matching pair.
    configData =
        Base::FromValue<ConfigData>(KnownMembers(Base::ParseJson(*text, kResource), Base::TypeOf<ConfigData>()));
    configJsonString = text;
}

Text MiniGameConfigManager::GetChannelType() {
    // A loaded configuration without this key gives the field's default and does not throw.
    return Base::Require(configData, "the mini-game configuration").halcyraParam.channelType;
}

}  // namespace Calvenport::Engine::Plugins::WebGL
