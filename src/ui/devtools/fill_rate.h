#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/compute.h"
#include "engine/graphics/post_effects.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/ui/gui.h"

/// Overdraw measurement for developers: how many fragments are drawn per pixel of a camera's view.
namespace Ilvo::Tools {

/// The count of fragments per pixel of one camera. After every frame's updates it renders the camera's view once more
/// through an overdraw-counting replacement shader into a single-channel float texture, lets a compute kernel add the
/// result up in blocks of 32 x 32 pixels, and turns the sum into the mean number of fragments per pixel.
///
/// The shared tables are those of every dealer of the run; they are emptied when the application shuts down. The
/// replacement shader must add "OverDrawNum" (0.1) per fragment, and the kernel "CSMain" give each block ten units per
/// fragment: a block's cell divided by 10240 is its mean overdraw. Main thread only.
class FillRateDealer final : public Engine::Component {
public:
    static constexpr int GroupDimension = 32;
    static constexpr int DataDimension = 128;
    static constexpr int DataSize = DataDimension * DataDimension;
    /// Ten units per fragment in each of a block's 32 x 32 pixels.
    static constexpr int kUnitsPerBlock = GroupDimension * GroupDimension * 10;

    /// By dealer index: the last fill rate of each dealer, 0 for one that is disabled or destroyed.
    [[nodiscard]] static std::vector<float>& S_AllFillRateList();
    /// By dealer index: its cells, for as long as the dealer lives.
    [[nodiscard]] static std::map<int, std::shared_ptr<std::vector<int>>>& S_GroupInfoDic();
    /// The index that the next dealer takes.
    [[nodiscard]] static int& currentIndex();

    /// Work groups along each side for a target of that many pixels: whole blocks only, and no more than the grid has.
    [[nodiscard]] static int GroupsAlong(int pixels);
    /// Sum of the cells over the units that gx x gy blocks hold; 0 without a block.
    [[nodiscard]] static float RatioOf(std::int64_t fragmentsCount, int groupsX, int groupsY);

    /// One measurement. Nothing while the dealer is disabled; the rate is 0 where the device cannot blend into float
    /// targets. Without a compute shader it logs an error and measures nothing.
    void CaculateFillRate();

    float OverdrawRatio = 0.0f;
    Engine::Handle<Engine::ComputeShader> computeShader;
    Engine::Handle<Engine::Shader> replacementShader;
    Engine::Handle<Engine::RenderTexture> overdrawTexture;
    Engine::Handle<Engine::ComputeBuffer> resultBuffer;
    std::vector<int> inputData;
    std::shared_ptr<std::vector<int>> resultData;
    std::int64_t fragmentsCount = 0;
    Engine::Handle<Engine::Camera> _targetCamera;
    int mIndex = 0;
    Engine::Handle<Engine::PostEffects> postProcessLayer;
    bool AutoUpdate = true;
    bool ShowGUI = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnGui() override;

    void Measure(Engine::Camera& camera);

    bool m_lookedForPostEffects = false;
};

/// Attaches, switches and adds up the dealers of several cameras.
class ShowFillRates final : public Base::Object {
public:
    struct CacheInfo {
        bool IsShowing = false;
        Engine::Handle<Ilvo::Tools::FillRateDealer> FillRateDealer;
    };

    /// Adds a dealer to the camera where it has none, and enables it; or disables it. Logs "无效的相机" without a
    /// camera. Where the device cannot blend into float targets, one warning says that the rates will read 0.
    void SetShowState(bool isShow, Engine::Handle<Engine::Camera> camera, Engine::Handle<Engine::Shader> overDrawShader,
                      Engine::Handle<Engine::ComputeShader> computeShader);
    /// Of every dealer of the run.
    [[nodiscard]] static float GetTotalFillRate();
    /// The rounded overdraw of each block over the screen, in labels of 32 x 32 pixels, the bottom row first.
    static void DrawFullScreenFill(Engine::Gui::Style style);
    /// The numbers that `DrawFullScreenFill` shows: columns across, rows from the bottom of the screen, at most 128
    /// each.
    [[nodiscard]] static std::vector<std::vector<int>> FullScreenCounts(int screenWidth, int screenHeight);

    /// A camera that has been destroyed keeps its record, which nothing reads.
    std::unordered_map<Engine::Handle<Engine::Camera>, CacheInfo> recordCamDic;

private:
    bool m_toldNoBlending = false;
};

}  // namespace Ilvo::Tools
