#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/command_list.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/scene_object.h"
#include "experimental/massive_shadows/shadow_geometry.h"

namespace Torvik::Experimental {

enum class TileState { IDLE = 0, RENDERING = 1, FINISH = 2 };

/// One square of an atlas: its number, and its column and row counted from the top left.
class TileInfo final : public Base::Object {
public:
    TileInfo(int id, int column, int row) : ID(id), x(column), y(row) {}

    int ID;
    int x;
    int y;
    /// Set back to `IDLE` when the tile is given back; nothing else reads it.
    TileState state = TileState::IDLE;
};

/// The format of the atlas and of the tile it is drawn through: the smallest that the device draws into, one 8-bit
/// channel first, and the default one where it has none of the small ones.
[[nodiscard]] Engine::PixelFormat ShadowAtlasFormat();
/// The format of an atlas that materials show as their colour: the smallest with red, green and blue that the device
/// draws into, so that white reads back white (one channel alone reads back red), and the default one where it has
/// no smaller one.
[[nodiscard]] Engine::PixelFormat ShownAtlasFormat();
[[nodiscard]] std::string FormatName(Engine::PixelFormat format);

/// Puts a camera on `object` that renders, on demand only, what the command lists attached to it draw into `target`,
/// over white: orthographic, culling every layer, disabled, 30 units deep.
Engine::Handle<Engine::Camera> AddShadowCamera(Engine::SceneObject& object,
                                               Engine::Handle<Engine::RenderTexture> target);
/// Renders `camera` once into `target` with `commands` after the opaque geometry; then detaches and empties them.
void RenderOnce(Engine::Camera& camera, const std::shared_ptr<Engine::CommandList>& commands,
                Engine::Handle<Engine::RenderTexture> target);

/// Destroys `object`, and any other root of that name, once each of `casters` has let go of its tile: the tiles go with
/// the atlas, and the next one starts with all of them free.
template <class Caster>
void DestroyAtlasObject(const std::vector<Engine::Handle<Caster>>& casters, Engine::Handle<Engine::SceneObject>& object,
                        std::string_view name) {
    for (const Engine::Handle<Caster> caster : casters) {
        if (caster) {
            caster->tileInfo = nullptr;
        }
    }
    Engine::DestroyNow(object);
    object = nullptr;
    while (const auto stray = Engine::SceneObject::Find(std::string("/").append(name))) {
        Engine::DestroyNow(stray);
    }
}

/// An atlas of 8 x 8 tiles of 128 pixels, each rendered through one small texture by a camera that draws nothing of
/// its own, only the command list it is given. A part of the components that bake tiles. Main thread.
class TileAtlas {
public:
    static constexpr int TileSize = kTileSize;
    static constexpr int TileNumber = kTileNumber;
    static constexpr float TileOffset = kTileOffset;

    /// The next free tile, the one given back longest ago; null when all are taken.
    [[nodiscard]] std::shared_ptr<TileInfo> GetFreeTile();
    /// Queues the tile again. One that is not this atlas's, or is free already, is left alone.
    void ReturnTile(std::shared_ptr<TileInfo> tile);
    [[nodiscard]] int FreeTileCount() const noexcept { return static_cast<int>(FreeTileQueue.size()); }

    /// What the camera renders each tile into; no depth.
    Engine::Handle<Engine::RenderTexture> tileRt;
    /// 1024 x 1024, white where no tile has been drawn.
    Engine::Handle<Engine::RenderTexture> megaTexture;
    std::map<int, std::shared_ptr<TileInfo>> m_Tileinfos;
    /// First in, first out; 0 to 63 at the start.
    std::deque<int> FreeTileQueue;
    /// The camera, on the child "VCamera": orthographic, white behind, culling nothing, disabled.
    Engine::Handle<Engine::Transform> CameraTrans;
    Engine::Handle<Engine::Camera> VCam;
    /// "ShadowVT": what the camera draws, attached only while it renders.
    std::shared_ptr<Engine::CommandList> commandBuffer;

protected:
    /// Makes the textures, the camera under `owner`, the command list and the 64 tiles, and whitens the atlas.
    void CreateAtlas(Engine::SceneObject& owner, Engine::PixelFormat format);
    /// Destroys what `CreateAtlas` made. Tiles that casters hold are theirs no more.
    void ReleaseAtlas();

    /// Puts the camera at `position`, looking along `light`, seeing `size` each way from its centre.
    void AimCamera(Engine::Vector3 position, Engine::Vector3 light, float size);
    /// Renders the camera once into `target` with the command list after the opaque geometry; then the camera targets
    /// the tile again, and the list is detached and emptied.
    void RenderCommands(Engine::Handle<Engine::RenderTexture> target);
    /// Draws the tile texture over the tile's square of the atlas.
    void CopyIntoAtlas(const TileInfo& tile);
};

}  // namespace Torvik::Experimental
