#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/event.h"
#include "base/value.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/properties.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Gameplay::Character::Dice {

/// One line that a tool may draw over the scene to show how a piece of the die is set up: the lines an editor would
/// draw around the selected object.
struct DebugLine {
    Engine::Vector3 from{};
    Engine::Vector3 to{};
    Engine::Color color = Engine::kWhite;
};
using DebugLines = std::vector<DebugLine>;

/// The picture on one face of the die: three maps, a tint, how metallic and smooth it is, and an effect that plays
/// when the face opens. Scripts make and fill it; a face that shows it keeps it alive. Paths are asset paths, and an
/// empty one means none.
class DiceFaceInfo final : public Base::Object {
public:
    /// The albedo asset is a sprite, whose texture is used; otherwise it is a texture.
    bool isAlbedoSprite = true;
    std::string albedoPath;
    Engine::Color color = Engine::kWhite;
    std::string normalMapPath;
    std::string metallicSmoothnessPath;
    float metallic = 0.0f;
    float smoothness = 0.0f;
    /// A template of the effect object.
    std::string openSFXPath;
    /// The scripts' own: which camp the face's hero is of.
    int camp = 0;
};
using DiceFaceInfoPtr = std::shared_ptr<DiceFaceInfo>;

/// One face of the die. It shows a `DiceFaceInfo` through a property block on its own renderer, so the die's shared
/// material stays as it is, and every frame it works out the rotation that looks out of it, by which the die turns a
/// face to the viewer. Main thread only.
///
/// Each asset of the picture shown is held by one reference, taken when it is applied and given back when another
/// picture replaces it or the face goes. What is given back is what was loaded, whatever a script has since written
/// into the description.
class DiceFace final : public Engine::Component {
public:
    /// Takes the renderer of the same object when none is set.
    void CheckRenderer();
    /// Shows `faceInfo` in place of the picture before it (which may be the same one). A null description changes
    /// nothing.
    void SetDiceFaceInfo(DiceFaceInfoPtr faceInfo);
    /// Gives back what the current picture holds and forgets it. The opening effect stays when `newInfo` has the
    /// same effect path, as it is about to be shown again.
    void ReleaseCurDiceFaceInfo(const DiceFaceInfoPtr& newInfo);
    /// Shows or hides the opening effect, if there is one.
    void PlayFaceOpenSFX(bool isPlay);
    /// The normal and the bitangent of the first vertex of the face's mesh, from which an author takes its two
    /// directions; both zero without a mesh.
    [[nodiscard]] std::pair<Engine::Vector3, Engine::Vector3> CalculateVectors() const;
    /// The outward direction in blue and the up direction in green, 2 units each.
    [[nodiscard]] DebugLines SelectionLines() const;

    [[nodiscard]] const DiceFaceInfoPtr& CurrentInfo() const noexcept { return _curInfo; }
    [[nodiscard]] Engine::Handle<Engine::SceneObject> OpenSFX() const { return _openSFX; }

    Engine::Handle<Engine::MeshRenderer> _renderer;
    /// The face's up and outward directions in its own space.
    Engine::Vector3 _upVec = Engine::kUp;
    Engine::Vector3 _forwardVec = Engine::kForward;
    /// Looks along the outward direction with the up direction, in the world; brought up to date every frame.
    Engine::Quaternion worldLookRotation = Engine::kIdentityRotation;

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override { ReleaseCurDiceFaceInfo(nullptr); }
    void OnQuit() override { ReleaseCurDiceFaceInfo(nullptr); }

    void UpdateLookRotation();
    /// Loads a map into the block under `property`; remembers the path when a reference was taken.
    void LoadMap(const std::string& path, bool asSprite, Engine::PropertyId property, std::string& loaded);
    void LoadOpenSFX(const std::string& path);

    std::shared_ptr<Engine::PropertyBlock> _block;
    DiceFaceInfoPtr _curInfo;
    Engine::Handle<Engine::SceneObject> _openSFX;

    /// The paths that hold a reference, each empty when none does.
    struct Loaded {
        std::string albedo;
        std::string normalMap;
        std::string metallicSmoothness;
        std::string openSFX;
    };
    Loaded _loaded;
};

/// Ready-made face pictures, one for each region, and their colours.
struct DiceControllerUtility {
    static constexpr Engine::Color COLOR_CITY{0.14f, 0.38f, 0.67f, 1.0f};
    static constexpr Engine::Color COLOR_TRIBE{0.67f, 0.3f, 0.14f, 1.0f};
    static constexpr Engine::Color COLOR_NATURAL{0.23f, 0.52f, 0.22f, 1.0f};
    static constexpr Engine::Color COLOR_DARK{0.44f, 0.22f, 0.52f, 1.0f};
    static constexpr std::string_view FACE_OPEN_SFX_PATH_CITY =
        "Assets/InBundle/Battle/Sfx/lottery/ep_panel_lottery_05_blue.prefab";
    static constexpr std::string_view FACE_OPEN_SFX_PATH_TRIBE =
        "Assets/InBundle/Battle/Sfx/lottery/ep_panel_lottery_05_orange.prefab";
    static constexpr std::string_view FACE_OPEN_SFX_PATH_NATURAL =
        "Assets/InBundle/Battle/Sfx/lottery/ep_panel_lottery_05_green.prefab";
    static constexpr std::string_view FACE_OPEN_SFX_PATH_DARK =
        "Assets/InBundle/Battle/Sfx/lottery/ep_panel_lottery_05_purple.prefab";

    // Each is one description for the whole run: a script that changes it changes it for every later user.
    [[nodiscard]] static const DiceFaceInfoPtr& REGION_CITY_FACE_INFO();
    [[nodiscard]] static const DiceFaceInfoPtr& REGION_TRIBE_FACE_INFO();
    [[nodiscard]] static const DiceFaceInfoPtr& REGION_NATURAL_FACE_INFO();
    [[nodiscard]] static const DiceFaceInfoPtr& REGION_DARK_FACE_INFO();
    /// Empty until a script fills it.
    [[nodiscard]] static std::vector<DiceFaceInfoPtr>& TEST_DICE_FACE_INFO();

    /// A new description with the defaults.
    [[nodiscard]] static DiceFaceInfoPtr GetDiceFaceInfo() { return std::make_shared<DiceFaceInfo>(); }
};

/// A hero's icon on the summon screen: a click on the button of its object calls `onClick` with the viewer.
class HeroIconViewer final : public Engine::Component {
public:
    /// The screen script's table for this icon.
    Base::Value luaView;
    Base::Action<Engine::Handle<HeroIconViewer>> onClick;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Clicked();
};

}  // namespace Gameplay::Character::Dice
