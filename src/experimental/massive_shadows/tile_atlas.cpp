/*
 * Bakes shadows one tile at a time: a camera renders a command list into a small texture, which is
 * then drawn over one square of the large one. CreateAtlas must come first. A bake then takes a
 * tile from GetFreeTile, aims the camera, and calls RenderCommands before CopyIntoAtlas, since
 * tileRt holds only the latest render. FreeTileQueue holds the numbers of the tiles not handed
 * out, while m_Tileinfos keeps every tile.
 */
#include "experimental/massive_shadows/tile_atlas.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/graphics/immediate.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/pixel_formats.h"

namespace Torvik::Experimental {

using Engine::Handle;
using Engine::PixelFormat;
using Engine::RenderTexture;

PixelFormat ShadowAtlasFormat() {
    // Tried in order of preference; the first supported one wins.
    for (const PixelFormat format : {PixelFormat::Red8, PixelFormat::Rg8, PixelFormat::Rgb565}) {
        if (RenderTexture::SupportsFormat(format)) {
            return format;
        }
    }
    return PixelFormat::Rgba8;
}

PixelFormat ShownAtlasFormat() {
    return RenderTexture::SupportsFormat(PixelFormat::Rgb565) ? PixelFormat::Rgb565 : PixelFormat::Rgba8;
}

std::string FormatName(PixelFormat format) {
    return Engine::PixelFormats::Of(format).name;
}

Handle<Engine::Camera> AddShadowCamera(Engine::SceneObject& object, Handle<RenderTexture> target) {
    const auto camera = object.AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->clearMode = Engine::ClearMode::Color;
    camera->backgroundColor = Engine::kWhite;
    // No scene layer is drawn, so an empty command list leaves plain white.
    camera->cullingMask = 0;
    camera->target = target;
    camera->farPlane = 30.0f;
    camera->SetEnabled(false);
    return camera;
}

void RenderOnce(Engine::Camera& camera, const std::shared_ptr<Engine::CommandList>& commands,
                Handle<RenderTexture> target) {
    // The list is attached for this one render and emptied after it, so the next tile does not
    // draw these commands again.
    camera.target = target;
    camera.AddCommands(Engine::CameraStage::AfterOpaque, commands);
    camera.Render();
    camera.RemoveCommands(Engine::CameraStage::AfterOpaque, *commands);
    commands->Clear();
}

std::shared_ptr<TileInfo> TileAtlas::GetFreeTile() {
    if (FreeTileQueue.empty()) {
        return nullptr;
    }
    const int id = FreeTileQueue.front();
    FreeTileQueue.pop_front();
    return m_Tileinfos.at(id);
}

void TileAtlas::ReturnTile(std::shared_ptr<TileInfo> tile) {
    if (!tile) {
        return;
    }
    const auto own = m_Tileinfos.find(tile->ID);
    // Compared by pointer as well as by number, because a tile from an earlier atlas can carry the
    // same ID. The count keeps a tile returned twice from being queued twice and handed to two
    // casters.
    if (own == m_Tileinfos.end() || own->second != tile || std::ranges::count(FreeTileQueue, tile->ID) > 0) {
        return;
    }
    tile->state = TileState::IDLE;
    FreeTileQueue.push_back(tile->ID);
}

void TileAtlas::CreateAtlas(Engine::SceneObject& owner, PixelFormat format) {
    tileRt = Engine::Create<RenderTexture>(kTileSize, kTileSize, 0, format);
    tileRt->SetName("ShadowTile");
    megaTexture = Engine::Create<RenderTexture>(kAtlasSize, kAtlasSize, 0, format);
    megaTexture->SetName("ShadowAtlas");

    const auto cameraObject = Engine::Create<Engine::SceneObject>("VCamera");
    CameraTrans = cameraObject->GetTransform();
    CameraTrans->SetParent(owner.GetTransform(), false);
    VCam = AddShadowCamera(*cameraObject, tileRt);
    // Nothing is attached yet, so this clears the tile to white, and the blit spreads that white
    // over the whole atlas.
    VCam->Render();
    Engine::Painter(megaTexture).Blit(tileRt);

    commandBuffer = std::make_shared<Engine::CommandList>();
    commandBuffer->name = "ShadowVT";
    m_Tileinfos.clear();
    FreeTileQueue.clear();
    for (int id = 0; id < kTileCount; ++id) {
        // Numbers run along the rows: 10 becomes column 2, row 1, and 63 becomes column 7, row 7.
        m_Tileinfos.emplace(id, std::make_shared<TileInfo>(id, id % kTileNumber, id / kTileNumber));
        FreeTileQueue.push_back(id);
    }
}

void TileAtlas::ReleaseAtlas() {
    if (VCam && commandBuffer) {
        VCam->RemoveCommands(Engine::CameraStage::AfterOpaque, *commandBuffer);
    }
    if (CameraTrans) {
        Engine::DestroyNow(CameraTrans->Owner());
    }
    Engine::DestroyNow(tileRt);
    Engine::DestroyNow(megaTexture);
    commandBuffer.reset();
    CameraTrans = nullptr;
    VCam = nullptr;
    FreeTileQueue.clear();
    m_Tileinfos.clear();
}

void TileAtlas::AimCamera(Engine::Vector3 position, Engine::Vector3 light, float size) {
    CameraTrans->SetPosition(position);
    CameraTrans->SetRotation(Engine::LookRotation(light));
    VCam->orthographicSize = size;
}

void TileAtlas::RenderCommands(Handle<RenderTexture> target) {
    RenderOnce(*VCam, commandBuffer, target);
    VCam->target = tileRt;
}

void TileAtlas::CopyIntoAtlas(const TileInfo& tile) {
    namespace Immediate = Engine::Immediate;
    // Whoever draws by hand around us keeps the target it had.
    const Handle<RenderTexture> active = RenderTexture::Active();
    Immediate::SetTarget(megaTexture);
    Immediate::PushMatrix();
    // Bottom and top are given as 1024 and 0, so y grows downwards as in TilePixels, and tile 10
    // lands with its top left corner at (256, 128).
    Immediate::LoadPixelMatrix(0.0f, kAtlasSize, kAtlasSize, 0.0f);
    Immediate::DrawTexture(TilePixels(tile.x, tile.y), tileRt);
    Immediate::PopMatrix();
    Immediate::SetTarget(active);
}

}  // namespace Torvik::Experimental
