#include "scenes/chess/chess_fog.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/properties.h"
#include "engine/graphics/texture.h"
#include "engine/loop/application.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "scenes/chess/chess_system.h"

namespace Torvik::Experimental::Chess {
namespace {

/// The largest fog side: the largest texture that every phone takes.
constexpr int kMaxSide = 4096;
constexpr std::uint8_t kOn = 255;

/// The revealers of every fog. The update lock is held by a fog for the whole of its use of `revealers`, so that two
/// fogs alive at once take turns; `added` and `removed` have their own locks, which the main thread takes to append.
struct RevealerLists {
    std::mutex update;
    std::vector<std::shared_ptr<IFogRevealer>> revealers;
    /// How many times each revealer of the removals being drained is to leave `revealers`.
    std::unordered_map<const IFogRevealer*, int> leaving;
    std::vector<std::shared_ptr<IFogRevealer>> draining;

    std::mutex addedLock;
    std::vector<std::shared_ptr<IFogRevealer>> added;
    std::mutex removedLock;
    std::vector<std::shared_ptr<IFogRevealer>> removed;
};

RevealerLists& Lists() {
    static RevealerLists lists;
    return lists;
}

/// A byte that another thread may read while it is written.
void Store(std::uint8_t& cell, std::uint8_t value) {
    std::atomic_ref<std::uint8_t>(cell).store(value, std::memory_order_relaxed);
}

std::uint8_t Load(const std::uint8_t& cell) {
    return std::atomic_ref<std::uint8_t>(const_cast<std::uint8_t&>(cell)).load(std::memory_order_relaxed);
}

/// Moves `from` towards `to` by the fraction `f`, truncated, as the blend of the picture does.
std::uint8_t Blend(std::uint8_t from, std::uint8_t to, float f) {
    const float moved = static_cast<float>(from) + static_cast<float>(to - from) * f;
    return static_cast<std::uint8_t>(moved);
}

/// The blend that an update aims at: the blend so far plus the share of the blend time that the update took.
float ExpectedBlend(float blendFactor, float elapsed, float blendTime) {
    if (!(blendTime > 0.0f)) {
        return 1.0f;
    }
    return std::clamp(blendFactor + elapsed / blendTime, 0.0f, 1.0f);
}

/// Removes the first occurrence of each entry of `gone` from `list`, keeping the order of the rest, in one pass.
void RemoveFirstOccurrences(std::vector<std::shared_ptr<IFogRevealer>>& list,
                            std::span<const std::shared_ptr<IFogRevealer>> gone,
                            std::unordered_map<const IFogRevealer*, int>& leaving) {
    leaving.clear();
    for (const auto& revealer : gone) {
        ++leaving[revealer.get()];
    }
    auto kept = list.begin();
    for (auto& revealer : list) {
        const auto found = leaving.find(revealer.get());
        if (found != leaving.end() && found->second > 0) {
            --found->second;
            continue;
        }
        if (&*kept != &revealer) {
            *kept = std::move(revealer);
        }
        ++kept;
    }
    list.erase(kept, list.end());
}

/// The whole milliseconds of a frame time, saturated where a script passes a time that no frame has.
int WholeMilliseconds(float seconds) {
    const double ms = std::trunc(static_cast<double>(seconds) * 1000.0);
    if (!(ms > std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return ms < std::numeric_limits<int>::max() ? static_cast<int>(ms) : std::numeric_limits<int>::max();
}

/// The cores whose workers run, so that a run that ends without releasing its fog still joins them.
std::vector<ChessFogCore*>& RunningCores() {
    static std::vector<ChessFogCore*> cores;
    return cores;
}

/// Empties the lists of every fog, so that no revealer stays in them once its fog is gone.
void ForgetRevealers() {
    RevealerLists& lists = Lists();
    {
        const std::lock_guard lock(lists.update);
        lists.revealers.clear();
    }
    {
        const std::lock_guard lock(lists.addedLock);
        lists.added.clear();
    }
    {
        const std::lock_guard lock(lists.removedLock);
        lists.removed.clear();
    }
}

// The next run starts without workers and without revealers, also those added while no fog was there to take them.
const bool kJoinedAtShutdown = (
    Engine::Application::OnQuitting() +=
    [] {
        const std::vector<ChessFogCore*> cores = RunningCores();
        for (ChessFogCore* core : cores) {
            core->Release();
        }
        ForgetRevealers();
    },
    true);

const Engine::PropertyId& FogTextureProperty() {
    static const Engine::PropertyId id("_ChessFogTexture");
    return id;
}

}  // namespace

// ---- revealers ----

std::shared_ptr<BaseFogRevealer> BaseFogRevealer::Get() {
    return ClassObjPool<BaseFogRevealer>::Get();
}

FogPosition BaseFogRevealer::GetPosition() const {
    const std::uint64_t packed = m_position.load(std::memory_order_relaxed);
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(packed)),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(packed >> 32))};
}

void BaseFogRevealer::SetPosition(FogPosition position) {
    const std::uint64_t packed = static_cast<std::uint64_t>(static_cast<std::uint32_t>(position.y)) << 32 |
                                 static_cast<std::uint32_t>(position.x);
    m_position.store(packed, std::memory_order_relaxed);
}

void BaseFogRevealer::OnInit() {
    SetRadius(0);
    SetValid(false);
    SetPosition({0, 0});
}

void BaseFogRevealer::OnRelease() {
    SetValid(false);
}

// ---- the core ----

ChessFogCore::ChessFogCore(float updateFrequency, float textureBlendTime)
    : updateFrequency(updateFrequency), textureBlendTime(textureBlendTime) {}

ChessFogCore::~ChessFogCore() {
    mThreadWork.store(false, std::memory_order_relaxed);
    std::erase(RunningCores(), this);
}

void ChessFogCore::Init(int x, int y) {
    if (x < 0 || y < 0 || x > kMaxSide || y > kMaxSide) {
        throw std::invalid_argument(
            fmt::format("ChessFogCore.Init: a fog is 0 to {} tiles a side, not {} x {}", kMaxSide, x, y));
    }
    if (running() || !mBuffer0.empty()) {
        Release();
    }
    m_sizeX = x;
    m_sizeY = y;
    m_BufferSize = x * y;
    mBuffer0.assign(static_cast<std::size_t>(m_BufferSize) * 4, 0);
    mBuffer1.assign(static_cast<std::size_t>(m_BufferSize) * 4, 0);
    mScratch.assign(static_cast<std::size_t>(m_BufferSize), 0);
    mBlendFactor.store(0.0f, std::memory_order_relaxed);
    mElapsed.store(0.0f, std::memory_order_relaxed);
    mNextUpdate = 0.0f;
    mState.store(State::Blending, std::memory_order_release);
    if (m_BufferSize == 0) {
        // Nothing to work out: a fog without tiles has no worker, and its tick and renders do nothing.
        return;
    }
    mThreadWork.store(true, std::memory_order_relaxed);
    mThread = std::jthread([this](const std::stop_token& stop) { ThreadUpdate(stop); });
    RunningCores().push_back(this);
}

void ChessFogCore::Tick(float deltaTime) {
    if (!running()) {
        return;
    }
    if (std::isnan(deltaTime)) {
        Base::LogError("ChessFogCore.Tick: the frame time is not a number; the fog skips this tick");
        return;
    }
    const float blend =
        textureBlendTime > 0.0f ? std::clamp(blendFactor() + deltaTime / textureBlendTime, 0.0f, 1.0f) : 1.0f;
    mBlendFactor.store(blend, std::memory_order_relaxed);
    switch (state()) {
        case State::NeedUpdate:
            break;
        case State::UpdateTexture:
            UpdateTexture();
            break;
        case State::Blending: {
            const auto now = static_cast<float>(Engine::Time::Scaled());
            if (now > mNextUpdate) {
                mNextUpdate = now + updateFrequency;
                mState.store(State::NeedUpdate, std::memory_order_release);
            }
            break;
        }
    }
}

void ChessFogCore::RenderImmediately() {
    if (!running()) {
        return;
    }
    WaitForWorker();
    UpdateBuffer();
    mState.store(State::UpdateTexture, std::memory_order_release);
    UpdateTexture();
    mBlendFactor.store(1.0f, std::memory_order_relaxed);
}

std::size_t ChessFogCore::CellIndex(FogPosition pos) const {
    // Only called with buffers, so both sides are at least 1.
    const int x = pos.x < 0 ? 0 : (pos.x >= m_sizeX ? m_sizeX - 1 : pos.x);
    const int y = pos.y < 0 ? 0 : (pos.y >= m_sizeY ? m_sizeY - 1 : pos.y);
    return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_sizeX);
}

bool ChessFogCore::IsVisible(FogPosition pos) const {
    if (mBuffer0.empty() || mBuffer1.empty()) {
        return false;
    }
    const std::size_t cell = CellIndex(pos) * 4;
    return Load(mBuffer0[cell]) > 64 || Load(mBuffer1[cell]) != 0;
}

bool ChessFogCore::IsExplored(FogPosition pos) const {
    if (mBuffer0.empty() || mBuffer1.empty()) {
        return false;
    }
    return Load(mBuffer0[CellIndex(pos) * 4 + 1]) != 0;
}

void ChessFogCore::Release() {
    if (mThread.joinable()) {
        mThreadWork.store(false, std::memory_order_relaxed);
        mThread.request_stop();
        mThread.join();
        mThread = {};
        std::erase(RunningCores(), this);
    }
    ForgetRevealers();
    mBuffer0 = {};
    mBuffer1 = {};
    mScratch = {};
    m_BufferSize = 0;
    m_sizeX = 0;
    m_sizeY = 0;
    mState.store(State::Blending, std::memory_order_release);
    if (m_FogTexture) {
        Engine::Destroy(m_FogTexture);
    }
    m_FogTexture = {};
    if (TextureHolder) {
        TextureHolder->fogtexture = {};
    }
}

void ChessFogCore::AddRevealer(std::shared_ptr<IFogRevealer> rev) {
    if (rev) {
        RevealerLists& lists = Lists();
        const std::lock_guard lock(lists.addedLock);
        lists.added.push_back(std::move(rev));
    }
}

void ChessFogCore::RemoveRevealer(std::shared_ptr<IFogRevealer> rev) {
    if (rev) {
        RevealerLists& lists = Lists();
        const std::lock_guard lock(lists.removedLock);
        lists.removed.push_back(std::move(rev));
    }
}

Engine::Handle<Engine::Texture> ChessFogCore::texture() const noexcept {
    return m_FogTexture;
}

void ChessFogCore::UpdateBuffer() {
    RevealerLists& lists = Lists();
    const std::lock_guard updating(lists.update);
    {
        const std::lock_guard lock(lists.addedLock);
        lists.revealers.insert(lists.revealers.end(), std::make_move_iterator(lists.added.rbegin()),
                               std::make_move_iterator(lists.added.rend()));
        lists.added.clear();
    }
    {
        const std::lock_guard lock(lists.removedLock);
        lists.draining.swap(lists.removed);
    }
    if (!lists.draining.empty()) {
        // From the end, each takes the first occurrence: the same as taking the first occurrences all at once.
        RemoveFirstOccurrences(lists.revealers, lists.draining, lists.leaving);
        lists.draining.clear();
    }

    const float f = ExpectedBlend(blendFactor(), elapsed(), textureBlendTime);
    std::fill(mScratch.begin(), mScratch.end(), 0);
    for (const auto& revealer : lists.revealers) {
        if (!revealer->IsValid()) {
            continue;
        }
        const FogPosition at = revealer->GetPosition();
        const std::int64_t r = revealer->GetRadius();
        const std::int64_t left = std::max<std::int64_t>(at.x - r, 0);
        const std::int64_t right = std::min<std::int64_t>(at.x + r, m_sizeX - 1);
        const std::int64_t bottom = std::max<std::int64_t>(at.y - r, 0);
        const std::int64_t top = std::min<std::int64_t>(at.y + r, m_sizeY - 1);
        if (left > right) {
            // Its square lies beside the fog, to the left or to the right.
            continue;
        }
        for (std::int64_t j = bottom; j <= top; ++j) {
            std::uint8_t* row = mScratch.data() + j * m_sizeX;
            std::fill(row + left, row + right + 1, kOn);
        }
    }

    // Each cell is stored once, so that a reader on the main thread sees it before or after, never half done.
    std::uint8_t* picture = mBuffer0.data();
    std::uint8_t* work = mBuffer1.data();
    for (std::int32_t cell = 0; cell < m_BufferSize; ++cell, picture += 4, work += 4) {
        const std::uint8_t visible = mScratch[static_cast<std::size_t>(cell)];
        const std::uint8_t explored = std::max(work[1], visible);
        Store(picture[0], Blend(picture[0], work[0], f));
        Store(picture[1], Blend(picture[1], work[1], f));
        Store(picture[2], visible);
        Store(picture[3], explored);
        Store(work[0], visible);
        Store(work[1], explored);
    }
}

void ChessFogCore::ThreadUpdate(const std::stop_token& stop) {
    while (mThreadWork.load(std::memory_order_relaxed) && !stop.stop_requested()) {
        if (mState.load(std::memory_order_acquire) == State::NeedUpdate) {
            const auto start = std::chrono::steady_clock::now();
            try {
                UpdateBuffer();
            } catch (const std::exception& failure) {
                // Hand the buffers back all the same, or the main thread would wait for them for ever.
                Base::LogException(failure);
            }
            const auto took =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            mElapsed.store(static_cast<float>(took.count()) * 0.001f, std::memory_order_relaxed);
            mState.store(State::UpdateTexture, std::memory_order_release);
            mState.notify_all();
        }
        std::unique_lock lock(mSleepLock);
        mSleep.wait_for(lock, stop, std::chrono::milliseconds(1), [] { return false; });
    }
}

void ChessFogCore::WaitForWorker() const {
    while (mState.load(std::memory_order_acquire) == State::NeedUpdate) {
        mState.wait(State::NeedUpdate, std::memory_order_acquire);
    }
}

void ChessFogCore::UpdateTexture() {
    const std::span<const std::uint8_t> pixels = mBuffer0;
    if (!m_FogTexture) {
        const auto made = Engine::Create<Engine::Texture>(m_sizeX, m_sizeY, Engine::PixelFormat::Rgba8);
        made->mipmaps = false;
        made->filter = Engine::TextureFilter::Point;
        made->wrap = Engine::TextureWrap::Clamp;
        made->Write(0, 0, m_sizeX, m_sizeY, pixels);
        m_FogTexture = made;
        mState.store(State::Blending, std::memory_order_release);
        if (TextureHolder) {
            TextureHolder->fogtexture = m_FogTexture;
        }
    } else if (state() == State::UpdateTexture) {
        m_FogTexture->Write(0, 0, m_sizeX, m_sizeY, pixels);
        mBlendFactor.store(0.0f, std::memory_order_relaxed);
        mState.store(State::Blending, std::memory_order_release);
    }
}

// ---- the fog ----

ChessFog::~ChessFog() {
    // A fog dropped without its release would leave its object behind and its revealers in the shared lists.
    Release();
}

void ChessFog::Init(int x, int y) {
    if (m_core || m_Root) {
        Release();
    }
    // The core first: a size that it refuses leaves no object behind.
    auto core = std::make_shared<ChessFogCore>(0.1f, 0.5f);
    core->Init(x, y);
    m_Root = Engine::Create<Engine::SceneObject>("ChessFog");
    m_Root->KeepAcrossScenes();
    core->TextureHolder = m_Root->AddComponent<ChessFogTextureHolder>();
    m_core = std::move(core);
    m_revealers.clear();
}

void ChessFog::Tick(float deltaTime) {
    if (!m_core) {
        return;
    }
    if (std::isnan(deltaTime)) {
        Base::LogError("ChessFog.Tick: the frame time is not a number; the fog and its revealers skip this tick");
        return;
    }
    m_core->Tick(deltaTime);
    UpdateRevealers(WholeMilliseconds(deltaTime));
}

void ChessFog::UpdateRevealers(int deltaInt) {
    bool anyGone = false;
    for (std::size_t i = m_revealers.size(); i-- > 0;) {
        std::shared_ptr<BaseFogRevealer>& revealer = m_revealers[i];
        revealer->Tick(deltaInt);
        if (!revealer->IsValid()) {
            ChessFogCore::RemoveRevealer(revealer);
            std::exchange(revealer, nullptr)->Release();
            anyGone = true;
        }
    }
    if (anyGone) {
        std::erase(m_revealers, nullptr);
    }
}

std::shared_ptr<BaseFogRevealer> ChessFog::AddRevealer(FogPosition position, int radius) {
    std::shared_ptr<BaseFogRevealer> revealer = BaseFogRevealer::Get();
    revealer->SetPosition(position);
    revealer->SetRadius(radius);
    revealer->SetValid(true);
    if (m_core) {
        ChessFogCore::AddRevealer(revealer);
        m_revealers.push_back(revealer);
    }
    return revealer;
}

void ChessFog::AddDynamicReveal(int x, int y) {
    AddRevealer({x, y}, 0);
}

void ChessFog::AddDynamicRevealByIndexPosArray(int width, std::span<const std::int16_t> idxPosArray) {
    for (const std::int16_t value : idxPosArray) {
        const int index = TileIndexOfShort(value);
        AddRevealer(width == 0 ? FogPosition{index, 0} : FogPosition{index % width, index / width}, 0);
    }
}

void ChessFog::RevealRawSet(const FogMapData* staticFogData) {
    if (staticFogData == nullptr) {
        return;
    }
    const int width = staticFogData->Width();
    const std::span<const std::uint8_t> tiles = staticFogData->GetAllTiles();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < staticFogData->Height(); ++y) {
            if (tiles[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width] != 0) {
                AddRevealer({x, y}, 0);
            }
        }
    }
    ApplyCoreRenderImmediately();
}

void ChessFog::ApplyCoreRenderImmediately() {
    if (m_core) {
        m_core->RenderImmediately();
    }
}

Engine::Handle<Engine::Texture> ChessFog::GetFogTexture() const {
    return m_core ? m_core->texture() : Engine::Handle<Engine::Texture>();
}

void ChessFog::Release() {
    // The worker stops and the lists are emptied before the revealers go back to the pool, so that no list holds a
    // revealer that the pool may hand out again.
    if (m_core) {
        m_core->Release();
        m_core.reset();
    }
    for (const auto& revealer : m_revealers) {
        revealer->Release();
    }
    m_revealers.clear();
    if (m_Root) {
        Engine::Destroy(m_Root);
    }
    m_Root = {};
}

// ---- the texture holder ----

void ChessFogTextureHolder::OnCreate() {
    static_cast<void>(FogTextureProperty());
}

void ChessFogTextureHolder::Update() {
    if (!fogtexture) {
        return;
    }
    if (const Engine::Handle<Engine::Material> material = ChessSystem::instance().Board().sharedCheckerMaterial()) {
        material->SetTexture(FogTextureProperty(), fogtexture);
    }
}

// ---- the map of tiles to reveal ----

void FogMapData::Init(int width, int height, std::vector<bool> tiles) {
    if (width < 0 || height < 0 ||
        static_cast<std::int64_t>(width) * height != static_cast<std::int64_t>(tiles.size())) {
        return;
    }
    m_Width = width;
    m_Height = height;
    m_Tiles.assign(tiles.begin(), tiles.end());
}

bool FogMapData::TryGetTile(int u, int v, bool& tile) const {
    tile = false;
    if (u < 0 || v < 0 || u >= m_Width || v >= m_Height) {
        return false;
    }
    tile = m_Tiles[static_cast<std::size_t>(u) + static_cast<std::size_t>(v) * m_Width] != 0;
    return true;
}

void FogMapData::SetTile(int u, int v, bool value) {
    if (u < 0 || v < 0 || u >= m_Width || v >= m_Height) {
        Base::LogWarning("Failed to Set TileData, x:{},y:{}", u, v);
        return;
    }
    m_Tiles[static_cast<std::size_t>(u) + static_cast<std::size_t>(v) * m_Width] = value ? 1 : 0;
}

void FogMapData::SetTileRangeActive(std::int16_t left, std::int16_t right) {
    if (right < left) {
        Base::LogError("SetTileRangeActive Error,left({}) bigger than right({})", left, right);
        return;
    }
    const int first = TileIndexOfShort(left);
    const int last = TileIndexOfShort(right);
    const int count = static_cast<int>(m_Tiles.size());
    for (int index = first; index <= last && index < count; ++index) {
        m_Tiles[static_cast<std::size_t>(index)] = 1;
    }
    if (last >= count) {
        Base::LogWarning("FogMapData.SetTileRangeActive: tiles {} to {} lie past the last tile ({}) of the {}x{} map",
                         std::max(first, count), last, count - 1, m_Width, m_Height);
    }
}

void FogMapData::SetTileActive(std::int16_t lastPosIdx, bool active) {
    const int index = TileIndexOfShort(lastPosIdx);
    if (index >= static_cast<int>(m_Tiles.size())) {
        Base::LogWarning("FogMapData.SetTileActive: tile {} (short index {}) lies outside the {}x{} map", index,
                         lastPosIdx, m_Width, m_Height);
        return;
    }
    m_Tiles[static_cast<std::size_t>(index)] = active ? 1 : 0;
}

std::shared_ptr<FogMapData> FogMapData::CreateFromTemplateID(int /*mapTpId*/) {
    return nullptr;
}

}  // namespace Torvik::Experimental::Chess
