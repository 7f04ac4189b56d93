#pragma once

#include <string>
#include <string_view>

#include "core/events/game_event_manager.h"
#include "engine/scene/component.h"

namespace Engine::Ui {
class Text;
}

/// The event by which the scripts announce another language.
inline constexpr std::string_view kChangeLanguageEvent = "UI_COMMOM_CHANGE_LANGUAGE";

/// Registers `handler` for `event` with the scripts' event bus, after removing what `registered` held, and keeps the
/// handler that the bus gives back in `registered`.
void RegisterGameEvent(std::string_view event, GameEventHandler& registered, GameEventHandler handler);
/// Removes `registered` from `event`, if it is set, and clears it.
void RemoveGameEvent(std::string_view event, GameEventHandler& registered);

/// Fills the text on its object from the scripts' language tables, and again whenever they change the language. It is
/// registered for that exactly while it is enabled. Main thread only.
///
/// The scripts answer through their global function "get_lan_table_value" (table, column, id), which gives the text.
class LanguageHelper final : public Engine::Component {
public:
    static constexpr std::string_view kDefaultTable = "panel_static_language";
    static constexpr std::string_view kDefaultColumn = "t_panellanguage";
    static constexpr std::string_view kLookup = "get_lan_table_value";

    /// Empty for `kDefaultTable`.
    std::string tab;
    /// The column; empty for `kDefaultColumn`.
    std::string param;
    /// 0 for no entry.
    int id = 0;
    /// What the event bus gave back, for the removal.
    GameEventHandler handle;
    /// The text on the same object, found when the component is created. It may be one that fits itself to its
    /// rectangle.
    Engine::Handle<Engine::Ui::Text> text;

    void Regist();
    void DeRegist();
    /// The language has changed; what the event carries does not matter.
    void OnLocation(const Base::Value::List& objects);
    /// Asks the scripts for the text again. Without the scripts' function, or with an id of 0, it logs an error that
    /// names the object, and the text keeps what it has.
    void RefreshContent();

    /// The names from the root down to `go`, joined by "/".
    [[nodiscard]] static std::string GetUIPathInHierarchy(const Engine::SceneObject& go);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Listens, from its start until it is destroyed, for the scripts' reset of the language, and notes one that came while
/// its object was inactive. It changes no text: the note is all that it keeps.
class TextLocalize final : public Engine::Component {
public:
    static constexpr std::string_view kResetLanguageEvent = "C_UI_RESET_LANGUAGE";

    static constexpr std::string_view kDefaultLanguage = "default";

    /// Shared by all, and read by nothing here. Back to `kDefaultLanguage` when the application shuts down.
    [[nodiscard]] static std::string& currentLanguage();
    /// Set on the templates; read by nothing here.
    int languageID = 0;
    GameEventHandler handle;
    Engine::Handle<Engine::Ui::Text> text;
    /// Set by a reset while inactive; never cleared.
    bool needRefresh = true;

    /// What the event carries does not matter.
    void OnReset(const Base::Value::List& objects);

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
};
