/*
 * Writes an atlas tile's scale and offset into a material, and copies one renderer's lightmap
 * index and tiling to others. SetIndex fetches the material itself if Start has not yet done so,
 * while the lightmap copy runs from Update, once for each newly linked renderer.
 */
#include "rendering/behaviours/renderer_behaviours.h"

#include "engine/scene/scene_object.h"

void UVTileAdjuster::SetIndex(int i) {
    if (!mat) {
        TakeMaterial();
    }
    if (!mat || i < 0 || Number_W <= 0 || i / Number_W >= Number_H) {
        return;
    }
    InvW = 1.0f / static_cast<float>(Number_W);
    InvH = 1.0f / static_cast<float>(Number_H);
    const auto column = static_cast<float>(i % Number_W);
    const auto row = static_cast<float>(i / Number_W);
    // Texture v runs up from the bottom, so rows are counted down from 1. With 10 by 3 tiles,
    // index 12 is column 2, row 1: offset (0.2, 1 - 2/3), about (0.2, 0.333).
    mat->SetTiling(Engine::MainTextureId(), {InvW, InvH}, {InvW * column, 1.0f - InvH * (row + 1.0f)});
}

void UVTileAdjuster::TakeMaterial() {
    if (const auto renderer = Renderer ? Renderer : Owner()->GetComponent<Engine::Renderer>()) {
        mat = renderer->OwnMaterial();
    }
}

namespace Torvik::Graphics {

void LightmapLinker::OnEnable() {
    if (cachedRenderers.empty()) {
        cachedRenderers = Owner()->GetComponents<Engine::Renderer>(Engine::SceneObject::Search::AllChildren);
    }
    if (cachedRenderers.empty()) {
        Engine::Destroy(this);
    }
}

void LightmapLinker::Update() {
    if (!linkedRenderer || linkedRenderer == _lastLinkedRenderer) {
        return;
    }
    for (const Engine::Handle<Engine::Renderer> renderer : cachedRenderers) {
        if (renderer) {
            renderer->lightmapIndex = linkedRenderer->lightmapIndex;
            renderer->lightmapTiling = linkedRenderer->lightmapTiling;
        }
    }
    _lastLinkedRenderer = linkedRenderer;
}

}  // namespace Torvik::Graphics
