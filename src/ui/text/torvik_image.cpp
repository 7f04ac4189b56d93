/*
 * Shows sprites that are either shared script records with a holder count or local files chosen by
 * the current language. For a local sprite, enabling and each language event rewrite the language
 * suffix of the file's folder, show a small placeholder if there is one, and start loading the
 * real image. The path last requested is remembered, so that the same image is not requested
 * again. When the mesh is built, a material with a parallax offset also gets the sprite's texture
 * bounds in the spare coordinate channels.
 */
#include "ui/text/torvik_image.h"

#include <algorithm>

#include "base/text.h"
#include "engine/graphics/material.h"
#include "resources/cache/resource_cache_loader.h"
#include "resources/cache/resource_cache_mini_image.h"
#include "script/preferences/c_game_setting.h"
#include "script/script_hooks.h"
#include "script/ui/sprite_info.h"
#include "ui/text/language_helper.h"

namespace {

/// The folder part, with "/" for back slashes, and where in it the language of its last folder starts, if it has one.
struct LanguageFolder {
    std::string folder;
    std::string fileName;
    std::size_t language = std::string::npos;
};

// For "Art/Login_CN/a.png" the folder is "Art/Login_CN", the file name "a.png", and `language`
// points at "CN". Without a slash, `npos + 1` wraps to 0, so the whole path is the file name and
// the folder is empty.
LanguageFolder SplitLanguageFolder(std::string_view imagePath) {
    const std::string path = Base::ReplaceAll(imagePath, "\\", "/");
    const std::size_t slash = path.rfind('/');
    LanguageFolder split{slash == path.npos ? std::string() : path.substr(0, slash), path.substr(slash + 1)};
    const std::size_t own = split.folder.rfind('/') + 1;
    const std::size_t underscore = split.folder.rfind('_');
    // The underscore must lie inside the last folder and not be its first character:
    // "My_Art/Login" and "Art/_CN" have no language.
    if (underscore != split.folder.npos && underscore > own) {
        split.language = underscore + 1;
    }
    return split;
}

}  // namespace

// "Art/Login_CN/a.png" in "FR" becomes "Art/Login_FR/a.png", but "Art/Login_EN/a.png" if "CN" is
// among `englishLanguages`. The list is compared with the language in the path, not with the one
// asked for. A path that cannot be changed comes back exactly as given, back slashes included.
std::string PathInLanguage(std::string_view imagePath, std::string_view language,
                           const std::vector<std::string>& englishLanguages) {
    const LanguageFolder split = SplitLanguageFolder(imagePath);
    if (imagePath.empty() || language.empty() || split.language == std::string::npos) {
        return std::string(imagePath);
    }
    const std::string tail = split.folder.substr(split.language);
    const bool english = std::ranges::find(englishLanguages, tail) != englishLanguages.end();
    return split.folder.substr(0, split.language) + std::string(english ? "EN" : language) + "/" + split.fileName;
}

// A folder that ends in "_" gives an empty language, which is not the same as none.
std::optional<std::string> LanguageOfPath(std::string_view imagePath) {
    const LanguageFolder split = SplitLanguageFolder(imagePath);
    return split.language == std::string::npos ? std::nullopt : std::optional(split.folder.substr(split.language));
}

void TorvikImage::SetSprite(SpriteInfo spriteInfo) {
    // Setting the same record again must leave its count alone, since this image is already
    // counted once as a holder.
    if (spriteInfo == _curSpriteInfo) {
        return;
    }
    if (_curSpriteInfo) {
        --_curSpriteInfo->reference;
    }
    if (spriteInfo) {
        ++spriteInfo->reference;
        SetSprite(spriteInfo->sprite);
    } else {
        SetSprite(Engine::Handle<Engine::Sprite>());
        _spritePath.clear();
    }
    _curSpriteInfo = std::move(spriteInfo);
}

void TorvikImage::OnEnable() {
    Image::OnEnable();
    if (_isLocalSprite) {
        RegisterGameEvent(kChangeLanguageEvent, handle, {this, &TorvikImage::OnLocation});
        ChageImageToCurLan();
    }
}

void TorvikImage::OnDisable() {
    Image::OnDisable();
    if (_isLocalSprite) {
        RemoveGameEvent(kChangeLanguageEvent, handle);
    }
}

void TorvikImage::OnDestroy() {
    // Gives back the count that `SetSprite` took. The sprite is let go first, so that the count
    // does not fall while the image still shows it, and the exchange leaves no record to be
    // released twice.
    if (_curSpriteInfo) {
        SetSprite(Engine::Handle<Engine::Sprite>());
        --std::exchange(_curSpriteInfo, nullptr)->reference;
    }
    Image::OnDestroy();
}

void TorvikImage::OnLocation(const Base::Value::List& /*objects*/) {
    ChageImageToCurLan();
}

void TorvikImage::ChageImageToCurLan() {
    if (!_isLocalSprite) {
        return;
    }
    if (_spritePath.empty()) {
        // Forgetting the last path lets the same sprite load again if its path is set later.
        _cur_sprite_path = std::nullopt;
        SetSprite(Engine::Handle<Engine::Sprite>());
        return;
    }
    const std::string path = PathToCurLan(_spritePath);
    // An unset path equals no string, so the first load always goes ahead. Enabling again in the
    // same language stops here.
    if (path == _cur_sprite_path) {
        return;
    }
    _cur_sprite_path = path;
    // "Assets/InBundle/UI/Login_FR/a.png" gives "Assets/InBundle/UI/MiniImage/Login_FR/a.png".
    // Without a placeholder the present sprite stays until the load delivers.
    const std::string placeholder = Base::ReplaceAll(path, "Assets/InBundle/UI", "Assets/InBundle/UI/MiniImage");
    if (const Engine::Handle<Engine::Sprite> mini = Ilvo::ResourceCacheMiniImage::Load(placeholder)) {
        SetSprite(mini);
    }
    Ilvo::ResourceCacheLoader::LoadImageAsync(*this, path);
}

std::string TorvikImage::PathToCurLan(const std::string& imagePath) const {
    if (!_isLocalSprite) {
        return imagePath;
    }
    // The hook may be unset or may give no list; either way no language is replaced by "EN".
    const auto& languages = Torvik::Lua::ScriptHooks::Get().englishLanguages;
    const std::optional<std::vector<std::string>> english = languages ? languages() : std::nullopt;
    return PathInLanguage(imagePath, Gameplay::CGameSetting::CurLanguage_Code(),
                          english ? *english : std::vector<std::string>());
}

std::string TorvikImage::GetLanInPath(const std::string& imagePath) {
    return LanguageOfPath(imagePath).value_or(Gameplay::CGameSetting::CurLanguage_Code());
}

// Every vertex gets the same bounds and wrap pair, so interpolation across a triangle leaves them
// constant for the shader. The bounds are taken for each component: (0.25, 0.75) and (0.5, 0.5)
// give (0.25, 0.5) and (0.5, 0.75), neither of which need be a vertex. An empty mesh returns
// early, as it has no first coordinate to start from.
void WriteTextureBounds(Engine::MeshData& mesh, WRAP_MODE wrapMode) {
    const std::vector<Engine::Vector2>& uvs = mesh.uvs[0];
    if (uvs.empty()) {
        return;
    }
    Engine::Vector2 least = uvs.front();
    Engine::Vector2 most = uvs.front();
    for (const Engine::Vector2 uv : uvs) {
        least = glm::min(least, uv);
        most = glm::max(most, uv);
    }
    const Engine::Vector2 wrap = wrapMode == WRAP_MODE::CLAMP ? Engine::Vector2(1, 0) : Engine::Vector2(2, -1);
    mesh.uvs[1].assign(uvs.size(), least);
    mesh.uvs[2].assign(uvs.size(), most);
    mesh.uvs[3].assign(uvs.size(), wrap);
}

void TorvikImage::BuildMesh(Engine::MeshData& mesh, Engine::Rect rect, float density) {
    static const Engine::PropertyId parallaxOffset = "_ParallaxOffset";
    // Must come first: the bounds are computed from the coordinates that the base class writes
    // into channel 0.
    Image::BuildMesh(mesh, rect, density);
    if (const Engine::Handle<Engine::Material> material = GetMaterial();
        material && material->HasProperty(parallaxOffset)) {
        WriteTextureBounds(mesh, wrapMode);
    }
}
