/*
 * Measures how many fragments are drawn per pixel of a camera's view and adds up the results of
 * several cameras. A dealer takes an index and a cell vector when created, holds its GPU buffer
 * only while enabled, and in LateUpdate redraws its camera into a float texture that a compute
 * kernel sums into cells. The mean goes into a shared rate table and the cells into a shared map,
 * from which ShowFillRates builds its total and its block numbers.
 */
#include "ui/devtools/fill_rate.h"

#include <fmt/format.h>

#include <numeric>

#include "base/log.h"
#include "engine/graphics/device.h"
#include "engine/graphics/screen.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"

namespace Ilvo::Tools {
namespace {

using Engine::Handle;

// A float channel holds sums above 1: at 0.1 per fragment, eleven fragments reach 1.1, which a
// format limited to 0..1 would cut off.
constexpr Engine::PixelFormat kOverdrawFormat = Engine::PixelFormat::RedFloat;

// The three members change together: OnCreate takes next as its index and appends one rate, so an
// index is also a position in rates. Emptying one without the others would send a dealer to a
// wrong entry.
struct SharedTables {
    SharedTables() { Engine::Application::OnShutDown() += {this, &SharedTables::Forget}; }

    /// A new run numbers its dealers from 0 again.
    void Forget() {
        rates.clear();
        cells.clear();
        next = 0;
    }

    std::vector<float> rates;
    std::map<int, std::shared_ptr<std::vector<int>>> cells;
    int next = 0;
};

// Made on first use and never deleted, so the pointer handed to OnShutDown stays valid.
SharedTables& Tables() {
    static auto& tables = *new SharedTables;
    return tables;
}

bool CanMeasure() {
    return Engine::ComputeShader::IsSupported() && Engine::RenderTexture::SupportsBlending(kOverdrawFormat);
}

/// What a measurement changes on the camera, put back when it ends.
class CameraSettings {
public:
    // Reads the settings at once, so it must be built before the first change to the camera, which
    // has to outlive it.
    explicit CameraSettings(Engine::Camera& camera)
        : m_camera(camera),
          m_clearMode(camera.clearMode),
          m_background(camera.backgroundColor),
          m_target(camera.target),
          m_viewport(camera.viewport),
          m_enabled(camera.IsEnabled()) {}
    CameraSettings(const CameraSettings&) = delete;
    ~CameraSettings() {
        m_camera.target = m_target;
        m_camera.viewport = m_viewport;
        m_camera.clearMode = m_clearMode;
        m_camera.backgroundColor = m_background;
        m_camera.SetEnabled(m_enabled);
    }

private:
    Engine::Camera& m_camera;
    Engine::ClearMode m_clearMode;
    Engine::Color m_background;
    Handle<Engine::RenderTexture> m_target;
    Engine::Rect m_viewport;
    bool m_enabled;
};

}  // namespace

std::vector<float>& FillRateDealer::S_AllFillRateList() {
    return Tables().rates;
}

std::map<int, std::shared_ptr<std::vector<int>>>& FillRateDealer::S_GroupInfoDic() {
    return Tables().cells;
}

int& FillRateDealer::currentIndex() {
    return Tables().next;
}

// Integer division drops a partial block: 1920 pixels give 60 groups, and 1080 give 33 with 24
// pixels uncounted. From 4096 pixels on the result stays at 128.
int FillRateDealer::GroupsAlong(int pixels) {
    return std::clamp(pixels / GroupDimension, 0, DataDimension);
}

// 60 x 33 groups hold 20,275,200 units, so a count of 40,550,400 is a ratio of 2. A target
// narrower than 32 pixels has no groups and gives 0 instead of a division by zero.
float FillRateDealer::RatioOf(std::int64_t fragmentsCount, int groupsX, int groupsY) {
    const std::int64_t units = static_cast<std::int64_t>(groupsX) * groupsY * kUnitsPerBlock;
    return units > 0 ? static_cast<float>(static_cast<double>(fragmentsCount) / static_cast<double>(units)) : 0.0f;
}

// The map and the dealer share one cell vector, so what a measurement writes into resultData shows
// in S_GroupInfoDic at once. It has to be refilled in place; a new vector would leave the map with
// the old one.
void FillRateDealer::OnCreate() {
    inputData.assign(DataSize, 0);
    resultData = std::make_shared<std::vector<int>>(DataSize, 0);
    mIndex = currentIndex()++;
    S_AllFillRateList().push_back(0.0f);
    S_GroupInfoDic()[mIndex] = resultData;
    _targetCamera = Owner()->GetComponent<Engine::Camera>();
}

void FillRateDealer::OnEnable() {
    resultBuffer = Engine::Create<Engine::ComputeBuffer>(DataSize, static_cast<int>(sizeof(int)));
}

// Zeroes the published rate and cells, so a disabled camera adds nothing to the totals, and drops
// the buffer, whose null handle is what CaculateFillRate takes as disabled.
void FillRateDealer::OnDisable() {
    S_AllFillRateList().at(mIndex) = 0.0f;
    std::ranges::fill(*resultData, 0);
    Engine::DestroyNow(resultBuffer);
    resultBuffer = nullptr;
}

void FillRateDealer::OnDestroy() {
    // A shutdown may already have emptied the tables, which leaves this index past the end.
    if (mIndex < static_cast<int>(S_AllFillRateList().size())) {
        S_AllFillRateList()[mIndex] = 0.0f;
    }
    // Disabling zeroed the cells, so they add nothing to the block numbers; kept, they would pile up, 64 KB for each
    // camera that was ever measured. The index is never given again.
    S_GroupInfoDic().erase(mIndex);
    Engine::DestroyNow(overdrawTexture);
}

void FillRateDealer::LateUpdate() {
    if (AutoUpdate) {
        CaculateFillRate();
    }
}

void FillRateDealer::OnGui() {
    if (!ShowGUI) {
        return;
    }
    const int fontSize = Engine::Screen::Width() / 20;  // whole pixels
    const Engine::Gui::Style style{.fontSize = static_cast<float>(fontSize),
                                   .wrap = false,
                                   .color = Engine::kWhite,
                                   .align = Engine::Ui::Align::TopLeft};
    Engine::Gui::Label({50.0f, 0.0f, 300.0f, 100.0f}, fmt::format("FR:{:.3f}", OverdrawRatio), style);
}

void FillRateDealer::CaculateFillRate() {
    if (!resultBuffer) {
        // Disabled: the buffer has been given back.
        return;
    }
    if (!computeShader) {
        Base::LogError("ComputerShader不存在");
        return;
    }
    if (!_targetCamera) {
        return;
    }
    if (!CanMeasure()) {
        OverdrawRatio = 0.0f;
        fragmentsCount = 0;
        S_AllFillRateList().at(mIndex) = 0.0f;
        return;
    }
    Measure(*_targetCamera);
}

void FillRateDealer::Measure(Engine::Camera& camera) {
    // Read before the target and viewport change, because it gives the size of the camera's own
    // part of the screen.
    const Engine::Rect pixels = camera.PixelRect();
    const int width = std::max(1, static_cast<int>(pixels.width));
    const int height = std::max(1, static_cast<int>(pixels.height));
    if (!overdrawTexture || overdrawTexture->Width() != width || overdrawTexture->Height() != height) {
        Engine::DestroyNow(overdrawTexture);
        overdrawTexture = Engine::Create<Engine::RenderTexture>(width, height, 24, kOverdrawFormat);
        overdrawTexture->filter = Engine::TextureFilter::Point;
    }
    // The lookup runs once, in the first measurement; a null result is not looked up again each
    // frame.
    if (!std::exchange(m_lookedForPostEffects, true)) {
        postProcessLayer = Owner()->GetComponent<Engine::PostEffects>();
    }
    const bool postEffectsWere = postProcessLayer && postProcessLayer->IsEnabled();
    {
        const CameraSettings settings(camera);
        if (postProcessLayer) {
            postProcessLayer->SetEnabled(false);
        }
        // Blending adds onto the cleared colour, so the count holds only if the red channel starts
        // at 0.
        camera.clearMode = Engine::ClearMode::Color;
        camera.backgroundColor = Engine::kTransparent;
        camera.target = overdrawTexture;
        // The texture has the size of the camera's part of the screen, which its view now fills.
        camera.viewport = {0.0f, 0.0f, 1.0f, 1.0f};
        camera.SetEnabled(false);
        camera.RenderWithShader(replacementShader);

        // Zeros overwrite the last result, because the sum below runs over all 16,384 cells,
        // including those this dispatch does not reach. After a view shrinks, old counts would
        // otherwise stay in the rate.
        resultBuffer->SetData(std::span<const int>(inputData));
        const int kernel = computeShader->FindKernel("CSMain");
        computeShader->SetInt("BufferSizeX", DataDimension);
        computeShader->SetTexture(kernel, "Overdraw", overdrawTexture);
        computeShader->SetBuffer(kernel, "Output", resultBuffer);
        const int groupsX = GroupsAlong(width);
        const int groupsY = GroupsAlong(height);
        computeShader->Dispatch(kernel, groupsX, groupsY, 1);
        resultBuffer->GetData(std::span<int>(*resultData));

        // The 64-bit start value makes the whole sum 64-bit: with all 128 x 128 blocks in use, a
        // mean overdraw of 12.8 already reaches 2^31.
        fragmentsCount = std::accumulate(resultData->begin(), resultData->end(), std::int64_t{0});
        OverdrawRatio = RatioOf(fragmentsCount, groupsX, groupsY);
        S_AllFillRateList().at(mIndex) = OverdrawRatio;
    }
    if (postProcessLayer) {
        postProcessLayer->SetEnabled(postEffectsWere);
    }
}

// Can be repeated for the same camera every frame: once it has a record, its dealer is only
// enabled or disabled again. The shaders are handed over when the record is made, so other shaders
// in later calls do not reach that camera's dealer.
void ShowFillRates::SetShowState(bool isShow, Handle<Engine::Camera> camera, Handle<Engine::Shader> overDrawShader,
                                 Handle<Engine::ComputeShader> computeShader) {
    if (!camera) {
        Base::LogError("无效的相机");
        return;
    }
    auto record = recordCamDic.find(camera);
    if (isShow) {
        if (record == recordCamDic.end()) {
            Handle<FillRateDealer> dealer = camera->Owner()->GetOrAddComponent<FillRateDealer>();
            dealer->computeShader = computeShader;
            dealer->replacementShader = overDrawShader;
            record = recordCamDic.emplace(camera, CacheInfo{true, dealer}).first;
        }
        // The exchange is reached only on a device that cannot measure, so the warning comes once
        // per instance although this runs for each camera and frame.
        if (!CanMeasure() && !std::exchange(m_toldNoBlending, true)) {
            Base::LogWarning(
                "[FillRate] this device cannot blend into float targets or run compute kernels: every fill "
                "rate reads 0");
        }
        if (record->second.FillRateDealer) {
            record->second.FillRateDealer->SetEnabled(true);
        }
        record->second.IsShowing = true;
    } else if (record != recordCamDic.end()) {
        record->second.IsShowing = false;
        if (record->second.FillRateDealer) {
            record->second.FillRateDealer->SetEnabled(false);
        }
    }
}

// A plain sum of means, not weighted by view size: cameras at 1.5 and 0.7 read 2.2, even if one
// covers only a corner of the screen.
float ShowFillRates::GetTotalFillRate() {
    const std::vector<float>& rates = FillRateDealer::S_AllFillRateList();
    return std::accumulate(rates.begin(), rates.end(), 0.0f);
}

std::vector<std::vector<int>> ShowFillRates::FullScreenCounts(int screenWidth, int screenHeight) {
    const auto& dealers = FillRateDealer::S_GroupInfoDic();
    if (dealers.empty()) {
        return {};
    }
    std::vector<std::int64_t> sum(dealers.begin()->second->size(), 0);
    for (const auto& [index, cells] : dealers) {
        for (std::size_t cell = 0; cell < std::min(sum.size(), cells->size()); ++cell) {
            sum[cell] += (*cells)[cell];
        }
    }
    const int columns = FillRateDealer::GroupsAlong(screenWidth);
    const int rows = FillRateDealer::GroupsAlong(screenHeight);
    std::vector<std::vector<int>> counts(columns, std::vector<int>(rows, 0));
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Cells lie row after row with 128 to a row, whatever the screen's width: column 3 of
            // row 2 is cell 3 + 128 * 2 = 259.
            const auto cell = static_cast<std::size_t>(column) +
                              static_cast<std::size_t>(FillRateDealer::DataDimension) * static_cast<std::size_t>(row);
            // 15,360 units are 1.5 fragments per pixel and show as 2; 14,336 are 1.4 and show as
            // 1.
            const double blocks =
                cell < sum.size() ? static_cast<double>(sum[cell]) / FillRateDealer::kUnitsPerBlock : 0.0;
            // An exact half goes up.
            counts[column][row] = static_cast<int>(std::floor(blocks + 0.5));
        }
    }
    return counts;
}

void ShowFillRates::DrawFullScreenFill(Engine::Gui::Style style) {
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    const std::vector<std::vector<int>> counts = FullScreenCounts(width, height);
    if (counts.empty()) {
        return;
    }
    // The style is the caller's copy: its size changes for these labels alone.
    style.fontSize = 16.0f;
    // The top of the last whole row of groups.
    const int wholeRows = height / FillRateDealer::GroupDimension;
    // Rows count up from the bottom while y grows downwards. A height of 1080 has 33 whole rows,
    // so row 0 is drawn at y = 1024 and row 32 at 0.
    const auto top = static_cast<float>((wholeRows - 1) * FillRateDealer::GroupDimension);
    constexpr float kSide = FillRateDealer::GroupDimension;
    for (std::size_t column = 0; column < counts.size(); ++column) {
        for (std::size_t row = 0; row < counts[column].size(); ++row) {
            Engine::Gui::Label(
                {kSide * static_cast<float>(column), top - kSide * static_cast<float>(row), kSide, kSide},
                fmt::format("{}", counts[column][row]), style);
        }
    }
}

}  // namespace Ilvo::Tools
