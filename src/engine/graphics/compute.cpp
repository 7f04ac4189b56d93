#include "engine/graphics/compute.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <cstring>

#include "base/text.h"
#include "engine/graphics/device.h"

namespace Engine {
namespace {

using Base::FormatError;

void RequireDevice(std::string_view what) {
    if (!Device::IsOpen()) {
        throw std::logic_error(fmt::format("{} needs an open graphics device", what));
    }
}

/// Throws the driver's message unless the stage compiled or the program linked.
template <class Query, class Reader>
void ThrowUnless(GLenum status, GLuint object, Query query, Reader readLog) {
    GLint passed = GL_FALSE;
    query(object, status, &passed);
    if (!passed) {
        char log[4096] = "";
        readLog(object, sizeof log, nullptr, log);
        throw FormatError(std::string(Base::Trim(log)));
    }
}

}  // namespace

// ComputeBuffer

ComputeBuffer::ComputeBuffer(int count, int stride) : m_count(count), m_stride(stride) {
    if (count <= 0 || stride <= 0) {
        throw std::invalid_argument(fmt::format("a compute buffer of {} elements of {} bytes", count, stride));
    }
}

void ComputeBuffer::Allocate() {
    RequireDevice("a compute buffer");
    if (!m_name) {
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, m_name.Make());
        glBufferData(GL_SHADER_STORAGE_BUFFER, static_cast<GLsizeiptr>(m_count) * m_stride, nullptr, GL_DYNAMIC_READ);
    } else {
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, m_name.Get());
    }
}

void ComputeBuffer::SetData(std::span<const std::byte> bytes) {
    if (bytes.size() > static_cast<std::size_t>(m_count) * m_stride) {
        throw std::length_error(fmt::format("{} bytes do not fit a compute buffer of {} elements of {} bytes",
                                            bytes.size(), m_count, m_stride));
    }
    Allocate();
    glBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

void ComputeBuffer::GetData(std::span<std::byte> bytes) const {
    const std::size_t size = static_cast<std::size_t>(m_count) * m_stride;
    if (bytes.size() > size) {
        throw std::length_error(fmt::format("{} bytes are more than a compute buffer of {} holds", bytes.size(), size));
    }
    RequireDevice("a compute buffer");
    if (!m_name) {
        throw std::logic_error("a compute buffer that was released, or never written, has nothing to read");
    }
    if (bytes.empty()) {
        return;
    }
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, m_name.Get());
    const void* mapped =
        glMapBufferRange(GL_SHADER_STORAGE_BUFFER, 0, static_cast<GLsizeiptr>(bytes.size()), GL_MAP_READ_BIT);
    if (!mapped) {
        throw std::runtime_error("the driver could not map a compute buffer for reading");
    }
    std::memcpy(bytes.data(), mapped, bytes.size());
    glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
}

void ComputeBuffer::BindAt(unsigned binding) {
    if (!m_name) {
        throw std::logic_error("a compute buffer that was released, or never written, cannot be bound");
    }
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, binding, m_name.Get());
}

// ComputeShader

ComputeShader::ComputeShader(std::string_view text) {
    int line = 0;
    for (const std::string& row : Base::SplitLines(text)) {
        ++line;
        const auto words = Base::Split(row.substr(0, row.find("//")), Base::kWhiteSpace, Base::EmptyPieces::Drop);
        if (words.size() < 2 || words[0] != "#pragma" || (words[1] != "compute" && words[1] != "kernel")) {
            m_code += row + "\n";
            continue;
        }
        m_code += "\n";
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
    if (Name().empty()) {
        throw FormatError("the compute program has no \"#pragma compute NAME\"");
    }
    if (m_kernels.empty()) {
        throw FormatError(fmt::format("the compute program \"{}\" declares no kernel", Name()));
    }
}

ComputeShader::~ComputeShader() = default;

bool ComputeShader::IsSupported() {
    // Every OpenGL ES 3.1 device runs them.
    return Device::IsOpen();
}

bool ComputeShader::HasKernel(std::string_view name) const {
    return std::ranges::any_of(m_kernels, [&](const Kernel& kernel) { return kernel.name == name; });
}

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

void ComputeShader::SetInt(std::string_view name, int value) {
    m_ints.insert_or_assign(std::string(name), value);
}

void ComputeShader::SetFloat(std::string_view name, float value) {
    m_floats.insert_or_assign(std::string(name), value);
}

void ComputeShader::SetTexture(int kernel, std::string_view name, Handle<Texture> texture) {
    KernelAt(kernel).textures.insert_or_assign(std::string(name), texture);
}

void ComputeShader::SetBuffer(int kernel, std::string_view name, Handle<ComputeBuffer> buffer) {
    KernelAt(kernel).buffers.insert_or_assign(std::string(name), buffer);
}

unsigned ComputeShader::ProgramOf(Kernel& kernel) {
    if (kernel.program && kernel.device == Device::Generation() && *kernel.program) {
        return kernel.program->Get();
    }
    kernel.program = std::make_unique<GpuName>(GpuName::Kind::Program);
    kernel.device = Device::Generation();
    const std::string text =
        fmt::format("#version 310 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
                    "layout(local_size_x = {}, local_size_y = {}, local_size_z = {}) in;\n#define {} main\n#line 1\n{}",
                    kernel.size[0], kernel.size[1], kernel.size[2], kernel.name, m_code);
    const char* start = text.c_str();
    const GLuint program = kernel.program->Make();
    const GLuint stage = glCreateShader(GL_COMPUTE_SHADER);
    glShaderSource(stage, 1, &start, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage);
    try {
        ThrowUnless(GL_COMPILE_STATUS, stage, glGetShaderiv, glGetShaderInfoLog);
        glLinkProgram(program);
        ThrowUnless(GL_LINK_STATUS, program, glGetProgramiv, glGetProgramInfoLog);
    } catch (const FormatError& failure) {
        kernel.program.reset();
        throw FormatError(fmt::format("the kernel \"{}\" of \"{}\": {}", kernel.name, Name(), failure.what()));
    }
    return program;
}

void ComputeShader::Bind(Kernel& kernel, unsigned program) {
    for (const auto& [name, value] : m_ints) {
        if (const GLint location = glGetUniformLocation(program, name.c_str()); location >= 0) {
            glUniform1i(location, value);
        }
    }
    for (const auto& [name, value] : m_floats) {
        if (const GLint location = glGetUniformLocation(program, name.c_str()); location >= 0) {
            glUniform1f(location, value);
        }
    }
    int unit = 0;
    for (const auto& [name, texture] : kernel.textures) {
        const GLint location = glGetUniformLocation(program, name.c_str());
        if (location < 0) {
            continue;
        }
        if (!texture) {
            throw std::logic_error(fmt::format("the texture \"{}\" of the kernel \"{}\" is gone", name, kernel.name));
        }
        glActiveTexture(GL_TEXTURE0 + unit);
        texture->Bind();
        glUniform1i(location, unit++);
    }
    for (const auto& [name, buffer] : kernel.buffers) {
        const GLuint block = glGetProgramResourceIndex(program, GL_SHADER_STORAGE_BLOCK, name.c_str());
        if (block == GL_INVALID_INDEX) {
            continue;
        }
        if (!buffer) {
            throw std::logic_error(fmt::format("the buffer \"{}\" of the kernel \"{}\" is gone", name, kernel.name));
        }
        const GLenum property = GL_BUFFER_BINDING;
        GLint binding = 0;
        glGetProgramResourceiv(program, GL_SHADER_STORAGE_BLOCK, block, 1, &property, 1, nullptr, &binding);
        buffer->BindAt(static_cast<unsigned>(binding));
    }
}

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
    if (groupsX == 0 || groupsY == 0 || groupsZ == 0) {
        return;
    }
    const unsigned program = ProgramOf(chosen);
    glUseProgram(program);
    Bind(chosen, program);
    glDispatchCompute(groupsX, groupsY, groupsZ);
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_BUFFER_UPDATE_BARRIER_BIT | GL_TEXTURE_FETCH_BARRIER_BIT);
}

}  // namespace Engine
