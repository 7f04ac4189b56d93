/*
 * Makes and frees GL objects through a table of function pairs picked by kind, and ties each name
 * to the generation of the device that made it, so that a name left over from a closed device
 * reads as 0.
 */
#include "engine/graphics/gpu_name.h"

#include <epoxy/gl.h>

#include "engine/graphics/device.h"

namespace Engine {
namespace {

struct Lifetime {
    void (*make)(GLuint& name);
    void (*free)(GLuint name);
};

/// In the order of `GpuName::Kind`.
constexpr Lifetime kLifetimes[] = {
    {[](GLuint& name) { glGenTextures(1, &name); }, [](GLuint name) { glDeleteTextures(1, &name); }},
    {[](GLuint& name) { glGenBuffers(1, &name); }, [](GLuint name) { glDeleteBuffers(1, &name); }},
    {[](GLuint& name) { glGenVertexArrays(1, &name); }, [](GLuint name) { glDeleteVertexArrays(1, &name); }},
    {[](GLuint& name) { glGenFramebuffers(1, &name); }, [](GLuint name) { glDeleteFramebuffers(1, &name); }},
    {[](GLuint& name) { glGenRenderbuffers(1, &name); }, [](GLuint name) { glDeleteRenderbuffers(1, &name); }},
    {[](GLuint& name) { name = glCreateProgram(); }, [](GLuint name) { glDeleteProgram(name); }},
};

}  // namespace

unsigned GpuName::Make() {
    if (!Device::IsOpen()) {
        throw Device::Error("there is no graphics device");
    }
    Reset();
    kLifetimes[static_cast<int>(m_kind)].make(m_name);
    m_device = Device::Generation();
    return m_name;
}

void GpuName::Reset() noexcept {
    // A name whose device is gone is only forgotten: a newer device may have given the same number
    // to another object, which the delete would then destroy.
    if (*this) {
        kLifetimes[static_cast<int>(m_kind)].free(m_name);
    }
    m_name = 0;
}

unsigned GpuName::Get() const noexcept {
    return m_name != 0 && m_device == Device::Generation() ? m_name : 0;
}

}  // namespace Engine
