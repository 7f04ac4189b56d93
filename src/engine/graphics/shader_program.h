#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/graphics/gpu_name.h"
#include "engine/graphics/shader_source.h"

namespace Engine {

/// Where a draw looks for values, the strongest first. Any may be null.
using PropertyChain = std::span<const PropertySet* const>;

/// One pass of a shader with one set of keywords, compiled and linked. The device must be open.
class ShaderProgram {
public:
    /// Throws a `Base::FormatError` with the compiler's message.
    ShaderProgram(const ShaderSource& source, int pass, std::span<const std::string> keywords);

    /// Makes it the program in use, with its render state and all its uniforms set. What `values` lack is zero.
    void Use(PropertyChain values) const;

private:
    struct Uniform {
        PropertyId id;
        int location;
        unsigned type;
        int count;
        /// What it gets when nobody has a value; for a sampler, the colour that it sees.
        Vector4 fallback;
    };

    /// A storage block, which gets the global buffer of its name, or else the random-write target at its binding.
    struct StorageBlock {
        std::string name;
        unsigned binding;
    };

    void ListUniforms(const ShaderSource& source);
    void ListStorageBlocks();
    void BindStorageBlocks() const;

    GpuName m_program{GpuName::Kind::Program};
    RenderState m_state;
    std::vector<Uniform> m_uniforms;
    std::vector<StorageBlock> m_blocks;
};

}  // namespace Engine
