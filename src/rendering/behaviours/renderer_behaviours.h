#pragma once

#include <vector>

#include "engine/graphics/mesh_renderer.h"

/// Shows one tile of an atlas, through the renderer's own material.
class UVTileAdjuster final : public Engine::Component {
public:
    /// Tiles count from 0 at the top left, row by row. One that is not there changes nothing.
    void SetIndex(int i);

    /// Columns and rows.
    int Number_W = 10;
    int Number_H = 3;
    /// That of its own object, if none is given.
    Engine::Handle<Engine::Renderer> Renderer;
    /// The size of a tile, as of the last `SetIndex`.
    float InvW = 1.0f;
    float InvH = 1.0f;
    Engine::Handle<Engine::Material> mat;

private:
    void Start() override { TakeMaterial(); }
    void TakeMaterial();
};

namespace Torvik::Graphics {

/// Gives the renderers at and below its object the baked light of another. Without any, it removes itself.
class LightmapLinker final : public Engine::Component {
public:
    Engine::Handle<Engine::MeshRenderer> linkedRenderer;
    /// Collected on enabling, while it is empty.
    std::vector<Engine::Handle<Engine::Renderer>> cachedRenderers;

private:
    void OnEnable() override;
    void Update() override;

    Engine::Handle<Engine::MeshRenderer> _lastLinkedRenderer;
};

}  // namespace Torvik::Graphics
