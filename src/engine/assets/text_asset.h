#pragma once

#include <string>
#include <string_view>

#include "base/files.h"
#include "engine/scene/engine_object.h"

namespace Engine {

/// A file as it is: a script, a table, any bytes.
class TextAsset final : public EngineObject {
public:
    explicit TextAsset(std::string bytes) : m_bytes(std::move(bytes)) {}

    [[nodiscard]] const std::string& Bytes() const noexcept { return m_bytes; }
    /// Without a byte-order mark.
    [[nodiscard]] std::string Text() const { return std::string(Base::StripBom(m_bytes)); }

private:
    std::string m_bytes;
};

}  // namespace Engine
