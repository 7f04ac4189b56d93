#pragma once

#include <string>
#include <string_view>

#include "base/json_fwd.h"
#include "platform/nullable_text.h"

/// Reading and writing the JSON that the SDKs speak. No error quotes a value, since any of them may be a secret.
namespace Platform {

/// Null when `json` is not an object or lacks the member.
[[nodiscard]] const Base::Json* FindMember(const Base::Json& json, std::string_view key);

// Each throws `Base::FormatError` when the member is missing or of another kind.
[[nodiscard]] const Base::Json& Member(const Base::Json& json, std::string_view key);
[[nodiscard]] std::string TextMember(const Base::Json& json, std::string_view key);

/// A text as it is, and anything else as JSON: the number 0 and the text "0" read alike.
[[nodiscard]] std::string TextForm(const Base::Json& json);

[[nodiscard]] Base::Json TextToJson(const Text& text);

/// `text` with the value of every token and password, however deeply nested, replaced by "***". A text that holds none
/// comes back unchanged, and so does plain text. Of broken JSON that names one, only the length is left.
[[nodiscard]] std::string MaskSecrets(std::string_view text);

/// What the log may show of a message that should be JSON: the masked text, or just the length of a malformed one.
[[nodiscard]] std::string ForLog(std::string_view message);

}  // namespace Platform
