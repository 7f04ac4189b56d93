#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/properties.h"

namespace Engine {

/// Lower queues are drawn first: front to back up to `kLastOpaqueQueue`, back to front above it.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kLastOpaqueQueue = 2500;
inline constexpr int kTransparentQueue = 3000;

// The numbers are what a material stores where a property drives the render state.
enum class Comparison { Off, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilAction { Keep, Zero, Replace, Increment, Decrement, Invert };
enum class CullMode { Off, Front, Back };
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

/// One number of a pass's render state: fixed, or read from a property at each draw.
struct StateValue {
    StateValue(auto fixed) requires(!std::is_class_v<decltype(fixed)>) : number(static_cast<int>(fixed)) {}
    explicit StateValue(PropertyId source) : property(source) {}

    int number = 0;
    std::optional<PropertyId> property;
};

struct RenderState {
    StateValue cull = CullMode::Back;
    StateValue depthTest = Comparison::LessEqual;
    StateValue depthWrite = true;
    StateValue blendSource = BlendFactor::One;
    StateValue blendDestination = BlendFactor::Zero;
    /// Red is 8, green 4, blue 2 and alpha 1.
    StateValue colorMask = 15;
    StateValue stencilValue = 0;
    StateValue stencilTest = Comparison::Off;
    StateValue stencilAction = StencilAction::Keep;
    StateValue stencilReadMask = 255;
    StateValue stencilWriteMask = 255;
};

/// A shader file, taken apart. The format is in docs/graphics.md.
struct ShaderSource {
    struct Pass {
        RenderState state;
        /// The GLSL of both stages, every line where it was in the file.
        std::string code;
    };

    /// Throws a `Base::FormatError` that gives the line.
    [[nodiscard]] static ShaderSource Parse(std::string_view text);

    std::string name;
    int queue = kOpaqueQueue;
    /// The declared properties.
    PropertySet defaults;
    /// What a declared texture property samples as while it has no texture.
    PropertySet blankColors;
    std::vector<std::string> keywords;
    std::vector<Pass> passes;
};

}  // namespace Engine
