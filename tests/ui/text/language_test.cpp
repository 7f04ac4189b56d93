/*
 * Tests two components that react to language events: one fills a text through a script function,
 * the other notes that it needs a refresh. A script plays the other side: it routes events from
 * GameEventManager back to native handlers and answers lookups, recording each in `asked`.
 * ChangeLanguage sets the script's language and sends the event, upon which an enabled helper
 * looks its text up again. The types are bound before the script runs, since its first line
 * already uses GameEventManager.
 */
#include <gmock/gmock.h>

#include "base/type_registry.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/text.h"
#include "script/script_host.h"
#include "support/log_capture.h"
#include "ui/text/language_helper.h"
#include "ui/text/text_types.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The scripts' side: an event bus that hands events to native handlers, and a language table.
constexpr std::string_view kScripts = R"(
    local manager, handlers = GameEventManager.Instance, {}
    manager:RegisterHandlerEvent(function(name, handler) handlers[handler] = name end)
    manager:RegisterRemoveHandlerEvent(function(name, handler) handlers[handler] = nil end)
    manager:RegisterSendHandlerEvent(function(name, arguments)
        for handler, wanted in pairs(handlers) do
            if wanted == name then manager:RunGameEventHandler(handler, arguments) end
        end
    end)
    language, asked = "en", {}
    local texts = {en = "Start", zh = "开始"}
    function get_lan_table_value(table, column, id)
        asked[#asked + 1] = table .. "/" .. column .. "/" .. id
        if id == 99 then return nil end
        return texts[language] .. " " .. id
    end
)";

class Languages : public Testing::ScriptTest<> {
protected:
    Languages() {
        // The static makes the registration run once per process, however many tests build this
        // fixture; the comma gives it a value to hold.
        [[maybe_unused]] static const bool declared = (UI::RegisterTextTypes(Base::Types()), true);
        host.luaState()->BindTypes();
        Run(kScripts);
    }

    /// A label at Root/Panel/Label with a language helper. The label starts inactive.
    Engine::Handle<LanguageHelper> Label(int id, std::string column = {}) {
        const auto root = Engine::Create<Engine::SceneObject>("Root");
        const auto panel = Engine::Create<Engine::SceneObject>("Panel");
        panel->GetTransform()->SetParent(root->GetTransform());
        label = Engine::Create<Engine::SceneObject>("Label");
        label->GetTransform()->SetParent(panel->GetTransform());
        // Inactive until the test switches it on, so that the id and the column are set before the
        // helper is first enabled and looks its text up.
        label->SetActive(false);
        text = label->AddComponent<Engine::Ui::Text>();
        const auto helper = label->AddComponent<LanguageHelper>();
        helper->id = id;
        helper->param = std::move(column);
        return helper;
    }

    void ChangeLanguage(std::string_view language) {
        // The language has to change first, since the helpers ask for their text when they hear
        // the event.
        Run(fmt::format("language = '{}'", language));
        GameEventManager::Instance().SendEvent(std::string(kChangeLanguageEvent));
        GameEventManager::Instance().Tick();
    }

    std::vector<std::string> Asked() { return Run<std::vector<std::string>>("return asked"); }

    Engine::Handle<Engine::SceneObject> label;
    Engine::Handle<Engine::Ui::Text> text;
};

TEST_F(Languages, AHelperFillsItsTextAndFollowsTheLanguageWhileEnabled) {
    const auto helper = Label(12, "t_button");
    label->SetActive(true);
    EXPECT_EQ(text->GetText(), "Start 12");
    ChangeLanguage("zh");
    EXPECT_EQ(text->GetText(), "开始 12");
    // One lookup comes from the activation and one from the change. `param` is the column, and the
    // table is the helper's default.
    EXPECT_THAT(Asked(), ElementsAre("panel_static_language/t_button/12", "panel_static_language/t_button/12"));

    helper->SetEnabled(false);
    ChangeLanguage("en");
    // While disabled the helper misses the change to "en"; enabling it looks the text up afresh,
    // now in the new table.
    EXPECT_EQ(text->GetText(), "开始 12");
    helper->tab = "menu_language";
    helper->SetEnabled(true);
    EXPECT_EQ(text->GetText(), "Start 12");
    EXPECT_EQ(Asked().back(), "menu_language/t_button/12");
}

TEST_F(Languages, AMissingEntryOrLookupIsLoggedWithThePathAndKeepsTheText) {
    Testing::LogCapture log;
    // The script would answer id 0 with a text, so it is the helper that turns this id down, once
    // on activation and once on the refresh below.
    const auto helper = Label(0, "t_title");
    label->SetActive(true);
    text->SetText("kept");
    helper->RefreshContent();
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("[LanguageHelper]  id : 0 t_title error.  Root/Panel/Label"),
                                          HasSubstr("[LanguageHelper]  id : 0 t_title error.  Root/Panel/Label")));

    helper->id = 99;
    helper->RefreshContent();
    EXPECT_THAT(log.Errors().back(), HasSubstr("get_lan_table_value gave nil for panel_static_language t_title 99"));
    // A state without the function.
    host.Close();
    host.Init();
    helper->RefreshContent();
    EXPECT_THAT(log.Errors().back(), HasSubstr("[LanguageHelper]  id : 99 t_title error.  Root/Panel/Label"));
    // Neither the refused id, the nil answer nor the absent function has overwritten the text.
    EXPECT_EQ(text->GetText(), "kept");
}

TEST_F(Languages, TheLookupGoesWithItsState) {
    const auto helper = Label(5);
    label->SetActive(true);
    host.Close();
    host.Init();
    // The new state needs its types bound before the script that uses them. The language is "zh"
    // in this state alone, so the text below shows that the lookup reached the new function and
    // not the closed state's.
    host.luaState()->BindTypes();
    Run(kScripts);
    Run("language = 'zh'");
    helper->RefreshContent();
    EXPECT_EQ(text->GetText(), "开始 5");
}

TEST_F(Languages, TextLocalizeNotesAResetThatCameWhileItWasInactive) {
    label = Engine::Create<Engine::SceneObject>("Label");
    text = label->AddComponent<Engine::Ui::Text>();
    const auto localize = label->AddComponent<TextLocalize>();
    // Runs a frame with the component in place before the flag is cleared by hand.
    Engine::StepFrame(0.01f);
    localize->needRefresh = false;
    GameEventManager::Instance().SendEvent(std::string(TextLocalize::kResetLanguageEvent));
    GameEventManager::Instance().Tick();
    // While active, the component leaves no flag behind after a reset; while inactive it has to
    // remember the event.
    EXPECT_FALSE(localize->needRefresh);

    label->SetActive(false);
    GameEventManager::Instance().SendEvent(std::string(TextLocalize::kResetLanguageEvent));
    GameEventManager::Instance().Tick();
    EXPECT_TRUE(localize->needRefresh);
    label->SetActive(true);
    // Activation alone neither clears the flag nor fills the text; no frame has run since.
    EXPECT_TRUE(localize->needRefresh);
    EXPECT_EQ(text->GetText(), "");

    // The language belongs to the type and not to one component, so it would outlive the scene if
    // the shutdown did not reset it.
    Run("TextLocalize.currentLanguage = 'zh'");
    EXPECT_EQ(TextLocalize::currentLanguage(), "zh");
    Engine::Application::Shutdown();
    EXPECT_EQ(TextLocalize::currentLanguage(), "default") << "a restart begins with the language of a fresh run";
}

}  // namespace
