/*
 * Reads members of the SDKs' JSON and hides secrets before a text is logged. `MaskSecrets` and
 * `Mask` call each other, so JSON packed into strings is masked at any depth.
 */
#include "platform/sdk_json.h"

#include "base/json.h"

namespace Platform {
namespace {

using Base::Json;

// An empty result means malformed text; the valid JSON `null` gives a filled one.
std::optional<Json> TryParse(std::string_view text) {
    try {
        return Base::ParseJson(text);
    } catch (const Base::FormatError&) {
        return std::nullopt;
    }
}

// Matches parts of words in any case, so "accessToken" counts as well.
bool NamesSecret(std::string_view key) {
    const std::string lower = Base::ToLower(key);
    return Base::Contains(lower, "token") || Base::Contains(lower, "password");
}

std::string LengthOnly(std::string_view text) {
    return fmt::format("<{} bytes, not JSON>", text.size());
}

/// Tells whether it changed anything.
bool Mask(Json& json) {
    bool changed = false;
    if (auto* object = json.if_object()) {
        for (auto& member : *object) {
            const bool secret = NamesSecret(member.key());
            if (secret) {
                member.value() = "***";
            }
            // A secret's value is already replaced and needs no descent. Every other member is
            // visited even after a change was found.
            changed |= secret || Mask(member.value());
        }
    } else if (auto* array = json.if_array()) {
        for (Json& item : *array) {
            changed |= Mask(item);
        }
    } else if (auto* text = json.if_string(); text && NamesSecret(*text)) {
        // SDKs like to send their payload as JSON inside a string.
        const std::string masked = MaskSecrets(*text);
        // A string that merely mentions a token comes back equal and does not count as a change.
        changed = *text != masked;
        *text = masked;
    }
    return changed;
}

}  // namespace

const Json* FindMember(const Json& json, std::string_view key) {
    return json.is_object() ? json.get_object().if_contains(key) : nullptr;
}

const Json& Member(const Json& json, std::string_view key) {
    const Json* member = FindMember(json, key);
    if (!member) {
        throw Base::FormatError(fmt::format("the JSON has no member \"{}\"", key));
    }
    return *member;
}

std::string TextMember(const Json& json, std::string_view key) {
    const Json& member = Member(json, key);
    if (!member.is_string()) {
        throw Base::FormatError(fmt::format("the JSON member \"{}\" is not a text", key));
    }
    return TextForm(member);
}

std::string TextForm(const Json& json) {
    return json.is_string() ? std::string(json.get_string()) : Base::WriteAsciiJson(json);
}

Json TextToJson(const Text& text) {
    // Null becomes JSON `null`, while an empty text becomes `""`.
    return text ? Json(std::string_view(*text)) : Json();
}

std::string MaskSecrets(std::string_view text) {
    std::optional<Json> json = TryParse(text);
    // The brace tells broken JSON from plain text: `{"token":"a` turns into `<11 bytes, not
    // JSON>`, while `token expired` passes through.
    if (!json && Base::Contains(text, "{") && NamesSecret(text)) {
        return LengthOnly(text);
    }
    // Rewritten only when something was masked, so other texts keep their spacing.
    return json && Mask(*json) ? Base::WriteJson(*json) : std::string(text);
}

std::string ForLog(std::string_view message) {
    // Stricter than `MaskSecrets`: plain text is reduced to its length too, `hello` to `<5 bytes,
    // not JSON>`.
    return TryParse(message) ? MaskSecrets(message) : LengthOnly(message);
}

}  // namespace Platform
