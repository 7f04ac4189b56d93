/*
 * Describes the text and image components to the script type registry: their names, base classes,
 * members and help texts. One entry function runs three helpers, each of which declares related
 * types. The quoted names are what scripts use, independent of the C++ names beside them, so
 * changing one breaks the scripts that use it. How a member is declared decides what scripts may
 * do: a plain field is written directly, a property goes through its setter, and a read-only
 * member can only be read.
 */
#include "ui/text/text_types.h"

#include "base/type_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/scene/scene_object.h"
#include "script/ui/sprite_info.h"
#include "ui/text/hyper_click_helper.h"
#include "ui/text/language_helper.h"
#include "ui/text/text_for_chs.h"
#include "ui/text/torvik_image.h"
#include "ui/text/web_request_image.h"

namespace UI {
namespace {

void RegisterLanguageTexts(Base::TypeRegistry& types) {
    // `tab`, `param` and `id` are plain fields, so writing them changes nothing on screen; a
    // script calls `RefreshContent` afterwards, or waits for the next enabling or language change.
    // `handle` is not declared, which leaves the registration to `Regist` and `DeRegist`. Those
    // may be called in any order and number, since each first removes what is registered.
    types.Class<LanguageHelper, Engine::Component>("LanguageHelper")
        .Doc("Fills the text on its object from the scripts' language tables, through the global function "
             "get_lan_table_value(table, column, id), and again on the event UI_COMMOM_CHANGE_LANGUAGE.")
        .Field("tab", &LanguageHelper::tab)
        .DocMember("The language table; empty for \"panel_static_language\".")
        .Field("param", &LanguageHelper::param)
        .DocMember("The column; empty for \"t_panellanguage\".")
        .Field("id", &LanguageHelper::id)
        .DocMember("The entry; 0 for none, which logs an error on every refresh.")
        .ReadOnly("text", &LanguageHelper::text)
        .DocMember("The text on the same object, found when the component was created.")
        .Method("Regist", &LanguageHelper::Regist)
        .DocMember("Listens for language changes; enabling the component does this.")
        .Method("DeRegist", &LanguageHelper::DeRegist)
        .Method("OnLocation", &LanguageHelper::OnLocation)
        .Names({"objects"})
        .DocMember("The language-change handler: refreshes the text.")
        .Method("RefreshContent", &LanguageHelper::RefreshContent)
        .DocMember("Asks the scripts for the text again.")
        .Static("GetUIPathInHierarchy", &LanguageHelper::GetUIPathInHierarchy)
        .Names({"go"})
        .DocMember("The names from the root down to the object, joined by \"/\".");

    // `currentLanguage` is one C++ function that returns a reference, so it serves as the getter
    // as it is, and the setter is a lambda that assigns through that reference. The value is
    // shared by all instances and is a property of the type. `needRefresh` can be written, so a
    // script can clear the note, which the class itself does not do.
    types.Class<TextLocalize, Engine::Component>("TextLocalize")
        .Doc("Notes a language reset (C_UI_RESET_LANGUAGE) that came while its object was inactive; it changes no "
             "text.")
        .StaticProperty("currentLanguage", &TextLocalize::currentLanguage,
                        [](std::string language) { TextLocalize::currentLanguage() = std::move(language); })
        .Field("languageID", &TextLocalize::languageID)
        .Field("needRefresh", &TextLocalize::needRefresh)
        .ReadOnly("text", &TextLocalize::text)
        .Method("OnReset", &TextLocalize::OnReset)
        .Names({"objects"});

    // Once the component has been created `inited` is true, so values that a script then writes to
    // the `ori` fields are not overwritten. They take effect at the next write of the text or call
    // of `ResizeForCHS`: with `oriBestFit` true, a minimum of 18 and a maximum of 30, the size is
    // chosen from 18 to 30. Setting `inited` back to false makes the next `InitSetting` record the
    // current style again.
    types.Class<TextForCHS, Engine::Ui::Text>("TextForCHS")
        .Doc("A text that takes the largest font size, from its best-fit minimum to its font size, at which it fits "
             "the height of its rectangle, each time its text is written.")
        .Field("oriFontSize", &TextForCHS::oriFontSize)
        .Field("oriBestFit", &TextForCHS::oriBestFit)
        .DocMember("Whether it fits itself; taken from the best fit when it was created.")
        .Field("oriBestFitMin", &TextForCHS::oriBestFitMin)
        .DocMember("The least font size that it takes.")
        .Field("oriBestFitMax", &TextForCHS::oriBestFitMax)
        .DocMember("The greatest font size that it takes.")
        .Field("inited", &TextForCHS::inited)
        .Method("InitSetting", &TextForCHS::InitSetting)
        .DocMember("Once: keeps the font size and the best fit as they are now in the ori fields.")
        .Method("ResizeForCHS", &TextForCHS::ResizeForCHS)
        .DocMember("Sets the font size that fits, if oriBestFit is set.");
}

void RegisterWebImages(Base::TypeRegistry& types) {
    // `cacheFolder` is given a getter and no setter, unlike `currentLanguage` of TextLocalize.
    types.Class<WebRequestImage, Engine::Component>("WebRequestImage")
        .Doc("Shows a picture from an HTTP or HTTPS address in the image on its object, and keeps a PNG copy of it on "
             "the device under its file name.")
        .Field("isSaveLocally", &WebRequestImage::isSaveLocally)
        .DocMember("Keep what is downloaded; true by default.")
        .Field("width", &WebRequestImage::width)
        .Field("high", &WebRequestImage::high)
        .Method("DownLoadSprite", &WebRequestImage::DownLoadSprite)
        .Names({"url"})
        .DocMember("From the device if it is kept there, else downloaded; a failure leaves the image as it is.")
        .StaticProperty("cacheFolder", &WebRequestImage::CacheFolder)
        .DocMember("The folder \"DownloadImage\" of the persistent data.");

    // The event itself is not declared, so scripts reach it through the two methods. `OnClickLink`
    // replaces and does not add: a second call drops the first listener. A script that wants web
    // addresses to open must therefore never install a listener on that object, because removing
    // it later does not bring the opening back.
    types.Class<HyperClickHelper, Engine::Component>("HyperClickHelper")
        .Doc("Makes the <link=id> parts of the text on its object clickable: a click hands the id to the listener, or "
             "opens an HTTP or HTTPS id in the browser while none was ever installed.")
        .ReadOnly("text", &HyperClickHelper::text)
        .DocMember("The text on the same object, found when the component was created; it is made to catch the "
                   "pointer.")
        .ReadOnly("ui_camera", &HyperClickHelper::ui_camera)
        .DocMember("The camera of the nearest canvas above; nil over the screen.")
        .Method("OnClickLink", &HyperClickHelper::OnClickLink)
        .Names({"call"})
        .DocMember("Replaces every listener by call(id), or by none.")
        .Method("RemoveAllListeners", &HyperClickHelper::RemoveAllListeners)
        .DocMember("Removes the listeners; a click then does nothing at all.");
}

void RegisterTorvikImage(Base::TypeRegistry& types) {
    // `WriteTextureBounds` tests for CLAMP alone and gives every other value the pair of MIRROR,
    // so a new value here needs a case there as well.
    types.Enum<WRAP_MODE>("WRAP_MODE", {{"MIRROR", WRAP_MODE::MIRROR}, {"CLAMP", WRAP_MODE::CLAMP}})
        .Doc("How a parallax material treats coordinates beyond the sprite's rectangle of its atlas.");
    using SetInfo = void (TorvikImage::*)(TorvikImage::SpriteInfo);
    // `SetSprite` is overloaded for a sprite handle and for a shared record, and the cast through
    // `SetInfo` picks the record one. `_curSpriteInfo` is read-only because replacing it must also
    // move the holder counts, which `SetSprite` does. `wrapMode` is read straight from the member
    // but written through `SetWrapMode`. `_spritePath` is the bare member: writing it loads
    // nothing until `ChageImageToCurLan` next runs, whereas `SpritePath` goes through its setter.
    types.Class<TorvikImage, Engine::Ui::Image>("TorvikImage")
        .Doc("The system's image: it shows the scripts' shared sprite records, loads a local sprite from the folder "
             "of the current language, and gives a \"_ParallaxOffset\" material the sprite's bounds.")
        .Field(
            "wrapMode", [](const TorvikImage& image) { return image.wrapMode; }, &TorvikImage::SetWrapMode)
        .DocMember("For a material with \"_ParallaxOffset\", such as that of the shader \"Torvik/UI/Parallax\".")
        .Field("_isLocalSprite", &TorvikImage::_isLocalSprite)
        .DocMember("Whether the sprite path is resolved per language.")
        .Field("_spritePath", &TorvikImage::_spritePath)
        .Property("SpritePath", &TorvikImage::SpritePath, &TorvikImage::SetSpritePath)
        .ReadOnly("IsLocal", &TorvikImage::IsLocal)
        .ReadOnly("_cur_sprite_path", &TorvikImage::_cur_sprite_path)
        .DocMember("The language's path last loaded.")
        .ReadOnly("_curSpriteInfo", &TorvikImage::_curSpriteInfo)
        .Property("customMaterial", &TorvikImage::customMaterial, &TorvikImage::SetCustomMaterial)
        .Method("SetSprite", static_cast<SetInfo>(&TorvikImage::SetSprite))
        .Names({"spriteInfo"})
        .DocMember("Shows the record's sprite and moves the holder counts to it; nil clears the sprite and the path.")
        .Method("ChageImageToCurLan", &TorvikImage::ChageImageToCurLan)
        .DocMember("Loads the local sprite of the current language, with its placeholder first.")
        .Method("OnLocation", &TorvikImage::OnLocation)
        .Names({"objects"})
        .Method("PathToCurLan", &TorvikImage::PathToCurLan)
        .Names({"imagePath"})
        .DocMember("The path of the same file in the folder of the current language.")
        .Static("GetLanInPath", &TorvikImage::GetLanInPath)
        .Names({"imagePath"})
        .DocMember("The language after the last \"_\" of the file's folder, or the current language.");
}

}  // namespace

// The helpers are local to this unit, so a new one reaches scripts only if it is called here.
void RegisterTextTypes(Base::TypeRegistry& types) {
    RegisterLanguageTexts(types);
    RegisterWebImages(types);
    RegisterTorvikImage(types);
}

}  // namespace UI
