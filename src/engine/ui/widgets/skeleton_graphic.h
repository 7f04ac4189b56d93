#pragma once

#include <unordered_map>

#include "engine/animation/skeleton.h"
#include "engine/ui/graphic.h"

namespace Engine::Ui {

/// A 2D skeleton drawn on a canvas, around the centre of its rectangle, a unit of the skeleton to a unit of the canvas.
/// It draws from one texture: the override texture where there is one; else the first page of its first atlas, sent
/// through the override map.
class SkeletonGraphic final : public Graphic {
public:
    using TextureMap = std::unordered_map<Handle<Texture>, Handle<Texture>>;

    /// The running ones, oldest first.
    [[nodiscard]] static std::vector<Handle<SkeletonGraphic>> All();

    [[nodiscard]] Handle<SkeletonData> GetData() const { return m_data; }
    /// Takes the setup pose of the new skeleton. Throws for one that `SkeletonData::Validate` refuses.
    void SetData(Handle<SkeletonData> data);
    /// Changes show once the graphic is marked stale.
    [[nodiscard]] SkeletonPose& Pose() noexcept { return m_pose; }

    [[nodiscard]] Handle<Texture> OverrideTexture() const { return m_overrideTexture; }
    void SetOverrideTexture(Handle<Texture> texture) { Change(m_overrideTexture, texture); }
    /// From a page's texture to the one drawn in its place.
    [[nodiscard]] const TextureMap& TextureOverrides() const noexcept { return m_overrides; }
    void SetTextureOverride(Handle<Texture> from, Handle<Texture> to);
    void ClearTextureOverrides();

    /// The texture that it draws with now.
    [[nodiscard]] Handle<Texture> MainTexture() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void BuildMesh(MeshData& mesh, Rect rect, float density) override;

private:
    Handle<SkeletonData> m_data;
    SkeletonPose m_pose;
    Handle<Texture> m_overrideTexture;
    TextureMap m_overrides;
};

}  // namespace Engine::Ui
