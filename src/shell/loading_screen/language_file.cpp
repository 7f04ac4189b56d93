/*
 * Builds the map of loading-screen texts by finding the XML element named after a language tag and
 * taking each child's name and inner text. `Load` picks the file and the tag, and `ReadTexts` does
 * the parsing. An unreadable file yields an empty map straight away, while every exception on the
 * way leads to one more attempt with the installed English texts.
 */
#include "shell/loading_screen/language_file.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "core/files/file_helper.h"
#include "core/xml/xml_element.h"
#include "engine/host/host.h"
#include "resources/file_system/file_system.h"
#include "script/preferences/c_game_setting.h"

namespace LanguageFile {
namespace {

using Engine::Language;
using Framework::XmlElement;
using Framework::FileSys::FileSystem;

constexpr std::string_view kEnglish = "en_us";
// The tags double as the element names that `ReadTexts` searches for, so each must be spelled
// exactly as in the XML, "kr_kr" included.
constexpr std::pair<Language, std::string_view> kTags[] = {
    {Language::French, "fr_fr"},
    {Language::German, "de_de"},
    {Language::Indonesian, "id_id"},
    {Language::Italian, "it_it"},
    {Language::Korean, "kr_kr"},
    {Language::Polish, "pl_pl"},
    {Language::Portuguese, "pt_br"},
    {Language::Russian, "ru_ru"},
    {Language::Spanish, "es_es"},
    {Language::Turkish, "tu_tu"},
    {Language::Vietnamese, "vn_vn"},
    {Language::ChineseSimplified, "zh_cn"},
    {Language::ChineseTraditional, "zh_tw"},
};

constexpr const char* kInstalledFile = FileSystem::UPDATE_LANGUAGE_FILEPATH;

std::optional<std::string> Read(const std::string& path) {
    std::string error;
    // Success is judged by `error` alone, so a file that is read without error but has no content
    // still counts as read.
    std::string text = Framework::FileSys::FileHelper::ReadAllText(path, error);
    return error.empty() ? std::optional(std::move(text)) : std::nullopt;
}

/// In document order.
std::optional<XmlElement> FindFirst(const XmlElement& root, std::string_view name) {
    // A depth-first walk with an explicit stack, which tests the root too. If the root holds a and
    // b, and a holds c, the order is root, a, c, b.
    for (std::vector<XmlElement> pending{root}; !pending.empty();) {
        const XmlElement element = std::move(pending.back());
        pending.pop_back();
        if (element.Name() == name) {
            return element;
        }
        const std::vector<XmlElement> children = element.Children();
        // Pushed in reverse so that the first child lies on top of the stack and is visited next.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return std::nullopt;
}

/// Throws for anything but a file that cannot be read.
Texts ReadTexts(const std::string& path, std::string_view tag) {
    const std::optional<std::string> xml = Read(path);
    if (!xml) {
        return {};
    }
    const auto language = FindFirst(Framework::XmlDocument::Parse(*xml, path).DocumentElement(), tag);
    if (!language) {
        throw Base::FormatError(fmt::format("{} has no texts for {:?}", path, tag));
    }
    Texts texts;
    for (const XmlElement& entry : language->Children()) {
        // `emplace` keeps the older entry and reports false, so a repeated name rejects the whole
        // language instead of letting either text win.
        if (!texts.emplace(entry.Name(), entry.InnerText()).second) {
            throw Base::FormatError(fmt::format("{} has \"{}\" twice in \"{}\"", path, entry.Name(), tag));
        }
    }
    return texts;
}

std::string ChosenTag() {
    // The argument of `value_or` is evaluated in any case, so the game's language setting is
    // queried even when the selection file has been read.
    return Read(FileSystem::UPDATE_LANGUAGE_SELECT())
        .value_or(std::string(TagOf(Gameplay::CGameSetting::CurLanguage())));
}

}  // namespace

std::string_view TagOf(int language) {
    // A number that matches no entry is no error: the search reaches the end and English is the
    // answer.
    const auto* entry = std::ranges::find(kTags, Language{language}, &std::pair<Language, std::string_view>::first);
    return entry != std::end(kTags) ? entry->second : kEnglish;
}

Texts Load() {
    try {
        const std::string downloaded = FileSystem::UPDATE_LANGUAGE_FILEPATH_OVERRIDE();
        // The downloaded file wins by merely existing. If it then proves malformed, the fallback
        // is English and not the installed texts of the chosen language. `ChosenTag` is called
        // inside the `try`, so its exceptions take the same route.
        return ReadTexts(Base::FileExists(downloaded) ? downloaded : kInstalledFile, ChosenTag());
    } catch (const std::exception& failure) {
        Base::LogWarning("The loading screen falls back to English: {}", failure.what());
    }
    Texts english;
    // The assignment happens only after `ReadTexts` has returned, so a failure here leaves
    // `english` empty.
    Base::Guarded([&] { english = ReadTexts(kInstalledFile, kEnglish); });
    return english;
}

}  // namespace LanguageFile
