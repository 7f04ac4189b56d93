/*
 * Registers the translation, automation and mini-game types under the names by which the registry
 * knows them. The strings are written out by hand, so renaming a C++ member leaves its registered
 * name as it was. The mini-game types have a registration function of their own, which is called
 * at the end.
 */
#include "platform/services/service_types.h"

#include "platform/services/agent_util.h"
#include "platform/services/mini_game_config.h"
#include "platform/services/translate_util.h"

namespace Platform {

void RegisterServiceTypes(Base::TypeRegistry& types) {
    using namespace ThirdSDK;
    types.Class<TranslateInfo>("ThirdSDK.TranslateInfo")
        .Doc("One text to translate, and its translation.")
        .Constructor()
        .Field("id", &TranslateInfo::id)
        .Field("targetLang", &TranslateInfo::targetLang)
        .Field("sourceText", &TranslateInfo::sourceText)
        .Field("translateText", &TranslateInfo::translateText);

    // `Current` and `translateTask` go through lambdas that return by value. A caller gets a copy
    // of the queue, and adding to or removing from it leaves the real one alone, but the requests
    // inside are shared pointers to the same objects.
    types.Class<TranslateUtil, Engine::Component>("ThirdSDK.TranslateUtil")
        .Doc("Machine-translates texts through a web service, one at a time.")
        .StaticField("serviceUrl", &TranslateUtil::serviceUrl)
        .StaticField("isEnable", &TranslateUtil::isEnable)
        .StaticField("Instance", &TranslateUtil::Instance)
        .StaticField("TranslateID", &TranslateUtil::TranslateID)
        .StaticField("translateResult", &TranslateUtil::translateResult)
        .StaticProperty("Current", [] { return TranslateUtil::Current; })
        .StaticProperty("translateTask", [] { return TranslateUtil::translateTask; })
        .Static("TranslateProcess", &TranslateUtil::TranslateProcess)
        .Static("SetEnable", &TranslateUtil::SetEnable)
        .Static("Reset", &TranslateUtil::Reset)
        .Static("GetLocalLang", &TranslateUtil::GetLocalLang)
        .Static("OnTranslateCallback", &TranslateUtil::OnTranslateCallback);

    // Both methods need an instance, which `AgentUtil::agentMgr` holds once `Init` has run.
    types.Class<AutomationAgent, Engine::Component>("ThirdSDK.AutomationAgent")
        .Doc("Shows a test tool what is in the scenes.")
        .Method("Describe", &AutomationAgent::Describe)
        .Method("Drive", &AutomationAgent::Drive);
    types.Class<AgentUtil>("ThirdSDK.AgentUtil")
        .Doc("Switches the test automation agent on and off.")
        .StaticField("agentMgr", &AgentUtil::agentMgr)
        .Static("Init", &AgentUtil::Init)
        .Static("Release", &AgentUtil::Release);

    // Without this call `LoadConfig` would have no field lists to go by.
    Calvenport::Engine::Plugins::WebGL::RegisterMiniGameTypes(types);
}

}  // namespace Platform
