#include "engine/graphics/render_texture.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/graphics/device.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, PixelFormat format)
    : Texture(GpuOnly{}, width, height, format), m_depthBits(depthBits) {
    if (format == PixelFormat::Alpha8) {
        throw std::invalid_argument("a render texture cannot hold alpha alone");
    }
}

void RenderTexture::Resize(int width, int height) {
    Texture::Resize(width, height);
    Release();
}

void RenderTexture::Release() {
    m_framebuffer.Reset();
    m_depth.Reset();
    m_storage.Reset();
}

Color RenderTexture::Pixel(int x, int y) const {
    CheckPixel(x, y, Width(), Height());
    return ReadColors(x, y, 1, 1).front();
}

Image RenderTexture::Read() const {
    Image image(Width(), Height());
    if (Format() != PixelFormat::Rgba8) {
        int index = 0;
        for (const Color color : ReadColors(0, 0, Width(), Height())) {
            image.Set(index % Width(), index / Width(), color);
            ++index;
        }
    } else if (BindForReading()) {
        glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
    }
    return image;
}

void RenderTexture::BindAsTarget() {
    if (!m_framebuffer) {
        CreateFramebuffer();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Get());
    m_mipsStale = true;
}

void RenderTexture::CreateFramebuffer() {
    const GLuint framebuffer = m_framebuffer.Make();
    Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_storage.Get(), 0);
    if (m_depthBits > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth.Make());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depth.Get());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Release();
        throw Device::Error(fmt::format("the device cannot draw into \"{}\" at its size and format", Name()));
    }
    glDisable(GL_SCISSOR_TEST);
    ClearBoundTarget(kTransparent, true);
}

bool RenderTexture::BindForReading() const {
    if (!Device::IsOpen()) {
        throw Device::Error(fmt::format("\"{}\" cannot be read without a graphics device", Name()));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Get());
    return static_cast<bool>(m_framebuffer);
}

std::vector<Color> RenderTexture::ReadColors(int x, int y, int width, int height) const {
    std::vector<Color> colors(std::size_t{1} * width * height, kTransparent);
    if (!BindForReading()) {
        return colors;
    }
    if (Format() == PixelFormat::Rgba8) {
        std::vector<glm::u8vec4> pixels(colors.size());
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        std::ranges::transform(pixels, colors.begin(), [](Vector4 pixel) { return ToColor(pixel / 255.0f); });
    } else {
        glReadPixels(x, y, width, height, GL_RGBA, GL_FLOAT, colors.data());
    }
    return colors;
}

void ClearBoundTarget(std::optional<Color> color, bool depth) {
    if (color) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearBufferfv(GL_COLOR, 0, &color->r);
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        glStencilMask(0xff);
        glClearBufferfi(GL_DEPTH_STENCIL, 0, 1.0f, 0);
    }
}

void ClearBoundStencil() {
    const GLint zero = 0;
    glStencilMask(0xff);
    glClearBufferiv(GL_STENCIL, 0, &zero);
}

}  // namespace Engine
