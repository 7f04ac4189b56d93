/*
 * Keeps texts in step with the scripts' language by asking a Lua function for each entry and
 * listening on the game event bus. A LanguageHelper registers and refreshes on enabling, refreshes
 * again on each change event, and unregisters on disabling. All helpers share one cached Lua
 * function, which is looked up afresh when its state has closed. The two free functions keep at
 * most one registration in a handle, and the components here go through them.
 */
#include "ui/text/language_helper.h"

#include "base/log.h"
#include "binding/lua_reference.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/text.h"
#include "script/host/lua_script_mgr.h"

namespace {

/// The scripts' lookup, found once for each state. It goes with the state: a closed state's function counts as unset.
struct LookupCache {
    // Weak, so that the cache does not keep a Lua state alive; `LanguageLookup` locks it before
    // each use.
    std::weak_ptr<Binding::LuaState> state;
    std::shared_ptr<Binding::LuaFunction> function;
};

// Allocated once and never freed, so no static destructor releases a Lua function while the
// process exits.
LookupCache& Lookup() {
    static auto& cache = *new LookupCache;
    return cache;
}

/// The function, looked up again while it has not been found. Null, after the lookup's own log line, when the scripts
/// have none.
std::shared_ptr<Binding::LuaFunction> LanguageLookup() {
    LookupCache& cache = Lookup();
    const std::shared_ptr<Binding::LuaState> state = cache.state.lock();
    // A null function also counts as stale, so a script that defines the lookup late is found on a
    // later call. The cache is emptied first, so that without an open state the result is null and
    // not the old function.
    if (!state || state->IsClosed() || !cache.function || cache.function->Expired()) {
        cache = {};
        if (const auto& current = Torvik::Lua::LuaScriptMgr::Instance().luaState(); current && !current->IsClosed()) {
            cache = {current, current->GetFunction(LanguageHelper::kLookup)};
        }
    }
    return cache.function;
}

}  // namespace

void RegisterGameEvent(std::string_view event, GameEventHandler& registered, GameEventHandler handler) {
    RemoveGameEvent(event, registered);
    registered = GameEventManager::Instance().RegisterEvent(std::string(event), std::move(handler));
}

// The bus is given the handler that it returned on registering, not a newly built one. Clearing
// the handle makes a second removal harmless.
void RemoveGameEvent(std::string_view event, GameEventHandler& registered) {
    if (registered) {
        GameEventManager::Instance().RemoveEvent(std::string(event), registered);
    }
    registered = nullptr;
}

void LanguageHelper::OnCreate() {
    text = Owner()->GetComponent<Engine::Ui::Text>();
}

// Refreshes as well as registers, because a language change that came while the component was
// disabled was not heard.
void LanguageHelper::OnEnable() {
    Regist();
    RefreshContent();
}

void LanguageHelper::OnDisable() {
    DeRegist();
}

// Removing first makes repeated calls leave one registration, so one event causes one refresh.
void LanguageHelper::Regist() {
    DeRegist();
    RegisterGameEvent(kChangeLanguageEvent, handle, {this, &LanguageHelper::OnLocation});
}

void LanguageHelper::DeRegist() {
    RemoveGameEvent(kChangeLanguageEvent, handle);
}

void LanguageHelper::OnLocation(const Base::Value::List& /*objects*/) {
    RefreshContent();
}

void LanguageHelper::RefreshContent() {
    const std::string table(tab.empty() ? kDefaultTable : tab);
    const std::string column(param.empty() ? kDefaultColumn : param);
    const std::shared_ptr<Binding::LuaFunction> lookup = LanguageLookup();
    if (!lookup || id == 0) {
        Base::LogError("[LanguageHelper] {} id : {} {} error.  {}", tab, id, column, GetUIPathInHierarchy(*Owner()));
        return;
    }
    // Only a text result is shown. Nil, a number or another kind is logged with its type name, and
    // the text keeps what it has.
    const auto found = lookup->Call<Base::Value>(table, column, id);
    if (found.GetKind() != Base::Value::Kind::Text) {
        Base::LogError("[LanguageHelper] {} gave {} for {} {} {}.  {}", kLookup, found.TypeName(), table, column, id,
                       GetUIPathInHierarchy(*Owner()));
    } else if (text) {
        text->SetText(found.AsText());
    }
}

std::string LanguageHelper::GetUIPathInHierarchy(const Engine::SceneObject& go) {
    return go.GetTransform()->Path();
}

// The shutdown handler is added once, as the initialiser of `reset` on the first call; the comma
// expression only supplies a value to store. The handler calls this function again, which works
// because it runs at shutdown, after both statics have been initialised.
std::string& TextLocalize::currentLanguage() {
    static auto& language = *new std::string(kDefaultLanguage);
    // Scripts may set it; a restart begins with the language of a fresh run.
    [[maybe_unused]] static const bool reset = (
        Engine::Application::OnShutDown() += [] { currentLanguage() = kDefaultLanguage; }, true);
    return language;
}

void TextLocalize::OnCreate() {
    text = Owner()->GetComponent<Engine::Ui::Text>();
}

// Tied to start and destruction rather than to enabling, so that a reset still arrives while the
// object is inactive.
void TextLocalize::Start() {
    RegisterGameEvent(kResetLanguageEvent, handle, {this, &TextLocalize::OnReset});
}

void TextLocalize::OnEnable() {
    if (needRefresh) {
        OnReset({});
    }
}

void TextLocalize::OnDestroy() {
    RemoveGameEvent(kResetLanguageEvent, handle);
}

void TextLocalize::OnReset(const Base::Value::List& /*objects*/) {
    if (!Owner()->IsActiveInHierarchy()) {
        needRefresh = true;
    }
}
