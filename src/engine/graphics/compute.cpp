/*
 * Keeps data in GPU storage buffers and runs compute kernels on them. A program's text is parsed
 * once into kernels and shared GLSL code, needing no device; each kernel is compiled as a program
 * of its own at its first dispatch. The setters only record numbers for the whole program and
 * textures and buffers for one kernel, and `Dispatch` sends them to GL just before the work
 * starts. Names pass through the same renaming as the code, so callers keep using the names
 * written in the source. A buffer gets its GPU storage at its first write and must have it before
 * it is read or bound.
 */
#include "engine/graphics/compute.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>

#include <cstring>
#include <regex>

#include "base/text.h"
#include "engine/graphics/device.h"
#include "engine/graphics/gl_build.h"
#include "engine/graphics/pixel_formats.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture_3d.h"
#include "engine/loop/application.h"

namespace Engine {
namespace {

using Base::FormatError;

// `what` opens the message, as in "a compute buffer needs an open graphics device". Call it before
// the first GL call of an operation, since GL calls need a current context.
void RequireDevice(std::string_view what) {
    if (!Device::IsOpen()) {
        throw std::logic_error(fmt::format("{} needs an open graphics device", what));
    }
}

/// GLSL reserves these words, which kernels written for other shading languages use as names.
constexpr std::pair<std::string_view, std::string_view> kReservedNames[] = {{"input", "input_"}, {"output", "output_"}};

// The setters must look names up as `RenameReserved` leaves them in the code: a texture set as
// "input" is stored as "input_", which is what the linked program reports. The result views either
// the constant table or the caller's own characters, so copy it before those go away.
std::string_view GlslName(std::string_view name) {
    for (const auto& [reserved, renamed] : kReservedNames) {
        if (name == reserved) {
            return renamed;
        }
    }
    return name;
}

// Replaces whole words only: "input.xy" becomes "input_.xy", while "inputSize" stays. An
// underscore counts as part of a word, so a name already renamed is not matched again.
std::string RenameReserved(std::string code) {
    for (const auto& [reserved, renamed] : kReservedNames) {
        code = std::regex_replace(code, std::regex(fmt::format("\\b{}\\b", reserved)), std::string(renamed));
    }
    return code;
}

// Together with `IsSampler` this sorts a kernel's textures into the two passes of `BindTextures`.
// A uniform whose type is in neither list is passed over by both.
bool IsImage(GLenum type) {
    return type == GL_IMAGE_2D || type == GL_INT_IMAGE_2D || type == GL_UNSIGNED_INT_IMAGE_2D;
}

bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_INT_SAMPLER_2D || type == GL_UNSIGNED_INT_SAMPLER_2D ||
           type == GL_SAMPLER_3D;
}

// How to send one GLSL type. `components` counts the numbers in one array element, and `integers`
// says which of the two senders is set; the other is null and must not be called.
struct NumberType {
    GLenum type;
    int components;
    bool integers;
    void (*sendFloats)(GLint location, GLsizei count, const float* values);
    void (*sendInts)(GLint location, GLsizei count, const GLint* values);
};

// `Bind` searches this by the type that GL reports and skips a uniform whose type has no row.
// Matrices go untransposed, because `Flattened` already yields columns. Booleans travel as ints,
// and unsigned values as the same 32 bits, so -1 arrives as 4294967295.
constexpr NumberType kNumberTypes[] = {
    {GL_FLOAT, 1, false, [](GLint at, GLsizei n, const float* v) { glUniform1fv(at, n, v); }, nullptr},
    {GL_FLOAT_VEC2, 2, false, [](GLint at, GLsizei n, const float* v) { glUniform2fv(at, n, v); }, nullptr},
    {GL_FLOAT_VEC3, 3, false, [](GLint at, GLsizei n, const float* v) { glUniform3fv(at, n, v); }, nullptr},
    {GL_FLOAT_VEC4, 4, false, [](GLint at, GLsizei n, const float* v) { glUniform4fv(at, n, v); }, nullptr},
    {GL_FLOAT_MAT3, 9, false, [](GLint at, GLsizei n, const float* v) { glUniformMatrix3fv(at, n, false, v); },
     nullptr},
    {GL_FLOAT_MAT4, 16, false, [](GLint at, GLsizei n, const float* v) { glUniformMatrix4fv(at, n, false, v); },
     nullptr},
    {GL_INT, 1, true, nullptr, [](GLint at, GLsizei n, const GLint* v) { glUniform1iv(at, n, v); }},
    {GL_INT_VEC2, 2, true, nullptr, [](GLint at, GLsizei n, const GLint* v) { glUniform2iv(at, n, v); }},
    {GL_INT_VEC3, 3, true, nullptr, [](GLint at, GLsizei n, const GLint* v) { glUniform3iv(at, n, v); }},
    {GL_INT_VEC4, 4, true, nullptr, [](GLint at, GLsizei n, const GLint* v) { glUniform4iv(at, n, v); }},
    {GL_BOOL, 1, true, nullptr, [](GLint at, GLsizei n, const GLint* v) { glUniform1iv(at, n, v); }},
    {GL_UNSIGNED_INT, 1, true, nullptr,
     [](GLint at, GLsizei n, const GLint* v) { glUniform1uiv(at, n, reinterpret_cast<const GLuint*>(v)); }},
    {GL_UNSIGNED_INT_VEC2, 2, true, nullptr,
     [](GLint at, GLsizei n, const GLint* v) { glUniform2uiv(at, n, reinterpret_cast<const GLuint*>(v)); }},
    {GL_UNSIGNED_INT_VEC4, 4, true, nullptr,
     [](GLint at, GLsizei n, const GLint* v) { glUniform4uiv(at, n, reinterpret_cast<const GLuint*>(v)); }},
};

/// Vectors or matrices, each column by column.
template <class Glm>
std::vector<float> Flattened(std::span<const Glm> values) {
    // Relies on the type being nothing but packed floats: a `Vector4` adds 4 and a `Matrix4` adds
    // 16, so two matrices give 32 floats.
    std::vector<float> floats;
    for (const Glm& value : values) {
        floats.insert(floats.end(), glm::value_ptr(value), glm::value_ptr(value) + sizeof(Glm) / sizeof(float));
    }
    return floats;
}

/// Converted to the uniform's kind and padded with zeros, or cut, to its size.
template <class To, class From>
std::vector<To> Fitted(const std::vector<From>& values, std::size_t size) {
    // The vector starts zeroed, so missing values need no further step. Five floats fitted to a
    // size of 8 end in three zeros, and a float 2.7 sent to an int uniform becomes 2.
    std::vector<To> fitted(size);
    for (std::size_t index = 0; index < std::min(size, values.size()); ++index) {
        fitted[index] = static_cast<To>(values[index]);
    }
    return fitted;
}

}  // namespace

// ComputeBuffer

ComputeBuffer::ComputeBuffer(int count, int stride) : m_count(count), m_stride(stride) {
    // Only the sizes are checked and kept here, so a buffer can be made before a device is open.
    if (count <= 0 || stride <= 0) {
        throw std::invalid_argument(fmt::format("a compute buffer of {} elements of {} bytes", count, stride));
    }
}

// Creates the storage the first time and afterwards only binds it. Either way the buffer is left
// bound to GL_SHADER_STORAGE_BUFFER, which `SetData` depends on for its upload.
void ComputeBuffer::Allocate() {
    RequireDevice("a compute buffer");
    if (!m_name) {
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, m_name.Make());
        // The count is widened before it is multiplied: 50000 elements of 50000 bytes would
        // overflow an int. The null pointer reserves the bytes without filling them, so their
        // contents are undefined until something writes them.
        glBufferData(GL_SHADER_STORAGE_BUFFER, static_cast<GLsizeiptr>(m_count) * m_stride, nullptr, GL_DYNAMIC_READ);
    } else {
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, m_name.Get());
    }
}

// Writes from the start of the buffer. Fewer bytes than it holds are fine and leave the rest
// untouched: 16 bytes into 4 elements of 16 replace the first element only. The size is checked
// first, so a refused write allocates nothing.
void ComputeBuffer::SetData(std::span<const std::byte> bytes) {
    if (bytes.size() > static_cast<std::size_t>(m_count) * m_stride) {
        throw std::length_error(fmt::format("{} bytes do not fit a compute buffer of {} elements of {} bytes",
                                            bytes.size(), m_count, m_stride));
    }
    Allocate();
    glBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

// Reads the first `bytes.size()` bytes, which may be fewer than the buffer holds. Unlike `SetData`
// it never creates storage, so a buffer without any throws, even when nothing is asked for.
void ComputeBuffer::GetData(std::span<std::byte> bytes) const {
    const std::size_t size = static_cast<std::size_t>(m_count) * m_stride;
    if (bytes.size() > size) {
        throw std::length_error(fmt::format("{} bytes are more than a compute buffer of {} holds", bytes.size(), size));
    }
    RequireDevice("a compute buffer");
    if (!m_name) {
        throw std::logic_error("a compute buffer that was released, or never written, has nothing to read");
    }
    // GL treats mapping a range of zero length as an error, so an empty read ends here.
    if (bytes.empty()) {
        return;
    }
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, m_name.Get());
    // OpenGL ES has no call that copies a buffer straight back to memory, so the range is mapped
    // and copied. Mapping waits for GPU work that still writes the buffer, which can stall the
    // caller.
    const void* mapped =
        glMapBufferRange(GL_SHADER_STORAGE_BUFFER, 0, static_cast<GLsizeiptr>(bytes.size()), GL_MAP_READ_BIT);
    if (!mapped) {
        throw std::runtime_error("the driver could not map a compute buffer for reading");
    }
    std::memcpy(bytes.data(), mapped, bytes.size());
    // The pointer is invalid from here on, and GL refuses to use a buffer in most commands while
    // it is mapped this way.
    glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
}

// Attaches the whole buffer to a numbered binding point, where a shader's storage block with that
// binding finds it. It does not allocate, so the storage must exist already, even for a buffer
// that a kernel only writes.
void ComputeBuffer::BindAt(unsigned binding) {
    if (!m_name) {
        throw std::logic_error("a compute buffer that was released, or never written, cannot be bound");
    }
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, binding, m_name.Get());
}

namespace {

// Buffers set for the whole program run, by shader name and by binding index.
// `ComputeShader::Bind` does not consult them: a kernel gets only the buffers set on it.
// `std::less<>` lets the map be searched with a string view without building a string.
struct ShaderBuffers {
    std::map<std::string, Handle<ComputeBuffer>, std::less<>> globals;
    std::map<int, Handle<ComputeBuffer>> randomWrite;
};

ShaderBuffers& TheShaderBuffers() {
    // Allocated once and never deleted, so it stays usable while other static objects are being
    // destroyed.
    static auto& buffers = *new ShaderBuffers;
    return buffers;
}

// The next run starts with no buffer bound for draws.
const bool kForgottenAtShutdown = (
    Application::OnShutDown() += [] { TheShaderBuffers() = {}; }, true);

}  // namespace

// A null buffer removes the entry, so the map gains no null handles from here; an unknown name
// with a null buffer does nothing.
void ComputeBuffer::SetGlobal(std::string_view name, Handle<ComputeBuffer> buffer) {
    auto& globals = TheShaderBuffers().globals;
    if (buffer) {
        globals.insert_or_assign(std::string(name), buffer);
    } else if (const auto found = globals.find(name); found != globals.end()) {
        globals.erase(found);
    }
}

Handle<ComputeBuffer> ComputeBuffer::Global(std::string_view name) {
    const auto& globals = TheShaderBuffers().globals;
    const auto found = globals.find(name);
    return found == globals.end() ? nullptr : found->second;
}

// The index is checked before the buffer, so clearing a target that is out of range throws too.
// With no device open to ask, indexes 0 to 7 are accepted. Null removes the target, and another
// buffer replaces it.
void ComputeBuffer::SetRandomWriteTarget(int index, Handle<ComputeBuffer> buffer) {
    GLint most = 8;
    if (Device::IsOpen()) {
        glGetIntegerv(GL_MAX_SHADER_STORAGE_BUFFER_BINDINGS, &most);
    }
    if (index < 0 || index >= most) {
        throw std::out_of_range(fmt::format("random-write target {}; the device binds 0 to {}", index, most - 1));
    }
    if (buffer) {
        TheShaderBuffers().randomWrite.insert_or_assign(index, buffer);
    } else {
        TheShaderBuffers().randomWrite.erase(index);
    }
}

Handle<ComputeBuffer> ComputeBuffer::RandomWriteTarget(int index) {
    const auto& targets = TheShaderBuffers().randomWrite;
    const auto found = targets.find(index);
    return found == targets.end() ? nullptr : found->second;
}

void ComputeBuffer::ClearRandomWriteTargets() {
    TheShaderBuffers().randomWrite.clear();
}

// ComputeShader

ComputeShader::ComputeShader(std::string_view text) {
    std::string code;
    int line = 0;
    for (const std::string& row : Base::SplitLines(text)) {
        ++line;
        // A trailing comment is cut off only to recognise the directive; the row is passed on
        // whole if it turns out to be ordinary code.
        const auto words = Base::Split(row.substr(0, row.find("//")), Base::kWhiteSpace, Base::EmptyPieces::Drop);
        if (words.size() < 2 || words[0] != "#pragma" || (words[1] != "compute" && words[1] != "kernel")) {
            code += row + "\n";
            continue;
        }
        code += "\n";
        if (words[1] == "compute") {
            SetName(Base::Join(std::span(words).subspan(2), " "));
            continue;
        }
        if (words.size() < 5 || words.size() > 6) {
            throw FormatError(fmt::format("line {}: a kernel is \"#pragma kernel NAME X Y [Z]\"", line));
        }
        Kernel& kernel = m_kernels.emplace_back();
        kernel.name = words[2];
        for (std::size_t axis = 0; axis + 3 < words.size(); ++axis) {
            const std::optional<int> size = Base::TryParse<int>(words[axis + 3]);
            if (!size || *size <= 0) {
                throw FormatError(fmt::format("line {}: \"{}\" is no size of a work group", line, words[axis + 3]));
            }
            kernel.size[axis] = *size;
        }
    }
    m_code = RenameReserved(std::move(code));
    if (Name().empty()) {
        throw FormatError("the compute program has no \"#pragma compute NAME\"");
    }
    if (m_kernels.empty()) {
        throw FormatError(fmt::format("the compute program \"{}\" declares no kernel", Name()));
    }
}

ComputeShader::~ComputeShader() = default;

bool ComputeShader::IsSupported() {
    return Device::SupportsComputeShaders();
}

bool ComputeShader::HasKernel(std::string_view name) const {
    return std::ranges::any_of(m_kernels, [&](const Kernel& kernel) { return kernel.name == name; });
}

// The index returned is what `SetTexture`, `SetBuffer` and `Dispatch` take. Kernels are numbered
// in the order of their directives, and if two share a name the first is found.
int ComputeShader::FindKernel(std::string_view name) const {
    const auto found = std::ranges::find(m_kernels, name, &Kernel::name);
    if (found == m_kernels.end()) {
        throw std::out_of_range(fmt::format("the compute program \"{}\" has no kernel \"{}\"", Name(), name));
    }
    return static_cast<int>(found - m_kernels.begin());
}

ComputeShader::Kernel& ComputeShader::KernelAt(int kernel) {
    if (kernel < 0 || kernel >= KernelCount()) {
        throw std::out_of_range(fmt::format("the compute program \"{}\" has no kernel {}", Name(), kernel));
    }
    return m_kernels[kernel];
}

// Replaces whatever the name held, floats included. Values belong to the program, so every kernel
// with a uniform of that name gets them; the name and type are not checked here, as `Bind`
// converts or skips them.
void ComputeShader::SetInts(std::string_view name, std::vector<int> values) {
    m_values.insert_or_assign(std::string(GlslName(name)), Values{{}, std::move(values), true});
}

void ComputeShader::SetFloats(std::string_view name, std::vector<float> values) {
    m_values.insert_or_assign(std::string(GlslName(name)), Values{std::move(values), {}, false});
}

void ComputeShader::SetVector(std::string_view name, Vector4 value) {
    SetVectors(name, std::span(&value, 1));
}

void ComputeShader::SetVectors(std::string_view name, std::span<const Vector4> values) {
    SetFloats(name, Flattened(values));
}

void ComputeShader::SetMatrix(std::string_view name, const Matrix4& value) {
    SetMatrices(name, std::span(&value, 1));
}

void ComputeShader::SetMatrices(std::string_view name, std::span<const Matrix4> values) {
    SetFloats(name, Flattened(values));
}

// Textures and buffers are kept per kernel, so two kernels may use one name for different things.
// `mip` matters only for images; a sampler ignores it. A null texture is stored rather than
// removed, and makes `Dispatch` throw if the kernel really uses that name.
void ComputeShader::SetTexture(int kernel, std::string_view name, Handle<Texture> texture, int mip) {
    if (mip < 0) {
        throw std::out_of_range(fmt::format("no mip level {} for the texture \"{}\" of \"{}\"", mip, name, Name()));
    }
    KernelAt(kernel).textures.insert_or_assign(std::string(GlslName(name)), TextureSlot{texture, mip});
}

void ComputeShader::SetBuffer(int kernel, std::string_view name, Handle<ComputeBuffer> buffer) {
    KernelAt(kernel).buffers.insert_or_assign(std::string(GlslName(name)), buffer);
}

// Returns the kernel's linked program, building it if there is none or if it was made for another
// device generation, whose GL names mean nothing now. It also lists the active uniforms, which
// `Bind` relies on.
unsigned ComputeShader::ProgramOf(Kernel& kernel) {
    if (kernel.program && kernel.device == Device::Generation() && *kernel.program) {
        return kernel.program->Get();
    }
    kernel.program = std::make_unique<GpuName>(GpuName::Kind::Program);
    kernel.device = Device::Generation();
    const bool moreImageFormats = Device::HasExtension(PixelFormats::kMoreImageFormats);
    // "#version" has to come first, and "#extension" before any code. The "#define" turns the
    // chosen kernel's function into `main`, while the other kernels stay plain functions, so one
    // source serves them all.
    const std::string text =
        fmt::format("#version 310 es\n{}precision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
                    "precision highp isampler2D;\nprecision highp usampler2D;\nprecision highp sampler3D;\n"
                    "precision highp image2D;\nprecision highp iimage2D;\nprecision highp uimage2D;\n"
                    "layout(local_size_x = {}, local_size_y = {}, local_size_z = {}) in;\n#define {} main\n#line 1\n{}",
                    moreImageFormats ? fmt::format("#extension {} : enable\n", PixelFormats::kMoreImageFormats) : "",
                    kernel.size[0], kernel.size[1], kernel.size[2], kernel.name,
                    moreImageFormats ? m_code : PixelFormats::WidenImageDeclarations(m_code));
    const char* start = text.c_str();
    const GLuint program = kernel.program->Make();
    const GLuint stage = glCreateShader(GL_COMPUTE_SHADER);
    glShaderSource(stage, 1, &start, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    // The shader is only marked for deletion: it lives on while attached to the program, so its
    // compile result can still be read below.
    glDeleteShader(stage);
    try {
        RequireCompiled(stage);
        glLinkProgram(program);
        RequireLinked(program);
    } catch (const FormatError& failure) {
        // Dropping the half-made program makes the next dispatch compile again and report the
        // error again, instead of using a program that never linked.
        kernel.program.reset();
        throw FormatError(fmt::format("the kernel \"{}\" of \"{}\": {}", kernel.name, Name(), failure.what()));
    }
    kernel.uniforms.clear();
    GLint total = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &total);
    for (GLint index = 0; index < total; ++index) {
        char declared[256] = "";
        GLint count = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, sizeof declared, nullptr, &count, &type, declared);
        std::string_view name = declared;
        // GL reports an array by its first element: "weights[0]" with a count of 5 is stored as
        // "weights", the name that callers set. The location is still asked for with the full
        // name, as trimming the view leaves `declared` alone.
        if (name.ends_with("[0]")) {
            name.remove_suffix(3);
        }
        kernel.uniforms.push_back({std::string(name), glGetUniformLocation(program, declared), type, count});
    }
    return program;
}

// Sends everything recorded to the program, which must already be current, since the glUniform
// calls act on the current one. A value or buffer whose name the kernel does not use is skipped,
// so one set of values can serve kernels that each read a part.
void ComputeShader::Bind(Kernel& kernel, unsigned program) {
    for (const Kernel::Uniform& uniform : kernel.uniforms) {
        const auto values = m_values.find(uniform.name);
        const auto number = std::ranges::find(kNumberTypes, uniform.type, &NumberType::type);
        if (values == m_values.end() || number == std::end(kNumberTypes)) {
            continue;
        }
        // GL reads this many numbers from the pointer whatever was set, so the array must be
        // filled up to it. A `vec4` array with a count of 3 needs 12; two vectors give 8, and
        // `Fitted` adds four zeros.
        const std::size_t size = static_cast<std::size_t>(number->components) * uniform.count;
        const Values& set = values->second;
        if (number->integers) {
            const auto ints = set.integers ? Fitted<GLint>(set.ints, size) : Fitted<GLint>(set.floats, size);
            number->sendInts(uniform.location, uniform.count, ints.data());
        } else {
            const auto floats = set.integers ? Fitted<float>(set.ints, size) : Fitted<float>(set.floats, size);
            number->sendFloats(uniform.location, uniform.count, floats.data());
        }
    }
    BindTextures(kernel, program);
    for (const auto& [name, buffer] : kernel.buffers) {
        // The name to match is that of the block, not of an instance or a member. A missing block
        // is skipped before the handle is tested, so a buffer that is gone matters only to a
        // kernel that uses it.
        const GLuint block = glGetProgramResourceIndex(program, GL_SHADER_STORAGE_BLOCK, name.c_str());
        if (block == GL_INVALID_INDEX) {
            continue;
        }
        if (!buffer) {
            throw std::logic_error(fmt::format("the buffer \"{}\" of the kernel \"{}\" is gone", name, kernel.name));
        }
        const GLenum property = GL_BUFFER_BINDING;
        GLint binding = 0;
        // The binding comes from the shader's own layout: OpenGL ES has no call to change it, so
        // the buffer goes to where the block already looks.
        glGetProgramResourceiv(program, GL_SHADER_STORAGE_BLOCK, block, 1, &property, 1, nullptr, &binding);
        buffer->BindAt(static_cast<unsigned>(binding));
    }
}

void ComputeShader::BindTextures(Kernel& kernel, unsigned program) {
    // Images first: binding one binds its texture on the active unit too, which would take a sampler's place.
    for (const auto& [name, slot] : kernel.textures) {
        const auto uniform = std::ranges::find(kernel.uniforms, name, &Kernel::Uniform::name);
        if (uniform == kernel.uniforms.end() || !IsImage(uniform->type)) {
            continue;
        }
        if (!slot.texture) {
            throw std::logic_error(fmt::format("the texture \"{}\" of the kernel \"{}\" is gone", name, kernel.name));
        }
        const Handle<RenderTexture> target = slot.texture.As<RenderTexture>();
        if (!target) {
            throw std::logic_error(fmt::format("the image \"{}\" of the kernel \"{}\" takes a render texture with "
                                               "enableRandomWrite, not \"{}\"",
                                               name, kernel.name, slot.texture->Name()));
        }
        // OpenGL ES fixes an image's unit in the shader's layout and does not allow setting it
        // with glUniform1i, so the unit is read back and the texture is bound there.
        GLint imageUnit = 0;
        glGetUniformiv(program, uniform->location, &imageUnit);
        target->BindAsImage(static_cast<unsigned>(imageUnit), slot.mip);
    }
    // Samplers are numbered afresh on each dispatch, and only those the kernel uses take a unit:
    // two of them get units 0 and 1.
    int unit = 0;
    for (const auto& [name, slot] : kernel.textures) {
        const auto uniform = std::ranges::find(kernel.uniforms, name, &Kernel::Uniform::name);
        if (uniform == kernel.uniforms.end() || !IsSampler(uniform->type)) {
            continue;
        }
        if (!slot.texture) {
            throw std::logic_error(fmt::format("the texture \"{}\" of the kernel \"{}\" is gone", name, kernel.name));
        }
        // The texture and the sampler must both be 3D or both be flat. A `Texture3D` set for a 2D
        // sampler is refused with "takes a flat texture".
        const bool volume = slot.texture.As<Texture3D>() != nullptr;
        if (volume != (uniform->type == GL_SAMPLER_3D)) {
            throw std::logic_error(fmt::format("the sampler \"{}\" of the kernel \"{}\" takes a {} texture, not \"{}\"",
                                               name, kernel.name, volume ? "flat" : "3D", slot.texture->Name()));
        }
        glActiveTexture(GL_TEXTURE0 + unit);
        slot.texture->Bind();
        glUniform1i(uniform->location, unit++);
    }
}

// Counts are work groups, not threads: a kernel of size 8 by 8 covers a 256 by 128 image with 32
// by 16 groups. The kernel, the device and the limits are checked before any GL state changes.
void ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
    Kernel& chosen = KernelAt(kernel);
    RequireDevice(fmt::format("the kernel \"{}\"", chosen.name));
    const int groups[] = {groupsX, groupsY, groupsZ};
    for (GLuint axis = 0; axis < 3; ++axis) {
        GLint most = 0;
        glGetIntegeri_v(GL_MAX_COMPUTE_WORK_GROUP_COUNT, axis, &most);
        if (groups[axis] < 0 || groups[axis] > most) {
            throw std::out_of_range(
                fmt::format("{} work groups of the kernel \"{}\" along axis {}; the device takes 0 to {}", groups[axis],
                            chosen.name, axis, most));
        }
    }
    // No groups means no work, and the kernel is then not even compiled, so its errors stay unseen
    // until a dispatch that has some.
    if (groupsX == 0 || groupsY == 0 || groupsZ == 0) {
        return;
    }
    const unsigned program = ProgramOf(chosen);
    // This has to come before `Bind`, which sets uniforms on the current program. The program
    // stays current afterwards.
    glUseProgram(program);
    Bind(chosen, program);
    glDispatchCompute(groupsX, groupsY, groupsZ);
    // Whatever comes next may read the results: kernels, draws, copies or the CPU.
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

}  // namespace Engine
