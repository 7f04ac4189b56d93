/*
 * Manages textures that the GPU draws into: their colour storage, a framebuffer for each mip level
 * in use and a depth buffer for the largest. All of it is made when first needed and dropped by
 * Release, after which the next use builds it anew. Drawing goes through BindAsTarget, shader
 * writes through BindAsImage and reads through BindForReading; the first and last make a level's
 * framebuffer when it is missing. A flag records writes that bypassed the framebuffers, so that
 * making one later keeps the pixels instead of clearing them. Textures with dynamic scale also
 * follow one global scale.
 */
#include "engine/graphics/render_texture.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/graphics/device.h"
#include "engine/graphics/pixel_formats.h"
#include "engine/loop/application.h"

namespace Engine {
namespace {

struct Scaling {
    Vector2 scale{1.0f, 1.0f};
    /// Those that follow the scale; the destroyed ones drop out as it changes.
    std::vector<Handle<RenderTexture>> followers;
};

Scaling& TheScaling() {
    // Never deleted, so it outlives any static object that might still use it at exit.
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
    // Rounds up and stays at 1 or more: 101 at 0.5 gives 51, and 1 at 0.1 gives 1.
    return std::max(1, static_cast<int>(std::ceil(static_cast<float>(side) * scale)));
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, PixelFormat format)
    : Texture(GpuOnly{}, width, height, format), m_depthBits(depthBits), m_unscaled(width, height) {
    if (format == PixelFormat::Alpha8) {
        throw std::invalid_argument("a render texture cannot hold alpha alone");
    }
    if (PixelFormats::IsCompressed(format)) {
        throw std::invalid_argument("nothing draws into a compressed texture; copy blocks into one instead");
    }
}

Handle<RenderTexture> RenderTexture::Active() {
    return ActiveTarget();
}

void RenderTexture::SetActive(Handle<RenderTexture> target) {
    ActiveTarget() = target;
}

bool RenderTexture::SupportsBlending(PixelFormat format) {
    // Integer targets cannot blend at all; of the rest, those with 32-bit float channels need an
    // extension of their own.
    if (!SupportsFormat(format) || PixelFormats::IsInteger(format)) {
        return false;
    }
    switch (format) {
        case PixelFormat::RgbaFloat:
        case PixelFormat::RgFloat:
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
        case PixelFormat::Red8:
        case PixelFormat::Rg8:
        case PixelFormat::Rgb565:
        case PixelFormat::RgInt:
        case PixelFormat::RgbaUInt:
            return true;
        case PixelFormat::RgbaHalf:
        case PixelFormat::RgHalf:
            return Device::HasExtension("GL_EXT_color_buffer_half_float") ||
                   Device::HasExtension("GL_EXT_color_buffer_float");
        case PixelFormat::RgbaFloat:
        case PixelFormat::RgFloat:
        case PixelFormat::RedFloat:
        case PixelFormat::RgbPackedFloat:
            return Device::HasExtension("GL_EXT_color_buffer_float");
        case PixelFormat::Alpha8:
        case PixelFormat::Etc2Rgba8:
            break;
    }
    return false;
}

bool RenderTexture::SupportsRandomWrite(PixelFormat format) {
    return SupportsFormat(format) && PixelFormats::Of(format).imageFormat;
}

std::string RenderTexture::StorageFormatName(PixelFormat format) {
    return PixelFormats::StorageImageFormat(format, Device::HasExtension(PixelFormats::kMoreImageFormats)).glsl;
}

int RenderTexture::MipCount() const {
    // The bit width of the larger side counts the halvings down to 1: 256 x 64 has 9 levels, from
    // 256 to 1.
    return mipmaps ? std::bit_width(static_cast<unsigned>(std::max(Width(), Height()))) : 1;
}

glm::ivec2 RenderTexture::MipSize(int mip) const {
    if (mip < 0 || mip >= MipCount()) {
        throw std::out_of_range(fmt::format("\"{}\" has no mip level {}; it has {}", Name(), mip, MipCount()));
    }
    // The smaller side reaches 1 first and stays there: level 7 of 256 x 64 is 2 x 1.
    return {std::max(1, Width() >> mip), std::max(1, Height() >> mip)};
}

void RenderTexture::Resize(int width, int height) {
    CheckImageSize(width, height);
    m_unscaled = {width, height};
    // ApplyScale releases only when the scaled size differs, so the Release after it drops the
    // pixels even at an unchanged size.
    ApplyScale();
    Release();
}

void RenderTexture::Release() {
    m_writtenOffTarget = false;
    m_framebuffers.clear();
    m_depth.Reset();
    m_storage.Reset();
    m_storageLevels = 0;
}

void RenderTexture::Create() {
    if (!Device::IsOpen()) {
        throw Device::Error(fmt::format("\"{}\" cannot be made without a graphics device", Name()));
    }
    DropIfReshaped();
    // An entry can exist without a name: drawing level 2 first leaves unmade entries for 0 and 1.
    if (std::ssize(m_framebuffers) < 1 || !*m_framebuffers[0]) {
        CreateFramebuffer(0, true);
    }
}

unsigned RenderTexture::GpuStorageFormat() const {
    if (!SupportsFormat(Format())) {
        throw Device::Error(
            fmt::format("the device cannot draw into \"{}\" in {}", Name(), PixelFormats::Of(Format()).name));
    }
    // Random write may need the wider format, and BindAsImage has to name the same one that the
    // storage was made with.
    if (!enableRandomWrite) {
        return PixelFormats::Of(Format()).storage;
    }
    return PixelFormats::StorageImageFormat(Format(), Device::HasExtension(PixelFormats::kMoreImageFormats)).storage;
}

void RenderTexture::DropIfReshaped() {
    // A change in the number of levels or in enableRandomWrite calls for different storage, so the
    // old one goes, pixels included, and the next bind makes it again.
    if (m_storage && (m_storageLevels != StorageLevels() || m_madeForRandomWrite != enableRandomWrite)) {
        Release();
    }
    m_madeForRandomWrite = enableRandomWrite;
}

void RenderTexture::Bind() {
    DropIfReshaped();
    Texture::Bind();
}

void RenderTexture::BindAsImage(unsigned unit, int mip) {
    static_cast<void>(MipSize(mip));
    if (!enableRandomWrite) {
        throw std::logic_error(
            fmt::format("kernels write \"{}\" only with enableRandomWrite on, set before it is first used", Name()));
    }
    Bind();
    const unsigned storage = GpuStorageFormat();
    glBindImageTexture(unit, m_storage.Get(), mip, GL_FALSE, 0, GL_READ_WRITE, storage);
    m_mipsStale = true;
    // Set after Bind, because a release in there would reset it. A framebuffer made later then
    // keeps what the kernel wrote.
    m_writtenOffTarget = true;
}

void RenderTexture::KeepOnGpuOnly() {
    Texture::KeepOnGpuOnly();
    m_writtenOffTarget = true;
}

void RenderTexture::SetDynamicScale(bool follows) {
    if (std::exchange(m_dynamic, follows) == follows) {
        return;
    }
    std::vector<Handle<RenderTexture>>& followers = TheScaling().followers;
    // Any old entry goes before a new one is added, so a texture is never listed twice.
    std::erase(followers, Handle<RenderTexture>(this));
    if (follows) {
        followers.emplace_back(this);
    }
    // Runs both ways: switching off brings back the unscaled size.
    ApplyScale();
}

void RenderTexture::ApplyScale() {
    const Vector2 scale = m_dynamic ? TheScaling().scale : Vector2(1.0f);
    const glm::ivec2 size(Scaled(m_unscaled.x, scale.x), Scaled(m_unscaled.y, scale.y));
    // A new scale that gives the same size keeps the pixels: a side of 1 stays 1 at every scale
    // from 0.1 to 1.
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
            // Pixels come row by row: at a width of 4, index 6 is column 2 of row 1.
            image.Set(index % size.x, index / size.x, color);
            ++index;
        }
    } else if (BindForReading(mip)) {
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
    }
    return image;
}

Image RenderTexture::ReadArea(int x, int y, int width, int height) const {
    // Subtracting rather than adding keeps the check from overflowing: 100 wide with x at 90
    // leaves 10, so a width of 11 throws. The product is taken last, when both sides are known to
    // fit.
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
    // Matches what CreateFramebuffer allocates: 2 bytes for 16-bit depth, 4 for 24-bit depth with
    // stencil. Zero until level 0 has its framebuffer, since no other level gets a depth buffer.
    const std::size_t depthBytes = !m_depth ? 0 : (m_depthBits <= 16 ? 2 : 4);
    return Texture::GpuBytes() + std::size_t{1} * Width() * Height() * depthBytes;
}

void RenderTexture::BindAsTarget(int mip) {
    static_cast<void>(MipSize(mip));
    // Comes before the look at the framebuffers, because a release empties their list.
    DropIfReshaped();
    if (mip > 0 && autoGenerateMips) {
        throw std::logic_error(fmt::format(
            "the mip levels of \"{}\" are made from the largest; turn autoGenerateMips off to draw them", Name()));
    }
    if (std::ssize(m_framebuffers) <= mip || !*m_framebuffers[mip]) {
        CreateFramebuffer(mip, true);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffers[mip]->Get());
    m_mipsStale = true;
}

void RenderTexture::CreateFramebuffer(int mip, bool clear) {
    // Fills the list up to this level with unmade names, so that the index is the level.
    while (std::ssize(m_framebuffers) <= mip) {
        m_framebuffers.push_back(std::make_unique<GpuName>(GpuName::Kind::Framebuffer));
    }
    // Also after the device has closed, which took the GPU's copy with it.
    m_writtenOffTarget = m_writtenOffTarget && m_storage;
    // Makes the storage when there is none, so the flag above had to be settled first.
    Bind();
    const GLuint framebuffer = m_framebuffers[mip]->Make();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_storage.Get(), mip);
    // Only level 0 gets depth, as the buffer has the texture's full size. Up to 16 bits there is
    // no stencil; above that, depth and stencil share one buffer.
    if (m_depthBits > 0 && mip == 0) {
        const bool small = m_depthBits <= 16;
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth.Make());
        glRenderbufferStorage(GL_RENDERBUFFER, small ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, small ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT,
                                  GL_RENDERBUFFER, m_depth.Get());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Drops the unfinished parts, so that a later call does not take the framebuffer for a
        // usable one.
        Release();
        throw Device::Error(fmt::format("the device cannot draw into \"{}\" at its size and format", Name()));
    }
    if (!clear) {
        return;
    }
    // A scissor rectangle would limit the clear to part of the target.
    glDisable(GL_SCISSOR_TEST);
    if (m_writtenOffTarget) {
        // Kernels or copies filled it: only the new depth buffer starts empty.
        ClearBoundTarget(std::nullopt, mip == 0);
        return;
    }
    // Integers are cleared as integers, or the driver leaves them as they were.
    constexpr GLint kZeros[4] = {};
    switch (PixelFormats::Of(Format()).kind) {
        case PixelFormats::Kind::SignedInteger:
            glClearBufferiv(GL_COLOR, 0, kZeros);
            ClearBoundTarget(std::nullopt, mip == 0);
            break;
        case PixelFormats::Kind::UnsignedInteger:
            glClearBufferuiv(GL_COLOR, 0, reinterpret_cast<const GLuint*>(kZeros));
            ClearBoundTarget(std::nullopt, mip == 0);
            break;
        default:
            ClearBoundTarget(kTransparent, mip == 0);
    }
}

// Binds the level and says whether it can be read. False means that it has neither framebuffer nor
// storage; framebuffer 0 is bound instead, and the caller must not read pixels from it. The
// binding covers drawing too, so whoever draws next has to bind a target again.
bool RenderTexture::BindForReading(int mip) const {
    if (!Device::IsOpen()) {
        throw Device::Error(fmt::format("\"{}\" cannot be read without a graphics device", Name()));
    }
    const bool framed = std::ssize(m_framebuffers) > mip && *m_framebuffers[mip];
    // Passing false keeps the pixels, as this framebuffer is made to read them.
    if (!framed && m_storage) {
        // Kernels or copies wrote a level that nothing has drawn into.
        const_cast<RenderTexture*>(this)->CreateFramebuffer(mip, false);
        return true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framed ? m_framebuffers[mip]->Get() : 0);
    return framed;
}

namespace {

/// Four channels a pixel, as the driver reads back a target of that kind.
template <class Channel>
std::vector<Channel> ReadChannels(GLenum channels, GLenum type, int x, int y, int width, int height) {
    std::vector<Channel> values(std::size_t{4} * width * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, channels, type, values.data());
    return values;
}

template <class Channel>
std::vector<Color> ToColors(const std::vector<Channel>& values, float scale) {
    // A scale of 1/255 maps bytes to the range 0 to 1, so 255 gives 1. With a scale of 1 integers
    // keep their number, exact up to 2^24, beyond which a float starts to round.
    std::vector<Color> colors(values.size() / 4);
    for (std::size_t pixel = 0; pixel < colors.size(); ++pixel) {
        const Channel* at = &values[pixel * 4];
        colors[pixel] = Color(static_cast<float>(at[0]) * scale, static_cast<float>(at[1]) * scale,
                              static_cast<float>(at[2]) * scale, static_cast<float>(at[3]) * scale);
    }
    return colors;
}

}  // namespace

std::vector<Color> RenderTexture::ReadColors(int x, int y, int width, int height, int mip) const {
    if (!BindForReading(mip)) {
        return std::vector<Color>(std::size_t{1} * width * height, kTransparent);
    }
    switch (PixelFormats::Of(Format()).kind) {
        case PixelFormats::Kind::Normalised:
            return ToColors(ReadChannels<std::uint8_t>(GL_RGBA, GL_UNSIGNED_BYTE, x, y, width, height), 1.0f / 255.0f);
        case PixelFormats::Kind::SignedInteger:
            return ToColors(ReadChannels<std::int32_t>(GL_RGBA_INTEGER, GL_INT, x, y, width, height), 1.0f);
        case PixelFormats::Kind::UnsignedInteger:
            return ToColors(ReadChannels<std::uint32_t>(GL_RGBA_INTEGER, GL_UNSIGNED_INT, x, y, width, height), 1.0f);
        default:
            return ToColors(ReadChannels<float>(GL_RGBA, GL_FLOAT, x, y, width, height), 1.0f);
    }
}

std::vector<std::uint8_t> RenderTexture::ReadBytes(int mip) const {
    const glm::ivec2 size = MipSize(mip);
    const PixelFormats::Layout& layout = PixelFormats::Of(Format());
    std::vector<std::uint8_t> bytes(PixelFormats::ByteCount(Format(), size.x, size.y));
    if (PixelFormats::IsInteger(Format())) {
        // Through no float, which would round 32-bit numbers.
        std::vector<std::uint32_t> channels(std::size_t{4} * size.x * size.y);
        if (BindForReading(mip)) {
            const GLenum type = layout.kind == PixelFormats::Kind::SignedInteger ? GL_INT : GL_UNSIGNED_INT;
            channels = ReadChannels<std::uint32_t>(GL_RGBA_INTEGER, type, 0, 0, size.x, size.y);
        }
        // The driver gives four channels a pixel and the format keeps the first ones: at 8 bytes a
        // pixel, 2 of the 4.
        const std::size_t kept = layout.bytes / sizeof(std::uint32_t);
        for (std::size_t pixel = 0; pixel < channels.size() / 4; ++pixel) {
            std::memcpy(&bytes[pixel * layout.bytes], &channels[pixel * 4], kept * sizeof(std::uint32_t));
        }
        return bytes;
    }
    const std::vector<Color> colors = ReadColors(0, 0, size.x, size.y, mip);
    for (std::size_t pixel = 0; pixel < colors.size(); ++pixel) {
        layout.write(&bytes[pixel * layout.bytes], colors[pixel]);
    }
    return bytes;
}

namespace ScalableBuffers {

Vector2 Scale() {
    return TheScaling().scale;
}

void Resize(float widthScale, float heightScale) {
    // NaN counts as 1; 0 becomes 0.1 and 2 becomes 1, so no scale falls below a tenth.
    const auto clamp = [](float scale) { return std::isnan(scale) ? 1.0f : Clamp(scale, 0.1f, 1.0f); };
    TheScaling().scale = {clamp(widthScale), clamp(heightScale)};
    std::vector<Handle<RenderTexture>>& followers = TheScaling().followers;
    std::erase(followers, nullptr);
    // Goes through a copy, so a change to the list during the loop cannot invalidate it.
    for (const Handle<RenderTexture> texture : std::vector(followers)) {
        if (texture) {
            texture->ApplyScale();
        }
    }
}

}  // namespace ScalableBuffers

void ClearBoundTarget(std::optional<Color> color, bool depth) {
    if (color) {
        // Clears obey the write masks, so each mask is opened first, and it stays open afterwards.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearBufferfv(GL_COLOR, 0, &color->r);
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        glStencilMask(0xff);
        // Depth and stencil go together here; a target without them is unaffected.
        glClearBufferfi(GL_DEPTH_STENCIL, 0, 1.0f, 0);
    }
}

void ClearBoundStencil() {
    const GLint zero = 0;
    glStencilMask(0xff);
    glClearBufferiv(GL_STENCIL, 0, &zero);
}

// Sets the depth to 1, the farthest, and leaves the stencil as it is.
void ClearBoundDepth() {
    const GLfloat farthest = 1.0f;
    glDepthMask(GL_TRUE);
    glClearBufferfv(GL_DEPTH, 0, &farthest);
}

}  // namespace Engine
