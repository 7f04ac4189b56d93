#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "base/object.h"
#include "engine/scene/component.h"
#include "scenes/chess/class_obj_pool.h"

namespace Base {
class TypeRegistry;
}

namespace Engine {
class SceneObject;
class Texture;
}  // namespace Engine

// The chess board's fog of war. Revealers (tiles with a square radius) make tiles visible, and tiles once seen stay
// explored. A worker thread of the fog's own works the picture out every tenth of a second of game time; the main
// thread uploads it into a small texture that the board's material samples:
//
//     R  visibility, blended in over half a second     B  visibility as of the last update
//     G  explored state, blended in the same way       A  explored state as of the last update
//
// Cell (x, y) of the fog is pixel (x, y) of the texture and tile (x, y) of the board.
namespace Torvik::Experimental::Chess {

class ChessFogTextureHolder;

/// Tile coordinates on the board.
using FogPosition = glm::ivec2;

/// Something that makes the tiles around it visible: the square of side 2 × radius + 1 centred on its tile.
/// The fog's worker reads `IsValid`, `GetPosition` and `GetRadius` while the main thread may change them, so an
/// implementation answers them from atomics.
class IFogRevealer {
public:
    virtual ~IFogRevealer() = default;

    [[nodiscard]] virtual bool IsValid() const = 0;
    [[nodiscard]] virtual FogPosition GetPosition() const = 0;
    [[nodiscard]] virtual int GetRadius() const = 0;
    /// Main thread, once a fog tick, with the frame time in whole milliseconds.
    virtual void Tick(int deltaTimeMS) = 0;
    virtual void Release() = 0;
};

/// A revealer that stays where it is put. Pooled: `ChessFog::AddRevealer` hands one out, and the fog's next tick after
/// `SetValid(false)` gives it back. Written on the main thread; each field is read by the worker as a whole value.
class BaseFogRevealer : public PooledClassObject, public IFogRevealer {
public:
    [[nodiscard]] static std::shared_ptr<BaseFogRevealer> Get();

    [[nodiscard]] bool IsValid() const override { return m_isValid.load(std::memory_order_relaxed); }
    [[nodiscard]] FogPosition GetPosition() const override;
    [[nodiscard]] int GetRadius() const override { return m_radius.load(std::memory_order_relaxed); }
    void Tick(int /*deltaTimeMS*/) override {}
    void Release() override { PooledClassObject::Release(); }

    void SetPosition(FogPosition position);
    /// A negative radius reveals nothing.
    void SetRadius(int radius) { m_radius.store(radius, std::memory_order_relaxed); }
    void SetValid(bool valid) { m_isValid.store(valid, std::memory_order_relaxed); }

    /// Radius 0, invalid, at (0, 0).
    void OnInit() override;
    /// Invalid.
    void OnRelease() override;

private:
    std::atomic<bool> m_isValid = false;
    /// x in the low half, y in the high half, so that the worker never sees half a move.
    std::atomic<std::uint64_t> m_position = 0;
    std::atomic<int> m_radius = 0;
};

/// The buffers, the worker thread and the texture of one fog.
///
/// The state hands the buffers over: they belong to the worker while it is `NeedUpdate`, to the main thread otherwise.
/// Single cells may be read at any time (`IsVisible`, `IsExplored`); the worker stores each cell once an update, as a
/// whole byte, so such a read sees the cell as it was before the update or as it is after.
///
/// Revealers are added and removed through process-wide lists, shared by every fog: there is one board at a time,
/// and releasing a fog forgets every revealer. Main thread only, but for `AddRevealer` and `RemoveRevealer`.
///
/// Its fog holds it; a script that keeps it past the fog's release holds an empty core, which sees nothing.
class ChessFogCore : public Base::Object {
public:
    enum class State : std::int32_t {
        /// The main thread owns the buffers and waits for the next update time.
        Blending = 0,
        /// The worker owns the buffers and works them out again.
        NeedUpdate = 1,
        /// A new picture waits to be uploaded by the main thread.
        UpdateTexture = 2,
    };

    ChessFogCore() = default;
    ChessFogCore(float updateFrequency, float textureBlendTime);
    ChessFogCore(const ChessFogCore&) = delete;
    ChessFogCore& operator=(const ChessFogCore&) = delete;
    /// Stops and joins the worker.
    ~ChessFogCore() override;

    /// Fog of x × y tiles, all unseen, and a worker to work it out. A core that runs already is released first.
    /// Throws for a negative size or one above 4,096 tiles a side.
    void Init(int x, int y);
    /// Blends, uploads a finished picture, and starts the next update when it is due. Nothing before `Init` or after
    /// `Release`; a frame time that is not a number is skipped with an error.
    void Tick(float deltaTime);
    /// Works the picture out and uploads it now, on this thread, after waiting for an update that the worker is in.
    /// B and A show the new state at once; R and G, blended as far as they had come, catch up whole at the next update.
    /// Nothing before `Init` or after `Release`.
    void RenderImmediately();
    /// Whether the tile is visible now; a position outside the fog answers for the nearest edge tile. False before
    /// `Init` and after `Release`.
    [[nodiscard]] bool IsVisible(FogPosition pos) const;
    /// Whether the tile has been seen, one update behind `IsVisible`; clamped in the same way.
    [[nodiscard]] bool IsExplored(FogPosition pos) const;
    /// Stops the worker (an update that it is in ends first) and joins it; forgets every revealer; drops the buffers
    /// and destroys the texture.
    void Release();

    /// Any thread. Null is ignored. Takes effect at the next update.
    static void AddRevealer(std::shared_ptr<IFogRevealer> rev);
    static void RemoveRevealer(std::shared_ptr<IFogRevealer> rev);

    /// The worker's time for its last update, in seconds (whole milliseconds), by the wall clock.
    [[nodiscard]] float elapsed() const noexcept { return mElapsed.load(std::memory_order_relaxed); }
    [[nodiscard]] State state() const noexcept { return mState.load(std::memory_order_acquire); }
    [[nodiscard]] float blendFactor() const noexcept { return mBlendFactor.load(std::memory_order_relaxed); }
    /// Null until the first picture is uploaded.
    [[nodiscard]] Engine::Handle<Engine::Texture> texture() const noexcept;
    [[nodiscard]] int sizeX() const noexcept { return m_sizeX; }
    [[nodiscard]] int sizeY() const noexcept { return m_sizeY; }
    /// Whether a worker runs.
    [[nodiscard]] bool running() const noexcept { return mThread.joinable(); }
    /// The texture buffer, RGBA by cell, for reading while the state is not `NeedUpdate`. Empty without buffers.
    [[nodiscard]] std::span<const std::uint8_t> textureBuffer() const noexcept { return mBuffer0; }

    /// Seconds between updates.
    float updateFrequency = 0.1f;
    /// Seconds over which a new picture blends in; 0 shows it at once. The worker reads it: change it only while no
    /// worker runs (before `Init`, after `Release`).
    float textureBlendTime = 0.5f;
    /// Receives the texture when it is made.
    Engine::Handle<ChessFogTextureHolder> TextureHolder;

    /// One update of the buffers: what the worker does every tenth of a second. Public for the benchmark; call it
    /// only where the worker cannot be updating (as `RenderImmediately` does).
    void UpdateBuffer();

private:
    void ThreadUpdate(const std::stop_token& stop);
    void UpdateTexture();
    void WaitForWorker() const;
    [[nodiscard]] std::size_t CellIndex(FogPosition pos) const;

    std::int32_t m_BufferSize = 0;
    /// The texture buffer, 4 bytes a cell: R G B A as above.
    std::vector<std::uint8_t> mBuffer0;
    /// The work buffer, 4 bytes a cell: R the current visibility (0 or 255), G the explored state (0 or 255); B and A
    /// stay 0.
    std::vector<std::uint8_t> mBuffer1;
    /// The worker's: which cells the revealers cover in the update it is in.
    std::vector<std::uint8_t> mScratch;
    std::atomic<float> mBlendFactor = 0.0f;
    /// Game time of the next update.
    float mNextUpdate = 0.0f;
    std::atomic<State> mState = State::Blending;
    Engine::Handle<Engine::Texture> m_FogTexture;
    std::atomic<bool> mThreadWork = false;
    std::atomic<float> mElapsed = 0.0f;
    std::int32_t m_sizeX = 0;
    std::int32_t m_sizeY = 0;
    /// The worker's pause between looks at the state, which a stop ends at once.
    std::mutex mSleepLock;
    std::condition_variable_any mSleep;
    /// Last, so that it is joined before the buffers go.
    std::jthread mThread;
};

class FogMapData;

/// The fog of war of the board: the object "ChessFog" with the texture holder, the core, and the revealers that it
/// handed out. The chess system makes, ticks and releases it. Main thread only.
class ChessFog : public Base::Object {
public:
    ChessFog() = default;
    ChessFog(const ChessFog&) = delete;
    ChessFog& operator=(const ChessFog&) = delete;
    /// Released.
    ~ChessFog() override;

    /// A fog of x × y tiles (the board's size). A fog made already is released first.
    void Init(int x, int y);
    /// The core's tick, then the revealers' with the delta in whole milliseconds. Nothing before `Init` or after
    /// `Release`; a frame time that is not a number is skipped with an error.
    void Tick(float deltaTime);
    /// Ticks the revealers from the last to the first; those no longer valid leave the fog and go back to the pool.
    void UpdateRevealers(int deltaInt);

    /// A valid revealer at `position`, from the pool. End it with `SetValid(false)`; the next tick gives it back.
    std::shared_ptr<BaseFogRevealer> AddRevealer(FogPosition position, int radius);
    /// A revealer of radius 0 on that tile.
    void AddDynamicReveal(int x, int y);
    /// A revealer of radius 0 on the tile of each short index (index − 32768) of a map `width` tiles wide.
    /// Width 0 puts every one on row 0.
    void AddDynamicRevealByIndexPosArray(int width, std::span<const std::int16_t> idxPosArray);
    /// A revealer of radius 0 on every true tile of the map, then `ApplyCoreRenderImmediately`. Null does nothing.
    void RevealRawSet(const FogMapData* staticFogData);
    void ApplyCoreRenderImmediately();
    /// Null until the first picture is uploaded.
    [[nodiscard]] Engine::Handle<Engine::Texture> GetFogTexture() const;
    /// Stops the core; then the revealers go back to the pool and the object "ChessFog" is destroyed.
    void Release();

    [[nodiscard]] Engine::Handle<Engine::SceneObject> Root() const noexcept { return m_Root; }
    /// Null before `Init` and after `Release`.
    [[nodiscard]] ChessFogCore* core() const noexcept { return m_core.get(); }
    [[nodiscard]] const std::shared_ptr<ChessFogCore>& sharedCore() const noexcept { return m_core; }
    [[nodiscard]] const std::vector<std::shared_ptr<BaseFogRevealer>>& revealers() const noexcept {
        return m_revealers;
    }

private:
    Engine::Handle<Engine::SceneObject> m_Root;
    std::shared_ptr<ChessFogCore> m_core;
    std::vector<std::shared_ptr<BaseFogRevealer>> m_revealers;
};

/// Puts the fog's texture on the chess system's board material every frame, under "_ChessFogTexture". Without a board
/// material it does nothing.
class ChessFogTextureHolder final : public Engine::Component {
public:
    void OnCreate() override;
    void Update() override;

    Engine::Handle<Engine::Texture> fogtexture;
};

/// Tiles to reveal for good, row-major (index x + y × width): true reveals the tile through `ChessFog::RevealRawSet`.
class FogMapData : public Base::Object {
public:
    /// Only when the tiles are `width` × `height`; otherwise nothing changes.
    void Init(int width, int height, std::vector<bool> tiles);
    /// Inside the map: the tile and true; outside: false and `tile` false.
    bool TryGetTile(int u, int v, bool& tile) const;
    /// The tiles themselves, one byte each (0 or 1): changing one changes the map.
    [[nodiscard]] std::span<std::uint8_t> GetAllTiles() noexcept { return m_Tiles; }
    [[nodiscard]] std::span<const std::uint8_t> GetAllTiles() const noexcept { return m_Tiles; }
    /// Inside the map, sets the tile; outside, logs a warning.
    void SetTile(int u, int v, bool value);
    /// Sets every tile whose short index lies in [left, right]; logs an error and sets nothing when right < left.
    /// Indices past the end of the map are skipped with a warning.
    void SetTileRangeActive(std::int16_t left, std::int16_t right);
    /// Sets the tile of that short index; one past the end of the map is skipped with a warning.
    void SetTileActive(std::int16_t lastPosIdx, bool active);
    /// There is no template source: null.
    [[nodiscard]] static std::shared_ptr<FogMapData> CreateFromTemplateID(int mapTpId);

    [[nodiscard]] int Width() const noexcept { return m_Width; }
    [[nodiscard]] int Height() const noexcept { return m_Height; }

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<std::uint8_t> m_Tiles;
};

/// The tile index of a short position index.
[[nodiscard]] constexpr int TileIndexOfShort(std::int16_t shortIndex) noexcept {
    return static_cast<int>(shortIndex) + 32768;
}

/// Declares the fog of war to scripts.
void RegisterFogTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental::Chess
