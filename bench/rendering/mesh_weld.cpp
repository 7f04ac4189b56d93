// Welding a grid of 256 x 256 quads against one of 64 x 64, per vertex: each quad stores its two triangles with six
// vertices of their own, the grids have the same spacing and the same bucket size, and the small grid is welded 16
// times for each weld of the large one, so that both bodies weld as many vertices. Each call of a body welds 3.1
// million vertices, which takes well over 50 ms, so that neither side's figure is one of short, noisy runs.
#include "bench/harness.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/engine_object.h"
#include "rendering/mesh/mesh_extend_tools.h"

namespace {

using namespace Engine;
using Torvik::Graphics::MeshExtendTools;

constexpr float kSpacing = 0.5f;
constexpr float kBucketStep = 1.0f;
constexpr int kLargeWelds = 8;

MeshData LooseGrid(int cells) {
    MeshData grid;
    auto& triangles = grid.subMeshes.emplace_back();
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            for (const auto& [dx, dy] : {std::pair{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
                triangles.push_back(static_cast<std::uint32_t>(grid.positions.size()));
                grid.positions.emplace_back((x + dx) * kSpacing, (y + dy) * kSpacing, 0.0f);
            }
        }
    }
    return grid;
}

/// Welds a fresh copy of the grid `times` times; the copies are made with the clock stopped.
Bench::Body Welding(int cells, int times) {
    return [grid = LooseGrid(cells), mesh = Create<Mesh>(), times](benchmark::State& state) {
        for (int i = 0; i < times; ++i) {
            state.PauseTiming();
            mesh->Set(grid);
            state.ResumeTiming();
            MeshExtendTools::Weld(*mesh, 0.0f, kBucketStep);
            benchmark::DoNotOptimize(mesh->VertexCount());
        }
    };
}

}  // namespace

int main() {
    return Bench::Compare("mesh_weld", 1.5, Welding(256, kLargeWelds), Welding(64, 16 * kLargeWelds));
}
