#include "platform/services/service_types.h"

#include "platform/services/agent_util.h"
#include "platform/services/mini_game_config.h"
#include "platform/services/translate_util.h"

namespace Platform {

void RegisterServiceTypes(Base::TypeRegistry& types) {
    using namespace ThirdSDK;
    types.Class<TranslateInfo>("ThirdSDK.TranslateInfo")
        .Constructor()
        .Field("id", &TranslateInfo::id)
        .Field("targetLang", &TranslateInfo::targetLang)
        .Field("sourceText", &TranslateInfo::sourceText)
        .Field("translateText", &TranslateInfo::translateText);

    types.Class<TranslateUtil, Engine::Component>("ThirdSDK.TranslateUtil")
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

    types.Class<AutomationAgent, Engine::Component>("ThirdSDK.AutomationAgent")
        .Method("Describe", &AutomationAgent::Describe)
        .Method("Drive", &AutomationAgent::Drive);
    types.Class<AgentUtil>("ThirdSDK.AgentUtil")
        .StaticField("agentMgr", &AgentUtil::agentMgr)
        .Static("Init", &AgentUtil::Init)
        .Static("Release", &AgentUtil::Release);

    Calvenport::Engine::Plugins::WebGL::RegisterMiniGameTypes(types);
}

}  // namespace Platform
