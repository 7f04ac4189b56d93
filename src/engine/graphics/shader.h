#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "engine/graphics/shader_source.h"

namespace Engine {

class ShaderProgram;

/// The names of the built-in shaders.
namespace Shaders {
inline constexpr std::string_view kLit = "Torvik/Lit";
inline constexpr std::string_view kUnlit = "Torvik/Unlit";
/// Texture x vertex colour x "_Color", blended, two-sided.
inline constexpr std::string_view kSprite = "Torvik/Sprite";
/// The same, with the stencil and the colour mask driven by properties.
inline constexpr std::string_view kUi = "Torvik/UI";
inline constexpr std::string_view kCopy = "Hidden/BlitCopy";
inline constexpr std::string_view kError = "Hidden/Error";
}  // namespace Shaders

/// Numbered passes of GLSL with their render state. A pass is compiled when it is first drawn with a set of keywords;
/// if that fails, the shader's name and the compiler's message are logged once, and it draws in magenta.
class Shader final : public EngineObject {
public:
    /// Throws `Base::FormatError` for a malformed directive.
    explicit Shader(std::string_view text);
    ~Shader() override;

    /// The newest living shader of that name, else the built-in one, else null.
    [[nodiscard]] static Handle<Shader> Find(std::string_view name);

    [[nodiscard]] const ShaderSource& Source() const noexcept { return m_source; }
    [[nodiscard]] int PassCount() const noexcept { return static_cast<int>(m_source.passes.size()); }
    /// Whether every pass compiles. Without a device nothing speaks against it.
    [[nodiscard]] bool IsSupported();

    /// For those keywords and the global ones; null if it does not compile. The device must be open.
    [[nodiscard]] const ShaderProgram* Program(int pass, const KeywordSet& keywords);

private:
    ShaderSource m_source;
    /// By pass and by a bit for each of the source's keywords.
    std::map<std::pair<int, std::uint64_t>, std::unique_ptr<ShaderProgram>> m_programs;
    unsigned m_device = 0;
};

}  // namespace Engine
