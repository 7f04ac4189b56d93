/*
 * Copies the finished screen into a pooled texture, scales it through a shader, reads it back and
 * saves it as a PNG. Capture prepares the buffers and hangs a command list on the camera; Update
 * counts frames until the list has had a frame to run, then calls ReadBack and SaveToPersist and
 * raises onCaptured. The pooled texture and the list belong together: the list names that texture,
 * so both are dropped after a read-back, in Clear and when the screen's size changes. BlitMaterial
 * is shared by all the tools and gates each capture.
 */
#include "rendering/capture/camera_capture_tool.h"

#include <fmt/chrono.h>

#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture_pool.h"
#include "engine/host/host.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"
#include "resources/manager/resource_manager.h"

namespace Torvik::Graphics {
namespace {

using Engine::Handle;

constexpr int kMaxHeight = 720;

/// The capture material, made once; null while the shader cannot be had.
Handle<Engine::Material> BlitMaterial() {
    struct Loaded {
        Handle<Engine::Shader> shader;
        Handle<Engine::Material> material;
        bool reported = false;
    };
    // Allocated and never freed, so that it outlives other statics; the shutdown handler below
    // lets go of the handles, and a later call loads them afresh.
    static auto& loaded = *new Loaded;
    static const bool kForgottenAtShutdown = (
        Engine::Application::OnShutDown() += [] { loaded = {}; }, true);
    static_cast<void>(kForgottenAtShutdown);
    if (loaded.material) {
        return loaded.material;
    }
    Ilvo::ResourceManager& resources = Ilvo::ResourceManager::Instance();
    if (!loaded.shader && resources.IsInitialised()) {
        loaded.shader = resources.TryLoadAsset<Engine::Shader>(std::string(CameraCaptureTool::kShaderPath));
    }
    if (!loaded.shader) {
        if (!std::exchange(loaded.reported, true)) {
            Base::LogError("CameraCaptureTool: no shader \"{}\"; screenshots are off", CameraCaptureTool::kShaderPath);
        }
        return nullptr;
    }
    loaded.material = Engine::Create<Engine::Material>(loaded.shader);
    return loaded.material;
}

}  // namespace

glm::ivec2 CameraCaptureTool::OutputSize() {
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    // Two thirds of the height, capped: 1920 by 1080 gives 720 high and 1920 / 1080 * 720 = 1280
    // wide; 1600 by 900 gives 600 and 1067. The width follows from the rounded height, which keeps
    // the shape.
    const int outputHeight = std::min(static_cast<int>(std::nearbyintf(height * 2.0f / 3.0f)), kMaxHeight);
    const float outputWidth = width / height * static_cast<float>(outputHeight);
    return {std::max(1, static_cast<int>(std::nearbyintf(outputWidth))), std::max(1, outputHeight)};
}

void CameraCaptureTool::Flip(Engine::Texture& texture) {
    const std::span<const std::uint8_t> pixels = texture.RawData();
    // Bytes per row, derived from the total, so that the format's pixel size need not be known;
    // this needs rows of equal length and a height above 0.
    const std::size_t row = pixels.size() / static_cast<std::size_t>(texture.Height());
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < texture.Height(); ++y) {
        std::copy_n(&pixels[row * y], row, &flipped[row * (texture.Height() - 1 - y)]);
    }
    texture.Write(0, 0, texture.Width(), texture.Height(), flipped);
}

void CameraCaptureTool::OnCreate() {
    _camera = Owner()->GetComponent<Engine::Camera>();
}

void CameraCaptureTool::OnDestroy() {
    Clear();
}

void CameraCaptureTool::Capture() {
    if (!_camera || !BlitMaterial()) {
        return;
    }
    const glm::ivec2 output = OutputSize();
    if (rt && rt->Size() != Engine::Screen::Size()) {
        // The list copies into the texture that it was made with.
        Engine::TexturePool::Return(std::exchange(rt, nullptr));
        ForgetCommands();
    }
    if (!rt) {
        rt = Engine::TexturePool::Borrow(Engine::Screen::Width(), Engine::Screen::Height());
    }
    // The screen may have changed size since the last capture: the read-back must fit.
    if (outputBuffer && outputBuffer->Size() != Engine::Vector2(output)) {
        Engine::DestroyNow(std::exchange(outputBuffer, nullptr));
    }
    if (!outputBuffer) {
        outputBuffer = Engine::Create<Engine::Texture>(output.x, output.y, Engine::PixelFormat::Rgb8);
        outputBuffer->SetName("ScreenShot");
    }
    // The list lives from Capture to read-back, so a second call while one is pending adds no
    // second copy and only starts the count again.
    if (!_cmdBuffer) {
        _cmdBuffer = std::make_shared<Engine::CommandList>();
        _cmdBuffer->name = "Camera Capture";
        _cmdBuffer->Blit(Engine::RenderTargetId::Of(&Engine::Screen::Target()), Engine::RenderTargetId::Of(rt));
        _camera->AddCommands(Engine::CameraStage::AfterEverything, _cmdBuffer);
    }
    _tickCount = 0;
    _capture = true;
}

void CameraCaptureTool::Update() {
    if (!_capture) {
        return;
    }
    // The first Update after Capture moves the count from 0 to 1 and the second reads back, which
    // leaves a frame between them for the camera to run the list.
    if (_tickCount != 1) {
        ++_tickCount;
        return;
    }
    ReadBack();
    // Lowered before the events are raised, so that a handler may call Capture and have its
    // request stand.
    _capture = false;
    SaveToPersist();
    Base::RaiseGuarded(onCaptured);
    _tickCount = 0;
}

void CameraCaptureTool::ReadBack() {
    const glm::ivec2 output = OutputSize();
    const Handle<Engine::RenderTexture> scaled = Engine::TexturePool::Borrow(output.x, output.y);
    if (rt && BlitMaterial()) {
        Engine::Painter(scaled).Blit(rt, BlitMaterial());
    }
    if (!outputBuffer || outputBuffer->Size() != Engine::Vector2(output)) {
        Engine::DestroyNow(std::exchange(outputBuffer, nullptr));
        outputBuffer = Engine::Create<Engine::Texture>(output.x, output.y, Engine::PixelFormat::Rgb8);
        outputBuffer->SetName("ScreenShot");
    }
    // The active target is global state, so the former one is put back after the read.
    const Handle<Engine::RenderTexture> active = Engine::RenderTexture::Active();
    Engine::RenderTexture::SetActive(scaled);
    Base::Guarded([&] { outputBuffer->ReadPixels({0.0f, 0.0f, float(output.x), float(output.y)}, 0, 0); });
    // GL's textures start at the bottom, as the picture does: no flip.
    Engine::RenderTexture::SetActive(active);
    Engine::TexturePool::Return(scaled);
    Engine::TexturePool::Return(std::exchange(rt, nullptr));
    ForgetCommands();
}

void CameraCaptureTool::SaveToPersist() {
    if (!outputBuffer) {
        return;
    }
    try {
        const auto now = std::chrono::system_clock::to_time_t(Engine::CurrentHost().UtcNow());
        fileName = fmt::format("ScreenShot{:%Y%m%d%H%M%S}.png", fmt::localtime(now));
        const std::string folder = Base::JoinPath(Engine::CurrentHost().Folders().persistent, "ScreenShots");
        Base::CreateFolders(folder);
        const std::string path = Base::JoinPath(folder, fileName);
        Base::WriteAtomically(path, outputBuffer->EncodePng());
        // Set only after the write succeeds, while fileName already holds the name of the attempt,
        // for the warning too.
        outputPersistPath = path;
    } catch (const std::exception& failure) {
        Base::LogWarning("CameraCaptureTool: the screenshot \"{}\" was not saved: {}", fileName, failure.what());
        return;
    }
    Base::RaiseGuarded(onSavedToPersist);
}

void CameraCaptureTool::Clear() {
    Engine::TexturePool::Return(std::exchange(rt, nullptr));
    Engine::DestroyNow(std::exchange(outputBuffer, nullptr));
    ForgetCommands();
    _tickCount = 0;
    _capture = false;
    outputPersistPath.reset();
}

void CameraCaptureTool::ForgetCommands() {
    // The camera may be gone before this component; then there is nothing to take the list off.
    if (_cmdBuffer && _camera) {
        _camera->RemoveCommands(Engine::CameraStage::AfterEverything, *_cmdBuffer);
    }
    _cmdBuffer.reset();
}

}  // namespace Torvik::Graphics
