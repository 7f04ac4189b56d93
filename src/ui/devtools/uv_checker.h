#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/graphics/properties.h"
#include "engine/ui/widgets/skeleton_graphic.h"

namespace Ilvo::Tools {

/// Swaps the main texture of every 2D skeleton on screen for a checker, so that texture-coordinate faults show, and
/// swaps the former textures back on the second press. Skeletons drawn by a mesh renderer take the checker through
/// the renderer's blocks at each rebuild of their mesh, from the next one on; those on a canvas take it as their
/// override texture and in their override map. Skeletons made while it is on are left alone, and those destroyed
/// meanwhile are skipped when it is reset. Main thread only.
class UvChecker final : public Base::Object {
public:
    UvChecker() = default;
    UvChecker(const UvChecker&) = delete;
    UvChecker& operator=(const UvChecker&) = delete;
    ~UvChecker() override;

    /// Applies `checkTex` when off, resets when on.
    void UvCheck(Engine::Handle<Engine::Texture> checkTex);
    /// Gives back every texture and override it recorded, and forgets them.
    void Reset();
    void DoCheck();
    void DoSkeletonAnimation(Engine::Handle<Engine::SkeletonMesh> item);
    void DoSkeletonGraphic(Engine::Handle<Engine::Ui::SkeletonGraphic> item);
    void OnSkeleUpdated(Engine::Handle<Engine::SkeletonMesh> skeletonRenderer);

    bool isCheckUv = false;
    /// The former "_MainTex" of each shared material, by material index.
    std::unordered_map<Engine::Handle<Engine::MeshRenderer>, std::vector<Engine::Handle<Engine::Texture>>> renderDic;
    std::unordered_map<Engine::Handle<Engine::Ui::SkeletonGraphic>, Engine::Handle<Engine::Texture>> graphicsDic;
    std::unordered_map<Engine::Handle<Engine::Ui::SkeletonGraphic>, Engine::Ui::SkeletonGraphic::TextureMap>
        multRendersOverDic;
    Engine::Handle<Engine::Texture> checkTex;
    /// A scratch block, made on first use.
    std::unique_ptr<Engine::PropertySet> mpb;
};

}  // namespace Ilvo::Tools
