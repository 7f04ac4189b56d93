/*
 * Turns one pass of a shader source into a linked GL program and sets up everything a draw with it
 * needs. The constructor compiles the pass's code twice, once per stage, links it, and then asks
 * GL which uniforms and storage blocks survived. Use walks those lists on each draw: it applies
 * the render state, binds the buffers, and gives every listed uniform the strongest value in the
 * property chain or its fallback. GL state outlasts a draw, so each step also overwrites what an
 * earlier draw may have left. The two Require functions turn GL's status flags into exceptions.
 */
#include "engine/graphics/shader_program.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "base/text.h"
#include "engine/graphics/built_in_shaders.h"
#include "engine/graphics/compute.h"
#include "engine/graphics/gl_build.h"
#include "engine/graphics/texture_3d.h"

namespace Engine {
namespace {

// Compiling

template <class Query, class Reader>
void ThrowUnless(GLenum status, GLuint object, Query query, Reader readLog) {
    // Stages and programs are checked alike but through different GL functions, so these are
    // passed in. GL cuts a message that is longer than the buffer and still ends it with a zero.
    GLint passed = GL_FALSE;
    query(object, status, &passed);
    if (!passed) {
        char log[4096] = "";
        readLog(object, sizeof log, nullptr, log);
        throw Base::FormatError(std::string(Base::Trim(log)));
    }
}

// Both stages get the same code and tell themselves apart by VERTEX or FRAGMENT. The version must
// come first in GLSL, and the line directive restarts the count, so that the compiler's messages
// number the lines of the pass's own code and not those of the prelude.
void AttachStage(GLuint program, GLenum kind, const std::string& defines, const std::string& code) {
    const std::string text =
        fmt::format("#version 310 es\n#define {}\n{}{}\n#line 1\n{}", kind == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT",
                    defines, ShaderPrelude(), code);
    const char* start = text.c_str();
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &start, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    // It lasts as long as it is attached.
    glDeleteShader(stage);
    // Checked last: if this throws, the stage is already marked for deletion and goes when the
    // program does.
    RequireCompiled(stage);
}

// Uniforms

const PropertyValue* Find(PropertyChain values, PropertyId id) {
    // The first set that has the value wins, whatever its type; null sets are passed over.
    for (const PropertySet* set : values) {
        if (const PropertyValue* value = set ? set->Find(id) : nullptr) {
            return value;
        }
    }
    return nullptr;
}

// The result points into the value or the fallback and owns nothing, so both must outlive its use.
// A null value, or one that holds no numbers, such as a texture, ends at the fallback.
std::span<const float> FloatsOf(const PropertyValue* value, const Vector4& fallback) {
    if (const auto* matrix = std::get_if<Matrix4>(value)) {
        return {glm::value_ptr(*matrix), 16};
    }
    if (const auto* list = std::get_if<std::vector<float>>(value)) {
        return *list;
    }
    const auto* vector = std::get_if<Vector4>(value);
    return {glm::value_ptr(vector ? *vector : fallback), 4};
}

// Casting NaN or a float beyond the range of int is undefined, hence the zero and the clamp.
// Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
int ToInteger(float number) {
    constexpr float kLimit = 1 << 30;
    return std::isnan(number) ? 0 : static_cast<int>(Clamp(number, -kLimit, kLimit));
}

// Serves booleans too, for which GL takes any integer but zero as true; 0.5 is cut to 0 first and
// so counts as false.
void SendIntegers(GLint location, GLsizei count, const float* floats) {
    std::vector<GLint> integers(count);
    std::transform(floats, floats + count, integers.begin(), ToInteger);
    glUniform1iv(location, count, integers.data());
}

// How many floats one element of a uniform type takes, and the GL call that sends them.
struct NumericType {
    GLenum type;
    std::size_t floats;
    void (*send)(GLint location, GLsizei count, const float* floats);
};

constexpr NumericType kNumericTypes[] = {
    {GL_FLOAT_VEC4, 4, [](GLint at, GLsizei count, const float* data) { glUniform4fv(at, count, data); }},
    {GL_FLOAT_MAT4, 16, [](GLint at, GLsizei count, const float* data) { glUniformMatrix4fv(at, count, false, data); }},
    {GL_FLOAT, 1, [](GLint at, GLsizei count, const float* data) { glUniform1fv(at, count, data); }},
    {GL_FLOAT_VEC2, 2, [](GLint at, GLsizei count, const float* data) { glUniform2fv(at, count, data); }},
    {GL_FLOAT_VEC3, 3, [](GLint at, GLsizei count, const float* data) { glUniform3fv(at, count, data); }},
    {GL_INT, 1, &SendIntegers},
    {GL_BOOL, 1, &SendIntegers},
};

// The count is the array's length, or 1. A vec4 array of 3 needs 12 floats, so a list of 5 is
// followed by 7 zeros; surplus floats are ignored, so a plain float takes the x of a vector. Types
// that the table lacks are left alone.
void SendNumbers(GLint location, GLenum type, int count, std::span<const float> floats) {
    const auto numeric = std::ranges::find(kNumericTypes, type, &NumericType::type);
    if (numeric == std::end(kNumericTypes)) {
        return;
    }
    // Padded, or the rest would keep the values of an earlier draw.
    std::vector<float> padded;
    if (floats.size() < numeric->floats * count) {
        padded.resize(numeric->floats * count);
        std::ranges::copy(floats, padded.begin());
        floats = padded;
    }
    numeric->send(location, count, floats.data());
}

/// A null texture is no value, so it hides neither a weaker set's nor a global one.
Texture& TextureFor(PropertyChain values, PropertyId id, Vector4 blank) {
    for (const PropertySet* set : values) {
        if (Texture* texture = set ? set->GetTexture(id).Get() : nullptr) {
            return *texture;
        }
    }
    return *Texture::Plain(ToColor(blank));
}

// Sampler types not named here take no texture unit; they go to SendNumbers, which skips them.
bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_INT_SAMPLER_2D || type == GL_UNSIGNED_INT_SAMPLER_2D ||
           type == GL_SAMPLER_3D;
}

/// A texture of the other shape leaves the sampler black, not showing what an earlier draw left bound.
void BindSampler(GLenum type, Texture& texture) {
    // Binding acts on the active texture unit, which the caller must have selected.
    const bool volume = dynamic_cast<Texture3D*>(&texture) != nullptr;
    if (volume == (type == GL_SAMPLER_3D)) {
        texture.Bind();
    } else {
        glBindTexture(type == GL_SAMPLER_3D ? GL_TEXTURE_3D : GL_TEXTURE_2D, 0);
    }
}

// Render state

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

/// A number that a property got wrong picks the nearest entry.
template <std::size_t N>
GLenum Pick(const GLenum (&table)[N], int number) {
    // In a table of nine, -3 picks entry 0 and 99 picks entry 8.
    return table[std::clamp<int>(number, 0, N - 1)];
}

void Apply(const RenderState& state, PropertyChain values) {
    // Each is in the order of its enumeration.
    constexpr GLenum kComparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                       GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    constexpr GLenum kActions[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
    constexpr GLenum kFactors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
    // A property drives the state only if the chain holds a vector for it, and then by its x;
    // otherwise the number from the shader's text counts.
    const auto read = [&](const StateValue& value) {
        const Vector4* driven = value.property ? std::get_if<Vector4>(Find(values, *value.property)) : nullptr;
        return driven ? ToInteger(driven->x) : value.number;
    };

    const auto cull = static_cast<CullMode>(read(state.cull));
    SetEnabled(GL_CULL_FACE, cull != CullMode::Off);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);

    // Stays on even for a pass that ignores depth, because GL writes no depth while the test is
    // off. Entry 0 of the comparisons, GL_ALWAYS, does the ignoring.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(Pick(kComparisons, read(state.depthTest)));
    glDepthMask(read(state.depthWrite) != 0);

    // Alpha adds up as coverage, so that a texture drawn with blending can itself be blended.
    const GLenum source = Pick(kFactors, read(state.blendSource));
    const GLenum destination = Pick(kFactors, read(state.blendDestination));
    // One and zero simply replace the destination, which needs no blending.
    SetEnabled(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    // Drawing alpha 0.5 over alpha 0.5 with the usual factors gives 0.5 x 1 + 0.5 x 0.5 = 0.75.
    // With the source's alpha as its own factor it would be 0.5, and the target would turn more
    // transparent.
    glBlendFuncSeparate(source, destination, source == GL_SRC_ALPHA ? GL_ONE : source, destination);
    const int mask = read(state.colorMask);
    // Red is 8, green 4, blue 2 and alpha 1, so 14 writes colour and keeps the alpha.
    glColorMask((mask & 8) != 0, (mask & 4) != 0, (mask & 2) != 0, (mask & 1) != 0);

    const int stencilTest = read(state.stencilTest);
    SetEnabled(GL_STENCIL_TEST, static_cast<Comparison>(stencilTest) != Comparison::Off);
    glStencilFunc(Pick(kComparisons, stencilTest), read(state.stencilValue), read(state.stencilReadMask));
    // The action runs only where both the stencil and the depth test pass; a failure of either
    // keeps the stored value.
    glStencilOp(GL_KEEP, GL_KEEP, Pick(kActions, read(state.stencilAction)));
    // This mask stays set after the draw and limits glClear as well, as do the depth and colour
    // masks above.
    glStencilMask(read(state.stencilWriteMask));
}

}  // namespace

void RequireCompiled(unsigned stage) {
    ThrowUnless(GL_COMPILE_STATUS, stage, glGetShaderiv, glGetShaderInfoLog);
}

void RequireLinked(unsigned program) {
    ThrowUnless(GL_LINK_STATUS, program, glGetProgramiv, glGetProgramInfoLog);
}

// The checked lookup throws for a pass out of range before any GL call, so the plain indexing
// below is in range. Uniforms and blocks can be listed only once the program is linked.
ShaderProgram::ShaderProgram(const ShaderSource& source, int pass, std::span<const std::string> keywords)
    : m_state(source.passes.at(pass).state) {
    std::string defines;
    for (const std::string& keyword : keywords) {
        defines += fmt::format("#define {}\n", keyword);
    }
    const GLuint program = m_program.Make();
    AttachStage(program, GL_VERTEX_SHADER, defines, source.passes[pass].code);
    AttachStage(program, GL_FRAGMENT_SHADER, defines, source.passes[pass].code);
    glLinkProgram(program);
    RequireLinked(program);
    ListUniforms(source);
    ListStorageBlocks();
}

void ShaderProgram::ListUniforms(const ShaderSource& source) {
    GLint total = 0;
    glGetProgramiv(m_program.Get(), GL_ACTIVE_UNIFORMS, &total);
    for (GLint index = 0; index < total; ++index) {
        char declared[256] = "";
        GLint count = 0;
        GLenum type = 0;
        glGetActiveUniform(m_program.Get(), index, sizeof declared, nullptr, &count, &type, declared);
        std::string_view name = declared;
        // GL reports an array as "_Weights[0]", while properties are set under "_Weights". The
        // location is still asked for by the reported name.
        if (name.ends_with("[0]")) {
            name.remove_suffix(3);
        }
        const Vector4 fallback = name.ends_with(kTilingSuffix) ? kNoTiling : source.blankColors.GetVector(name);
        // What the compiler found unused is not reported, so it costs nothing per draw. A member
        // of a uniform block has location -1, which GL ignores when it is set.
        m_uniforms.push_back({name, glGetUniformLocation(m_program.Get(), declared), type, count, fallback});
    }
}

void ShaderProgram::ListStorageBlocks() {
    GLint total = 0;
    glGetProgramInterfaceiv(m_program.Get(), GL_SHADER_STORAGE_BLOCK, GL_ACTIVE_RESOURCES, &total);
    for (GLint index = 0; index < total; ++index) {
        char name[256] = "";
        glGetProgramResourceName(m_program.Get(), GL_SHADER_STORAGE_BLOCK, index, sizeof name, nullptr, name);
        // The binding is the one that the linked program holds, so the shader's text decides it.
        const GLenum property = GL_BUFFER_BINDING;
        GLint binding = 0;
        glGetProgramResourceiv(m_program.Get(), GL_SHADER_STORAGE_BLOCK, index, 1, &property, 1, nullptr, &binding);
        m_blocks.push_back({name, static_cast<unsigned>(binding)});
    }
}

// Buffers are looked up anew for each draw, so one that was replaced or released since the last
// draw is noticed.
void ShaderProgram::BindStorageBlocks() const {
    for (const StorageBlock& block : m_blocks) {
        Handle<ComputeBuffer> buffer = ComputeBuffer::Global(block.name);
        if (!buffer) {
            buffer = ComputeBuffer::RandomWriteTarget(static_cast<int>(block.binding));
        }
        // A buffer that is gone leaves the block unbound, and the draw goes on: it reads zeros.
        if (buffer && buffer->IsAllocated()) {
            buffer->BindAt(block.binding);
        } else {
            glBindBufferBase(GL_SHADER_STORAGE_BUFFER, block.binding, 0);
        }
    }
}

// The program must be made current first, because the glUniform calls act on whichever is in use.
// Null entries in the chain are allowed.
void ShaderProgram::Use(PropertyChain values) const {
    glUseProgram(m_program.Get());
    Apply(m_state, values);
    BindStorageBlocks();
    // Samplers take units 0, 1, 2 and so on in the order of the list, starting over with each use.
    int unit = 0;
    for (const Uniform& uniform : m_uniforms) {
        if (IsSampler(uniform.type)) {
            glActiveTexture(GL_TEXTURE0 + unit);
            BindSampler(uniform.type, TextureFor(values, uniform.id, uniform.fallback));
            // A sampler uniform holds the number of a unit, not the name of a texture.
            glUniform1i(uniform.location, unit++);
        } else {
            SendNumbers(uniform.location, uniform.type, uniform.count,
                        FloatsOf(Find(values, uniform.id), uniform.fallback));
        }
    }
}

}  // namespace Engine
