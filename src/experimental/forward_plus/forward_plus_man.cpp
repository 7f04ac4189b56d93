/*
 * Culls point lights per screen tile for one camera and publishes the lists to lit shaders.
 * Enabling subscribes to the light group and builds the GPU resources; a light refresh then fills
 * a table in main memory, and a render of the camera uploads it before the recorded commands copy
 * the depth and run the culling kernel. `m_live` turns true only after the whole setup, and both
 * the upload and the read-back test it first. Teardown unhooks the commands and globals before it
 * destroys the buffers. The utility at the end tracks one current component and whether it should
 * run.
 */
#include "experimental/forward_plus/forward_plus_man.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/log.h"
#include "engine/assets/built_in.h"
#include "engine/graphics/device.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/screen.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Experimental {
namespace {

using Engine::Handle;

/// The graphics shader level at which compute kernels run.
constexpr int kComputeShaderLevel = 50;

// What lit shaders read: the grid as a global texture, the lists and the table as storage blocks.
Engine::PropertyId LightsGridId() {
    static const Engine::PropertyId id("g_lightsGrid");
    return id;
}
constexpr std::string_view kLightsIndexBuffer = "g_lightsIndexBuffer";
constexpr std::string_view kLights = "g_lights";

/// Column by column: element i is row i % 4 of column i / 4.
std::vector<float> ColumnMajor(const Engine::Matrix4& matrix) {
    std::vector<float> values(16);
    for (int i = 0; i < 16; ++i) {
        // The matrix is indexed by column first, so element 6 is `matrix[1][2]`: column 1, row 2.
        values[i] = matrix[i / 4][i % 4];
    }
    return values;
}

/// Zeroed: a buffer takes GPU memory when it is first written.
Handle<Engine::ComputeBuffer> MakeBuffer(int count, int stride) {
    const auto buffer = Engine::Create<Engine::ComputeBuffer>(count, stride);
    // The count is widened before the multiplication, so the byte size is computed in `size_t` and
    // not in `int`.
    buffer->SetData(std::span<const std::byte>(std::vector<std::byte>(static_cast<std::size_t>(count) * stride)));
    return buffer;
}

template <class T>
void Release(Handle<T>& object) {
    // The member is null before the object is destroyed, so no dangling handle stays behind and a
    // later teardown does not destroy the object twice.
    Engine::DestroyNow(std::exchange(object, nullptr));
}

}  // namespace

bool ForwardPlusMan::IsSupport() {
    return Engine::Device::SupportsComputeShaders() && Engine::Device::GraphicsShaderLevel() >= kComputeShaderLevel;
}

void ForwardPlusMan::OnEnable() {
    if (!IsSupport()) {
        Base::LogWarning("ForwardPlus on \"{}\": this device runs no compute kernels, so its lights are not culled",
                         Owner()->Name());
        return;
    }
    // Until the first refresh the table holds 256 entries with `enabled` 0, so a render before it
    // uploads no lights.
    m_torviklightDatas = std::make_unique<Torvik::Experimental::LightTable>();
    // The overflow warning comes at most once per enable, however often the lights refresh.
    m_reportedOverflow = false;
    Subscribe();
    InitBuffer();
}

void ForwardPlusMan::OnDisable() {
    // `OnEnable` set nothing up on such a device, so there is nothing to undo.
    if (!IsSupport()) {
        return;
    }
    ReleaseBuffer();
    Release(DebugMat);
    m_torviklightDatas.reset();
    Unsubscribe();
}

void ForwardPlusMan::OnDestroy() {
    ReleaseBuffer();
    Release(DebugMat);
    Unsubscribe();
}

void ForwardPlusMan::Subscribe() {
    // Dropping the earlier subscription first keeps a repeated call from registering the callback
    // twice.
    Unsubscribe();
    // The group is picked once per enable. If another one becomes current later, this component
    // goes on listening to the one kept here.
    m_group = Graphics::RealtimeLightGroup::current();
    if (m_group) {
        m_group->OnLightRefreshCallback += {this, &ForwardPlusMan::InjectionTorvikLight};
    }
}

void ForwardPlusMan::Unsubscribe() {
    if (m_group) {
        // The callback comes off the group that was kept at subscription, which need not be the
        // current one any more.
        m_group->OnLightRefreshCallback -= {this, &ForwardPlusMan::InjectionTorvikLight};
    }
    m_group = nullptr;
}

void ForwardPlusMan::InitBuffer() {
    if (!m_camera) {
        m_camera = Owner()->GetComponent<Engine::Camera>();
    }
    if (!m_camera) {
        Base::LogWarning("ForwardPlus on \"{}\": the object has no camera, so nothing is culled", Owner()->Name());
        return;
    }
    // The culling commands are attached to the stage after the depth texture, so the camera has to
    // produce one.
    m_camera->depthTexture = true;
    m_camera->depthNormalsTexture = false;
    // Detached ahead of the program check, so that leaving there does not keep an earlier command
    // list on the camera.
    DetachCommands();
    if (!CS_precomputeFrustums) {
        CS_precomputeFrustums = Engine::BuiltIn::Load<Engine::ComputeShader>("precomputeFrustums");
    }
    if (!CS_lightCulling) {
        CS_lightCulling = Engine::BuiltIn::Load<Engine::ComputeShader>("lightCulling");
    }
    if (!CS_precomputeFrustums || !CS_lightCulling) {
        Base::LogError("ForwardPlus on \"{}\": the compute program \"{}\" is missing, so nothing is culled",
                       Owner()->Name(), CS_precomputeFrustums ? "lightCulling" : "precomputeFrustums");
        return;
    }
    ReleaseBuffer();

    // The display mode's, as the tiles follow it; not the camera's.
    const glm::ivec2 resolution = Engine::Screen::CurrentResolution();
    const int width = resolution.x;
    const int height = resolution.y;
    // A zero size would make the reciprocals below divide by zero and leave the buffers without
    // elements.
    if (width <= 0 || height <= 0) {
        Base::LogWarning("ForwardPlus on \"{}\": the display mode is {} x {}, which has no tiles, so nothing is culled",
                         Owner()->Name(), width, height);
        return;
    }
    // At 1920 x 1080 this gives 120 x 68 tiles, 8160 in all; the buffers per tile are sized from
    // that count.
    m_tiles = TilesOver(width, height);
    m_frustumBuffer = MakeBuffer(m_tiles.Count(), 64);
    m_lightListBuffer = MakeBuffer(kLightTableSize, sizeof(LightData));
    // A single 4-byte value, bound to the culling kernel as "currentIndex" and set back to zero by
    // `BeforeRender`.
    m_currentLightIndexBuffer = MakeBuffer(1, 4);
    // Room for a full list in every tile: 8160 tiles x 64 lights = 522240 indices of 4 bytes each.
    m_lightIndexBuffer = MakeBuffer(m_tiles.Count() * LIGHTS_PER_TILE, 4);

    m_RT_depthTexture = Engine::Create<Engine::RenderTexture>(width, height, 24, Engine::PixelFormat::RedFloat);
    m_RT_depthTexture->SetName("DepthTexture");
    m_RT_depthTexture->filter = Engine::TextureFilter::Point;
    // Each texel holds two integers, the start and length of a tile's list, which `ReadLightLists`
    // reads back as an `ivec2`.
    m_RT_lightsGrid = Engine::Create<Engine::RenderTexture>(m_tiles.x, m_tiles.y, 0, Engine::PixelFormat::RgInt);
    m_RT_lightsGrid->SetName("LightsGrid");
    m_RT_lightsGrid->filter = Engine::TextureFilter::Point;
    // Random write is requested before `Create`, as the culling kernel writes to this texture.
    m_RT_lightsGrid->enableRandomWrite = true;
    m_RT_lightsGrid->Create();

    // Reciprocal picture size, then tile counts: (1/1920, 1/1080, 120, 68) at 1920 x 1080. Both
    // kernels get the same values, so they agree on the tiling.
    const Engine::Vector4 data(1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height),
                               static_cast<float>(m_tiles.x), static_cast<float>(m_tiles.y));
    // The projection is read once here. The frustums and the recorded commands keep it until the
    // component is enabled again, whereas the view matrix is refreshed for each render.
    const std::vector<float> inverseProjection =
        ColumnMajor(glm::inverse(Engine::Camera::GpuProjectionMatrix(m_camera->ProjectionMatrix(), false)));
    Engine::ComputeShader& frustums = *CS_precomputeFrustums;
    frustums.SetVector("data", data);
    frustums.SetFloats("InverseProjection", inverseProjection);
    frustums.SetBuffer(0, "frustums", m_frustumBuffer);
    // The group counts round up so that a remainder still gets a group: 120 x 68 tiles become 8 x
    // 5 groups. The culling dispatch differs, with one group for each tile.
    frustums.Dispatch(0, (m_tiles.x + 15) / 16, (m_tiles.y + 15) / 16, 1);

    m_copyDepthMat = Engine::Create<Engine::Material>(Engine::Shader::Find("Hidden/ForwardPlus/CopyDepth"));
    DebugMat = Engine::Create<Engine::Material>(Engine::Shader::Find("Hidden/ForwardPlus/Debug"));
    if (!DebugLUT) {
        DebugLUT = Engine::BuiltIn::Load<Engine::Texture>("debugLut");
    }
    DebugMat->SetTexture("lightsGrid", m_RT_lightsGrid);
    DebugMat->SetFloat("screenWidth", static_cast<float>(width));
    DebugMat->SetFloat("screenHeight", static_cast<float>(height));
    DebugMat->SetTexture("lutmap", DebugLUT);

    Engine::ComputeShader& culling = *CS_lightCulling;
    culling.SetTexture(0, "lightsGrid", m_RT_lightsGrid);
    culling.SetTexture(0, "depthBuffer", m_RT_depthTexture);
    culling.SetBuffer(0, "lights", m_lightListBuffer);
    Engine::ShaderGlobals& globals = Engine::ShaderGlobals::Instance();
    // Lit shaders find the results through these globals; `ReleaseBuffer` clears them again if
    // they still point at this component's objects.
    globals.SetTexture(LightsGridId(), m_RT_lightsGrid);
    Engine::ComputeBuffer::SetGlobal(kLightsIndexBuffer, m_lightIndexBuffer);
    Engine::ComputeBuffer::SetGlobal(kLights, m_lightListBuffer);

    BuildCommands(data, inverseProjection);
    m_camera->onPreRender += {this, &ForwardPlusMan::BeforeRender};
    // Set last, so that an early return above leaves `BeforeRender` and `ReadLightLists` inactive.
    m_live = true;
}

// Records the GPU work once; the camera then runs the list at its stage. The depth copy must come
// before the dispatch, because the kernel reads `m_RT_depthTexture` as its depth buffer. The list
// refers to the present buffers and tile counts, so it has to be rebuilt whenever those are.
void ForwardPlusMan::BuildCommands(Engine::Vector4 data, const std::vector<float>& inverseProjection) {
    m_commandBuffer = std::make_shared<Engine::CommandList>();
    m_commandBuffer->name = "ForwardPlus";
    m_commandBuffer->Blit(Engine::RenderTargetId::Of(m_RT_depthTexture), m_copyDepthMat);
    m_commandBuffer->SetKernelBuffer(CS_lightCulling, 0, "frustums", m_frustumBuffer);
    m_commandBuffer->SetKernelBuffer(CS_lightCulling, 0, "currentIndex", m_currentLightIndexBuffer);
    m_commandBuffer->SetKernelBuffer(CS_lightCulling, 0, "lightsIndexBuffer", m_lightIndexBuffer);
    m_commandBuffer->SetKernelVector(CS_lightCulling, "data", data);
    m_commandBuffer->SetKernelFloats(CS_lightCulling, "InverseProjection", inverseProjection);
    m_commandBuffer->Dispatch(CS_lightCulling, 0, m_tiles.x, m_tiles.y, 1);
    m_camera->AddCommands(Engine::CameraStage::AfterDepthTexture, m_commandBuffer);
}

void ForwardPlusMan::DetachCommands() {
    if (m_commandBuffer && m_camera) {
        // The camera is told which list to remove by the list itself, so the pointer is reset only
        // afterwards.
        m_camera->RemoveCommands(Engine::CameraStage::AfterDepthTexture, *m_commandBuffer);
    }
    m_commandBuffer.reset();
}

// May run repeatedly, as when `OnDestroy` follows `OnDisable`: the hooks and globals are guarded,
// and `Release` has already nulled the handles. `DebugMat` is not included; the callers release it
// themselves.
void ForwardPlusMan::ReleaseBuffer() {
    // The commands and the globals would otherwise reach buffers that are gone.
    DetachCommands();
    if (m_camera) {
        m_camera->onPreRender -= {this, &ForwardPlusMan::BeforeRender};
    }
    // Those that another culling has bound since stay.
    Engine::ShaderGlobals& globals = Engine::ShaderGlobals::Instance();
    if (m_RT_lightsGrid && globals.GetTexture(LightsGridId()) == m_RT_lightsGrid) {
        globals.SetTexture(LightsGridId(), nullptr);
    }
    if (m_lightIndexBuffer && Engine::ComputeBuffer::Global(kLightsIndexBuffer) == m_lightIndexBuffer) {
        Engine::ComputeBuffer::SetGlobal(kLightsIndexBuffer, nullptr);
    }
    if (m_lightListBuffer && Engine::ComputeBuffer::Global(kLights) == m_lightListBuffer) {
        Engine::ComputeBuffer::SetGlobal(kLights, nullptr);
    }
    m_live = false;
    Release(m_frustumBuffer);
    Release(m_lightListBuffer);
    Release(m_currentLightIndexBuffer);
    Release(m_lightIndexBuffer);
    Release(m_RT_depthTexture);
    Release(m_RT_lightsGrid);
    Release(m_copyDepthMat);
}

void ForwardPlusMan::BeforeRender(Handle<Engine::Camera> camera) {
    if (!m_live || camera != m_camera) {
        return;
    }
    CS_lightCulling->SetFloats("WorldToViewMatrix", ColumnMajor(camera->ViewMatrix()));
    const std::uint32_t zero = 0;
    // Without this the counter would carry over the value that the previous render left in it.
    m_currentLightIndexBuffer->SetData(std::span(&zero, 1));
    if (DebugFindAllLight) {
        // The scan goes into a temporary table on each render and leaves the group's table alone,
        // so clearing the flag brings the group's lights back at the next render.
        const std::unique_ptr<Torvik::Experimental::LightTable> every = EveryPointLight();
        m_lightListBuffer->SetData(std::span<const LightData>(*every));
    } else if (m_torviklightDatas) {
        m_lightListBuffer->SetData(std::span<const LightData>(*m_torviklightDatas));
    }
}

std::unique_ptr<Torvik::Experimental::LightTable> ForwardPlusMan::EveryPointLight() const {
    auto table = std::make_unique<Torvik::Experimental::LightTable>();
    std::size_t next = 0;
    // Those of active objects, whether the light itself is switched on or not: the group switches point lights off.
    for (const Handle<Engine::Component> found : Engine::SceneObject::FindComponents(Base::TypeOf<Engine::Light>())) {
        const auto& light = static_cast<const Engine::Light&>(*found);
        if (light.kind != Engine::LightKind::Point) {
            continue;
        }
        const Engine::Color lit = light.color * light.intensity;
        (*table)[next++] = {light.GetTransform()->Position(), 1.0f, {lit.r, lit.g, lit.b}, light.range};
        // The table is full at 256 lights, and further ones are dropped without a warning.
        if (next == table->size()) {
            break;
        }
    }
    return table;
}

void ForwardPlusMan::InjectionTorvikLight(const Graphics::RealtimeLightGroup::LightList& directionalLights,
                                          const Graphics::RealtimeLightGroup::LightList& pointLights) {
    if (!m_torviklightDatas) {
        m_torviklightDatas = std::make_unique<Torvik::Experimental::LightTable>();
    }
    // With 1 directional and 300 point lights, the first 3 point lights stay with the group, 297
    // are offered, 256 fit and `left` is 41. The warning then names 297 lights, since it counts
    // only those handed over.
    const int left = FillLightTable(*m_torviklightDatas, directionalLights.size(), pointLights);
    if (left > 0 && !m_reportedOverflow) {
        m_reportedOverflow = true;
        Base::LogWarning("ForwardPlus on \"{}\": the light group hands over {} point lights for a table of {}; the "
                         "last {} are not lit",
                         Owner()->Name(), left + kLightTableSize, kLightTableSize, left);
    }
}

void ForwardPlusMan::OnRenderImage(Handle<Engine::RenderTexture> source, Handle<Engine::RenderTexture> destination) {
    Engine::Painter painter(destination);
    // `DebugMat` already holds the lights grid, the picture size and the colour table from
    // `InitBuffer`; without `DebugView` the picture is blitted with no material.
    painter.Blit(source, DebugView ? DebugMat : nullptr);
}

std::vector<LightData> ForwardPlusMan::LightTable() const {
    if (!m_torviklightDatas) {
        return {};
    }
    // A copy of all 256 entries, empty ones included; changing it does not affect what is
    // uploaded.
    return {m_torviklightDatas->begin(), m_torviklightDatas->end()};
}

std::vector<std::vector<int>> ForwardPlusMan::ReadLightLists() const {
    if (!m_live) {
        return {};
    }
    const std::vector<std::uint8_t> bytes = m_RT_lightsGrid->ReadBytes();
    std::vector<glm::ivec2> grid(bytes.size() / sizeof(glm::ivec2));
    std::memcpy(grid.data(), bytes.data(), grid.size() * sizeof(glm::ivec2));
    std::vector<std::uint32_t> indices(static_cast<std::size_t>(m_tiles.Count()) * LIGHTS_PER_TILE);
    m_lightIndexBuffer->GetData(std::span(indices));
    std::vector<std::vector<int>> lists(grid.size());
    for (std::size_t tile = 0; tile < grid.size(); ++tile) {
        const int start = std::clamp(grid[tile].x, 0, static_cast<int>(indices.size()));
        // Start and length are clamped so the copy stays inside the buffer: with 522240 indices, a
        // start of 522230 and a length of 64 yield only 10.
        const int count = std::clamp(grid[tile].y, 0, static_cast<int>(indices.size()) - start);
        lists[tile].assign(indices.begin() + start, indices.begin() + start + count);
    }
    return lists;
}

// ForwardPlusUtil

bool& ForwardPlusUtil::enableForwardPlus() {
    // The comma expression registers the shutdown handler once, on first use, and then yields
    // true. The handler restores true, so a later run in the same process does not inherit a
    // disabled state.
    static bool enabled = (
        Engine::Application::OnShutDown() += [] { enableForwardPlus() = true; }, true);
    return enabled;
}

Handle<ForwardPlusMan>& ForwardPlusUtil::current() {
    static Handle<ForwardPlusMan> managed;
    return managed;
}

Handle<ForwardPlusMan> ForwardPlusUtil::AddForwardPlus(Handle<Engine::Camera> camera) {
    if (!camera) {
        Base::LogInfo("Failed to Add ForwardPlus:Cam is Null");
        return nullptr;
    }
    const Handle<ForwardPlusMan> added = camera->Owner()->GetOrAddComponent<ForwardPlusMan>();
    // Adding to the same camera again returns the same component, which must not be destroyed
    // here.
    if (current() && current() != added) {
        Engine::Destroy(current());
    }
    added->SetEnabled(enableForwardPlus());
    current() = added;
    return added;
}

void ForwardPlusUtil::SetEnable(bool enable) {
    // A repeated value does nothing, even if the component was switched directly in the meantime.
    // Without a current component the flag is still stored, and `AddForwardPlus` applies it to the
    // next one.
    if (enable == enableForwardPlus()) {
        return;
    }
    if (current()) {
        current()->SetEnabled(enable);
    }
    enableForwardPlus() = enable;
}

}  // namespace Torvik::Experimental
