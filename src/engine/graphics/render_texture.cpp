#include "engine/graphics/render_texture.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/graphics/device.h"
#include "engine/loop/application.h"

namespace Engine {
namespace {

struct Scaling {
    Vector2 scale{1.0f, 1.0f};
    /// Those that follow the scale; the destroyed ones drop out as it changes.
    std::vector<Handle<RenderTexture>> followers;
};

Scaling& TheScaling() {
    static auto& scaling = *new Scaling;
    return scaling;
}

Handle<RenderTexture>& ActiveTarget() {
    static Handle<RenderTexture> active;
    return active;
}

// The next run starts at full scale, reading the screen, as the first did.
const bool kForgottenAtShutdown = (
    Application::OnShutDown() +=
    [] {
        TheScaling() = {};
        ActiveTarget() = nullptr;
    },
    true);

int Scaled(int side, float scale) {
    return std::max(1, static_cast<int>(std::ceil(static_cast<float>(side) * scale)));
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, PixelFormat format)
    : Texture(GpuOnly{}, width, height, format), m_depthBits(depthBits), m_unscaled(width, height) {
    if (format == PixelFormat::Alpha8) {
        throw std::invalid_argument("a render texture cannot hold alpha alone");
    }
}

Handle<RenderTexture> RenderTexture::Active() {
    return ActiveTarget();
}

void RenderTexture::SetActive(Handle<RenderTexture> target) {
    ActiveTarget() = target;
}

bool RenderTexture::SupportsBlending(PixelFormat format) {
    if (!SupportsFormat(format)) {
        return false;
    }
    switch (format) {
        case PixelFormat::RgbaFloat:
        case PixelFormat::RedFloat:
            return Device::HasExtension("GL_EXT_float_blend");
        default:
            return true;
    }
}

bool RenderTexture::SupportsFormat(PixelFormat format) {
    if (!Device::IsOpen()) {
        return false;
    }
    switch (format) {
        case PixelFormat::Rgba8:
        case PixelFormat::Rgb8:
            return true;
        case PixelFormat::RgbaHalf:
            return Device::HasExtension("GL_EXT_color_buffer_half_float") ||
                   Device::HasExtension("GL_EXT_color_buffer_float");
        case PixelFormat::RgbaFloat:
        case PixelFormat::RedFloat:
        case PixelFormat::RgbPackedFloat:
            return Device::HasExtension("GL_EXT_color_buffer_float");
        case PixelFormat::Alpha8:
            break;
    }
    return false;
}

int RenderTexture::MipCount() const {
    return mipmaps ? std::bit_width(static_cast<unsigned>(std::max(Width(), Height()))) : 1;
}

glm::ivec2 RenderTexture::MipSize(int mip) const {
    if (mip < 0 || mip >= MipCount()) {
        throw std::out_of_range(fmt::format("\"{}\" has no mip level {}; it has {}", Name(), mip, MipCount()));
    }
    return {std::max(1, Width() >> mip), std::max(1, Height() >> mip)};
}

void RenderTexture::Resize(int width, int height) {
    CheckImageSize(width, height);
    m_unscaled = {width, height};
    ApplyScale();
    Release();
}

void RenderTexture::Release() {
    m_framebuffers.clear();
    m_depth.Reset();
    m_storage.Reset();
    m_levelsMade = false;
}

void RenderTexture::SetDynamicScale(bool follows) {
    if (std::exchange(m_dynamic, follows) == follows) {
        return;
    }
    std::vector<Handle<RenderTexture>>& followers = TheScaling().followers;
    std::erase(followers, Handle<RenderTexture>(this));
    if (follows) {
        followers.emplace_back(this);
    }
    ApplyScale();
}

void RenderTexture::ApplyScale() {
    const Vector2 scale = m_dynamic ? TheScaling().scale : Vector2(1.0f);
    const glm::ivec2 size(Scaled(m_unscaled.x, scale.x), Scaled(m_unscaled.y, scale.y));
    if (size != glm::ivec2(Width(), Height())) {
        Texture::Resize(size.x, size.y);
        Release();
    }
}

Color RenderTexture::Pixel(int x, int y) const {
    CheckPixel(x, y, Width(), Height());
    return ReadColors(x, y, 1, 1).front();
}

Image RenderTexture::Read() const {
    return ReadMip(0);
}

Image RenderTexture::ReadMip(int mip) const {
    const glm::ivec2 size = MipSize(mip);
    Image image(size.x, size.y);
    int index = 0;
    if (Format() != PixelFormat::Rgba8) {
        for (const Color color : ReadColors(0, 0, size.x, size.y, mip)) {
            image.Set(index % size.x, index / size.x, color);
            ++index;
        }
    } else if (BindForReading(mip)) {
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
    }
    return image;
}

Image RenderTexture::ReadArea(int x, int y, int width, int height) const {
    if (std::min({x, y, width, height}) < 0 || width > Width() - x || height > Height() - y || width * height == 0) {
        throw std::out_of_range(fmt::format("({}, {}, {} x {}) is not inside \"{}\" of {} x {}", x, y, width, height,
                                            Name(), Width(), Height()));
    }
    Image image(width, height);
    if (Format() == PixelFormat::Rgba8 || Format() == PixelFormat::Rgb8) {
        if (BindForReading(0)) {
            glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
        }
        return image;
    }
    int index = 0;
    for (const Color color : ReadColors(x, y, width, height)) {
        image.Set(index % width, index / width, color);
        ++index;
    }
    return image;
}

std::size_t RenderTexture::GpuBytes() const noexcept {
    const std::size_t depthBytes = !m_depth ? 0 : (m_depthBits <= 16 ? 2 : 4);
    return Texture::GpuBytes() + std::size_t{1} * Width() * Height() * depthBytes;
}

void RenderTexture::BindAsTarget(int mip) {
    static_cast<void>(MipSize(mip));
    if (mip > 0 && autoGenerateMips) {
        throw std::logic_error(fmt::format(
            "the mip levels of \"{}\" are made from the largest; turn autoGenerateMips off to draw them", Name()));
    }
    if (std::ssize(m_framebuffers) <= mip || !*m_framebuffers[mip]) {
        CreateFramebuffer(mip);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffers[mip]->Get());
    m_mipsStale = true;
}

void RenderTexture::CreateFramebuffer(int mip) {
    while (std::ssize(m_framebuffers) <= mip) {
        m_framebuffers.push_back(std::make_unique<GpuName>(GpuName::Kind::Framebuffer));
    }
    Bind();
    if (mipmaps && !autoGenerateMips && !std::exchange(m_levelsMade, true)) {
        // The chain must be whole for the texture to be sampled with its mip levels.
        GLint internal = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &internal);
        for (int level = 1; level < MipCount(); ++level) {
            const glm::ivec2 size = MipSize(level);
            const auto [channels, type] = UploadLayout(Format());
            glTexImage2D(GL_TEXTURE_2D, level, internal, size.x, size.y, 0, channels, type, nullptr);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MipCount() - 1);
    }
    const GLuint framebuffer = m_framebuffers[mip]->Make();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_storage.Get(), mip);
    if (m_depthBits > 0 && mip == 0) {
        const bool small = m_depthBits <= 16;
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth.Make());
        glRenderbufferStorage(GL_RENDERBUFFER, small ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, small ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT,
                                  GL_RENDERBUFFER, m_depth.Get());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Release();
        throw Device::Error(fmt::format("the device cannot draw into \"{}\" at its size and format", Name()));
    }
    glDisable(GL_SCISSOR_TEST);
    ClearBoundTarget(kTransparent, mip == 0);
}

bool RenderTexture::BindForReading(int mip) const {
    if (!Device::IsOpen()) {
        throw Device::Error(fmt::format("\"{}\" cannot be read without a graphics device", Name()));
    }
    const bool drawn = std::ssize(m_framebuffers) > mip && *m_framebuffers[mip];
    glBindFramebuffer(GL_FRAMEBUFFER, drawn ? m_framebuffers[mip]->Get() : 0);
    return drawn;
}

std::vector<Color> RenderTexture::ReadColors(int x, int y, int width, int height, int mip) const {
    std::vector<Color> colors(std::size_t{1} * width * height, kTransparent);
    if (!BindForReading(mip)) {
        return colors;
    }
    if (Format() == PixelFormat::Rgba8 || Format() == PixelFormat::Rgb8) {
        std::vector<glm::u8vec4> pixels(colors.size());
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        std::ranges::transform(pixels, colors.begin(), [](Vector4 pixel) { return ToColor(pixel / 255.0f); });
    } else {
        glReadPixels(x, y, width, height, GL_RGBA, GL_FLOAT, colors.data());
    }
    return colors;
}

namespace ScalableBuffers {

Vector2 Scale() {
    return TheScaling().scale;
}

void Resize(float widthScale, float heightScale) {
    const auto clamp = [](float scale) { return std::isnan(scale) ? 1.0f : Clamp(scale, 0.1f, 1.0f); };
    TheScaling().scale = {clamp(widthScale), clamp(heightScale)};
    std::vector<Handle<RenderTexture>>& followers = TheScaling().followers;
    std::erase(followers, nullptr);
    for (const Handle<RenderTexture> texture : std::vector(followers)) {
        if (texture) {
            texture->ApplyScale();
        }
    }
}

}  // namespace ScalableBuffers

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
