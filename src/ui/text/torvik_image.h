#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/game_event_manager.h"
#include "engine/ui/widgets/image.h"

namespace Torvik::Lua {
struct SpriteInfo;
}

/// How a material that reads the sprite's bounds treats coordinates beyond them.
enum class WRAP_MODE { MIRROR = 1, CLAMP = 2 };

/// A picture's path in the folder of another language. The language is the part of the file's own folder after its
/// last "_" (one after the first character): "UI/Icon_CN/a.png" in "JP" is "UI/Icon_JP/a.png". A folder whose tail is
/// one of `englishLanguages` takes "EN" instead. Back slashes become "/"; a path without such a folder is returned
/// unchanged.
[[nodiscard]] std::string PathInLanguage(std::string_view imagePath, std::string_view language,
                                         const std::vector<std::string>& englishLanguages);
/// The language of the file's own folder, as `PathInLanguage` reads it; nothing for a folder without one.
[[nodiscard]] std::optional<std::string> LanguageOfPath(std::string_view imagePath);

/// Gives every vertex the least of the first texture coordinates in its second, the greatest in its third, and in its
/// fourth (1, 0) to clamp or (2, -1) to mirror. A mesh without vertices stays as it is.
void WriteTextureBounds(Engine::MeshData& mesh, WRAP_MODE wrapMode);

/// The system's UI image. It keeps the count of the scripts' shared sprite record that it shows; for a "local" sprite
/// it loads the picture from the folder of the current language, and again when the language changes; and for a
/// material with "_ParallaxOffset" it writes the bounds of the sprite in its atlas into the further texture
/// coordinates of its vertices: the least in the second, the greatest in the third, and in the fourth (1, 0) to clamp
/// or (2, -1) to mirror. Main thread only.
class TorvikImage final : public Engine::Ui::Image {
public:
    using SpriteInfo = std::shared_ptr<Torvik::Lua::SpriteInfo>;

    WRAP_MODE wrapMode = WRAP_MODE::CLAMP;
    bool _isLocalSprite = false;
    std::string _spritePath;
    /// The language's path last loaded.
    std::optional<std::string> _cur_sprite_path;
    SpriteInfo _curSpriteInfo;
    GameEventHandler handle;

    /// Sets `wrapMode` and has the vertices written again.
    void SetWrapMode(WRAP_MODE mode) { Change(wrapMode, mode); }
    [[nodiscard]] const std::string& SpritePath() const noexcept { return _spritePath; }
    void SetSpritePath(const std::string& path) { _spritePath = path; }
    [[nodiscard]] bool IsLocal() const noexcept { return _isLocalSprite; }

    using Engine::Ui::Image::SetSprite;
    /// Shows the record's sprite, and moves the counts from the old record to the new. Null clears the sprite and the
    /// path.
    void SetSprite(SpriteInfo spriteInfo);
    /// The material that it was given; null for the canvas's own.
    [[nodiscard]] Engine::Handle<Engine::Material> customMaterial() const { return GetMaterial(); }
    void SetCustomMaterial(Engine::Handle<Engine::Material> material) { SetMaterial(material); }

    /// For a local sprite: shows the placeholder of the language's picture at once, if there is one, and loads the
    /// picture itself.
    void ChageImageToCurLan();
    /// The language has changed; what the event carries does not matter.
    void OnLocation(const Base::Value::List& objects);
    /// `PathInLanguage` with the current language, for a local sprite; otherwise, or with no language chosen, the
    /// path unchanged.
    [[nodiscard]] std::string PathToCurLan(const std::string& imagePath) const;
    /// `LanguageOfPath`, or the current language.
    [[nodiscard]] static std::string GetLanInPath(const std::string& imagePath);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void BuildMesh(Engine::MeshData& mesh, Engine::Rect rect, float density) override;
};
