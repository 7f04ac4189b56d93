#include "script/tools/tool_types.h"

#include "base/type_registry.h"
#include "core/notifications/notification.h"
#include "script/tools/battle_time_scaler.h"
#include "script/tools/c_gpu_detect.h"
#include "script/tools/c_object_pool.h"
#include "script/tools/cmd_util.h"
#include "script/tools/patch_field.h"

namespace {

void RegisterBlockRsa(Base::TypeRegistry& types) {
    using Torvik::Lua::CmdUtil;
    types.Class<CmdUtil>("Torvik.Lua.CmdUtil")
        .Doc("Raw RSA on blocks of bytes, without padding: what the private key enciphers, every client deciphers.")
        .StaticField("publicModulus", &CmdUtil::publicModulus)
        .StaticField("publicExponent", &CmdUtil::publicExponent)
        .StaticField("privateKeyD", &CmdUtil::privateKeyD)
        .StaticField("privateKey", &CmdUtil::privateKey)
        .StaticProperty("publicKey", &CmdUtil::publicKey)
        .Static("CreateRSAKeyXML", &CmdUtil::CreateRSAKeyXML)
        .Static("Encrypt", &CmdUtil::Encrypt)
        .Static("Decrypt", &CmdUtil::Decrypt);
}

void RegisterGpuDetection(Base::TypeRegistry& types) {
    using Gameplay::CGpuDetect;
    using enum Gameplay::CGpuDetectType;
    types
        .Enum<Gameplay::CGpuDetectType>("Gameplay.CGpuDetectType", {{"adreno", adreno},
                                                                    {"mali", mali},
                                                                    {"tegra", tegra},
                                                                    {"vivante", vivante},
                                                                    {"powervr", powervr},
                                                                    {"Unknown", Unknown},
                                                                    {"Unsupport", Unsupport}})
        .Doc("The families of graphics processors.");
    types.Class<CGpuDetect>("Gameplay.CGpuDetect")
        .Doc("Tells the family and model of the graphics processor, for choosing a quality.")
        .Static("DetectAndroidType", &CGpuDetect::DetectAndroidType)
        .Static("checkGPU_Android", &CGpuDetect::checkGPU_Android)
        .Static("Split2Tokens", &CGpuDetect::Split2Tokens)
        .Static("isTokensContains", &CGpuDetect::isTokensContains)
        .Static("GetFromTokens_AnrenoNumber", &CGpuDetect::GetFromTokens_AnrenoNumber)
        .Static("GetFromTokens_MailNumber", &CGpuDetect::GetFromTokens_MailNumber)
        .Static("TryGetInt", &CGpuDetect::TryGetInt);
}

void RegisterTimeScaler(Base::TypeRegistry& types) {
    using Gameplay::Battle::BattleTimeScaler;
    types.Class<BattleTimeScaler>("Gameplay.Battle.BattleTimeScaler")
        .Doc("Slow motion for a battle: a factor that ramps to a target, holds and ramps back.")
        .Constructor<>()
        .Field("timeScale", &BattleTimeScaler::timeScale)
        .ReadOnly("timeScaleFixed", &BattleTimeScaler::timeScaleFixed)
        .Method("PushTask", &BattleTimeScaler::PushTask)
        .Method("KillTask", &BattleTimeScaler::KillTask)
        .Method("Reset", &BattleTimeScaler::Reset)
        .Method("OnBeginUltShowTime", &BattleTimeScaler::OnBeginUltShowTime, {nullptr})
        .Method("Update", &BattleTimeScaler::Update)
        .Method("Dispose", &BattleTimeScaler::Dispose);
}

void RegisterPool(Base::TypeRegistry& types) {
    using Gameplay::TaggedPool;
    const auto copyOfQueue = [](TaggedPool& pool, const std::string& tag, bool create) {
        const TaggedPool::Queue* idle = pool.GetPool(tag, create);
        return idle ? std::optional(*idle) : std::nullopt;
    };
    types.Class<TaggedPool>("Gameplay.CObjectPool")
        .Doc("Keeps clones of templates for reuse, in one queue for each tag.")
        .Constructor<const Base::TypeInfo&>({Base::TypeOf<Engine::SceneObject>()})
        .Method("RegisterPool", &TaggedPool::RegisterPool)
        .Method("HasRegistered", &TaggedPool::HasRegistered)
        .Method("GetTemplate", &TaggedPool::GetTemplate)
        .Method("GetPool", copyOfQueue, {false})
        .Method("Warmup", &TaggedPool::Warmup)
        .Method("Get", &TaggedPool::Get, {true})
        .Method("Return", &TaggedPool::Return)
        .Method("Release", &TaggedPool::Release)
        .Method("ReleaseAll", &TaggedPool::ReleaseAll);
}

void RegisterPatchFields(Base::TypeRegistry& types) {
    using Base::Value;
    using Fields = PatchField<Value>;
    types.Namespace("PatchField")
        .Doc("Further fields that a hot patch gives any object, by name, kept beside it until released.")
        .Static("SetField", &Fields::SetField)
        .Static("GetField", &Fields::GetField)
        .Static("ReleaseField", Base::Select<void(const Value&)>(&Fields::ReleaseField))
        .Static("ReleaseField", Base::Select<void(const Value&, const std::string&)>(&Fields::ReleaseField));
}

}  // namespace

void RegisterScriptToolTypes(Base::TypeRegistry& types) {
    RegisterBlockRsa(types);
    RegisterGpuDetection(types);
    RegisterTimeScaler(types);
    RegisterPool(types);
    RegisterPatchFields(types);
}
