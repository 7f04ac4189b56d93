/*
 * Tests the helpers behind the scripts: block encryption, graphics chip detection, the battle time
 * scaler, the object pool and fields patched onto objects. Most of them are called from C++ first
 * and then from Lua, which also checks how they are bound. The pool tests install a small packed
 * application and start Lua only where they need it. Several tests hold weak pointers or handles
 * to prove when an object is let go.
 */
#include <filesystem>
#include <random>

#include "base/digest.h"
#include "base/text.h"
#include "core/xml/xml_element.h"
#include "engine/loop/frame_loop.h"
#include "resources/manager/resource_manager.h"
#include "resources/resource_hooks.h"
#include "script/script_hooks.h"
#include "script/script_host.h"
#include "script/tools/battle_time_scaler.h"
#include "script/tools/c_gpu_detect.h"
#include "script/tools/c_object_pool.h"
#include "script/tools/cmd_util.h"
#include "script/tools/patch_field.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using namespace std::string_literals;
using Engine::SceneObject;
using Gameplay::CGpuDetect;
using Gameplay::Battle::BattleTimeScaler;
using testing::ElementsAre;
using testing::HasSubstr;
using Torvik::Lua::CmdUtil;

using ScriptTools = Testing::ScriptTest<>;

TEST(BlockRsa, AFreshKeyRestoresLongInputOrRefusesIt) {
    namespace fs = std::filesystem;
    const Testing::TempFolder folder;
    // The keys are written to the working directory, which belongs to the whole process.
    fs::current_path(folder.Path());
    // An existing file would keep its permissions if it were merely overwritten; the new key must
    // end up readable and writable by its owner alone.
    folder.Write("privatekey.xml", "an older key that everyone could read");
    CmdUtil::CreateRSAKeyXML();
    EXPECT_EQ(fs::status("privatekey.xml").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    std::map<std::string, std::string> key;
    // Turns the children of the root element into a map from name to text, from which the modulus
    // and D are taken below.
    for (const auto& part : Framework::XmlDocument::Parse(folder.Read("privatekey.xml")).DocumentElement().Children()) {
        key[part.Name()] = part.InnerText();
    }
    CmdUtil::publicModulus = key["Modulus"];
    EXPECT_EQ(folder.Read("publickey.xml"), CmdUtil::publicKey() + "\n");
    // Has to run before D is assigned, as encryption uses the private exponent while decryption
    // manages with the public one.
    EXPECT_THROW((void)CmdUtil::Encrypt("a client has no private key"), Base::FormatError);
    CmdUtil::privateKeyD = key["D"];

    // Enough blocks, of both signs, for some to come out short.
    std::mt19937 random(1);
    // A block takes 117 bytes of text and gives 128 of cipher. One byte more than 600 full blocks
    // makes a 601st, so 70,201 bytes become 76,928.
    std::string plain(117 * 600 + 1, '\0');
    // Bytes from 1 to 254. Left out are 0 and 255, which a signed number in its shortest form can
    // drop from its end as mere sign extension.
    std::ranges::generate(plain, [&] { return static_cast<char>(1 + random() % 254); });
    const std::string cipher = CmdUtil::Encrypt(plain);
    EXPECT_EQ(cipher.size(), 128 * 601);
    // Compared inside EXPECT_TRUE, so a failure does not print both long binary strings.
    EXPECT_TRUE(CmdUtil::Decrypt(cipher) == plain);
    EXPECT_EQ(CmdUtil::Encrypt(""), "");
    // The suffix keeps the NUL in the string. Such text is refused because the last byte could not
    // be restored.
    EXPECT_THROW((void)CmdUtil::Encrypt("ends in NUL\0"s), std::invalid_argument);
}

TEST(BlockRsa, BlocksAreSignedLittleEndianNumbersInTheirShortestForm) {
    // The key's bytes are read with the highest first, so 01 80 is 384, whereas blocks start with
    // their lowest byte.
    CmdUtil::publicExponent = Base::ToBase64("\x03");
    CmdUtil::publicModulus = Base::ToBase64("\x01\x80");
    // Cubes modulo 384.
    EXPECT_EQ(CmdUtil::Decrypt("\x05"), "\x7D");
    // 6 cubed is 216, or D8. Its top bit would make it negative, so a zero byte follows.
    EXPECT_EQ(CmdUtil::Decrypt("\x06"), "\xD8\0"s);
    // FA is -6, whose cube -216 needs two bytes: 28 FF.
    EXPECT_EQ(CmdUtil::Decrypt("\xFA"), "\x28\xFF");
    // F8 is -8. Its cube -512 leaves -128 modulo 384, which fits the single byte 80.
    EXPECT_EQ(CmdUtil::Decrypt("\xF8"), "\x80");
    // Two blocks, split after 128 bytes: zero gives one zero byte, and 2 gives 8.
    EXPECT_EQ(CmdUtil::Decrypt(std::string(128, '\0') + "\x02"), "\0\x08"s);
    for (const char* modulus : {"AA==", "not Base64"}) {
        CmdUtil::publicModulus = modulus;
        EXPECT_THROW((void)CmdUtil::Decrypt("x"), Base::FormatError);
    }
}

TEST_F(ScriptTools, GpuFamiliesAndModels) {
    // The name, its family, then the results of the two number getters, with -1 for none. The
    // Adreno getter does not look at the family: it finds 400 in a Mali name and 3 in a Tegra one,
    // so callers must check the family first. The Mali getter wants a T before the digits, which
    // is why G76 gives -1.
    const std::tuple<std::string, std::string, int, int> cases[] = {
        {" \t", "tokenerror", -1, -1},
        {"Adreno (TM) 640", "adreno", 640, -1},
        {"Qualcomm Adreno 530", "unknow", 530, -1},
        {"Mali-T880 MP12", "mali", -1, 880},
        {"ARM\0Mali-T760MP4"s, "mali", -1, 760},
        {"Vendor Mali-400 T600", "mali", 400, -1},
        {"Mali-G76 MP12", "mali", -1, -1},
        {"Vivante_GC1000", "vivante", -1, -1},
        {"Imagination Technologies PowerVR", "powervr", -1, -1},
        {"NVIDIA Tegra 3", "tegra", 3, -1},
        {"llvmpipe", "unknow", -1, -1},
    };
    for (const auto& [name, family, adreno, mali] : cases) {
        CGpuDetect::Tokens tokens;
        CGpuDetect::checkGPU_Android(name, tokens);
        EXPECT_EQ(CGpuDetect::DetectAndroidType(name), family) << name;
        EXPECT_EQ(CGpuDetect::GetFromTokens_AnrenoNumber(tokens), adreno) << name;
        EXPECT_EQ(CGpuDetect::GetFromTokens_MailNumber(tokens), mali) << name;
    }
    // Lua gets the tokens as a second result. A token matches on a part of it, as "88" does in
    // "T880". TryGetInt accepts spaces and a plus sign, and refuses nil and 2147483648, one more
    // than an int holds.
    Run(R"(
        local gpu = Gameplay.CGpuDetect
        local family, tokens = gpu.checkGPU_Android "Mali-T880"
        assert(family == Gameplay.CGpuDetectType.mali and gpu.isTokensContains(tokens, "88"))
        assert(select(2, gpu.TryGetInt " +7 ") == 7 and not gpu.TryGetInt "2147483648" and not gpu.TryGetInt(nil))
    )");
}

TEST_F(ScriptTools, TheTimeScalerRampsHoldsAndRampsBackByGameTime) {
    float frameTime = 0.25f;
    // Captures the variable by reference, so assigning frameTime later changes the length of the
    // following steps.
    Torvik::Lua::ScriptHooks::Get().gameFrameTime = [&] { return frameTime; };
    BattleTimeScaler scaler;
    const auto factors = [&](int ticks) {
        std::vector<float> seen;
        while (ticks-- > 0) {
            scaler.Update();
            seen.push_back(scaler.timeScale);
        }
        return seen;
    };

    // The arguments are the factor, then the seconds to reach it, to hold it and to return. In
    // steps of 0.25 that is two steps down to 0.5, one held and four back to 1. The first update
    // shows the state at time zero, hence the leading 1.
    const int stale = scaler.PushTask(0.5f, 0.5f, 0.25f, 1.0f);
    EXPECT_THAT(factors(9), ElementsAre(1, 0.75f, 0.5f, 0.5f, 0.625f, 0.75f, 0.875f, 1, 1));
    // A task whose three durations are all zero leaves the factor at 1.
    scaler.PushTask(0.5f, 0, 0, 0);
    EXPECT_THAT(factors(2), ElementsAre(1, 1));

    // An update sets the factor first and then adds the frame's time. After this one 0.25 of the
    // 0.5 seconds have passed, so the next shows 1 + (3 - 1) / 2 = 2, and frames of no length keep
    // it there.
    const int current = scaler.PushTask(3.0f, 0.5f, 1, 1);
    scaler.Update();
    // The number of a task that has ended must not stop the one now running.
    scaler.KillTask(stale);
    frameTime = 0.0f;
    EXPECT_THAT(factors(2), ElementsAre(2, 2));
    scaler.KillTask(current);
    EXPECT_THAT(factors(1), ElementsAre(1));

    Run("local scaler = Gameplay.Battle.BattleTimeScaler() scaler:PushTask(0.5, 0, 1, 0) scaler:Update()"
        "assert(scaler.timeScaleFixed == FixedPoint.FP.Parse '0.5')");
}

// Uses the host that is not started, since the pools need the resource manager but not Lua.
class TaggedPools : public Testing::ScriptTest<Testing::ScriptHost> {
protected:
    static constexpr const char* kCoin = "Assets/Items/Coin.prefab";

    TaggedPools() { Install({{kCoin, "{}"}}); }

    // Steps through ten long frames, so that destruction put off to a later frame has happened
    // before the handles are checked.
    static void Settle() {
        for (int frame = 0; frame < 10; ++frame) {
            Engine::StepFrame(1.0f);
        }
    }

    const std::shared_ptr<Gameplay::CObjectPool<SceneObject>> m_pool =
        std::make_shared<Gameplay::CObjectPool<SceneObject>>();
};

TEST_F(TaggedPools, ClonesComeBackOldestFirstAndWaitInactiveUnderTheRoot) {
    int scaled = 0;
    // Counts calls of the hook. It stays at 1 although two clones are handed out, so it does not
    // run for each clone.
    Ilvo::ResourceHooks::Get().instantiated += [&](auto) { ++scaled; };
    EXPECT_FALSE(m_pool->Get(kCoin, false));
    m_pool->Warmup(kCoin, 1);
    const auto warm = m_pool->Get(kCoin, true);
    const auto grown = m_pool->Get(kCoin, true);
    EXPECT_EQ(scaled, 1);
    EXPECT_TRUE(warm->IsActiveInHierarchy() && !warm->GetTransform()->Parent());
    EXPECT_EQ(grown->GetScene(), Engine::Scene::Persistent());

    const auto stranger = Engine::Create<SceneObject>("Stranger");
    // The second return of the same clone must not queue it twice, and an object foreign to the
    // pool is parked but not handed out. The gets below prove both: grown, warm, then nothing.
    for (const auto& object : {grown, warm, grown, stranger}) {
        m_pool->Return(object);
        EXPECT_FALSE(object->IsActiveSelf());
        EXPECT_EQ(object->GetTransform()->Parent()->Name(), "CObjectPool_Root");
    }
    EXPECT_EQ(m_pool->Get(kCoin, false), grown);
    EXPECT_EQ(m_pool->Get(kCoin, false), warm);
    EXPECT_FALSE(m_pool->Get(kCoin, false));
}

TEST_F(TaggedPools, ReleaseGivesBackOnlyThePoolsOwnReference) {
    // A second holder of the same asset. Its count must stay at 1 throughout, also when the pool
    // releases a path that it has not loaded.
    const auto others = Ilvo::ResourceManager::Instance().Load(kCoin, Base::TypeOf<SceneObject>());
    m_pool->Release(kCoin);
    EXPECT_EQ(others->count, 1);

    m_pool->Warmup(kCoin, 2);
    const auto out = m_pool->Get(kCoin, false);
    // Looks at the waiting clone without taking it out of the pool.
    const auto idle = m_pool->GetPool(kCoin, false)->front();
    m_pool->Release(kCoin);
    Settle();
    // Release destroys the clones that wait and spares the one in use.
    EXPECT_TRUE(out && !idle);
    m_pool->Return(out);
    // Fetched and not returned, yet ReleaseAll must destroy it too.
    const auto forgotten = m_pool->Get(kCoin, true);
    m_pool->ReleaseAll();
    Settle();
    EXPECT_TRUE(!out && !forgotten);
    EXPECT_EQ(others->count, 1);
}

TEST_F(TaggedPools, ScriptsRegisterTemplatesAndHearOfMissingOnes) {
    // The fixture leaves the host unstarted, and globals need its Lua state.
    host.Init();
    Set("pool", m_pool);
    // The first template registered under a tag stays, so the clone is named after Ruby. Of two
    // warmed clones one remains after the get. Registration belongs to one pool: a new one does
    // not know the tag.
    Run(R"(
        pool:RegisterPool("gem", Engine.SceneObject "Ruby")
        pool:RegisterPool("gem", Engine.SceneObject "Jade")
        pool:Warmup("gem", 2)
        assert(pool:Get("gem", false).name:find "^Ruby" and #pool:GetPool "gem" == 1)
        assert(not Gameplay.CObjectPool():HasRegistered "gem")
    )");
    const Testing::LogCapture log;
    EXPECT_THAT(ErrorOf("pool:RegisterPool('x', nil)"), HasSubstr("CObjectPool -> template can't be null : x"));
    EXPECT_THAT(ErrorOf("pool:Get('x', true)"), HasSubstr("no template"));
    // A missing template is logged as well as raised; the refused registration is raised without a
    // log entry.
    EXPECT_THAT(log.Errors(), ElementsAre("get request failed : x"));
}

TEST_F(ScriptTools, PatchFieldsKeepTheirObjectAndLeaveNothingToTheNext) {
    using Fields = PatchField<int>;
    auto first = std::make_shared<BattleTimeScaler>();
    const std::weak_ptr<BattleTimeScaler> watched = first;
    Fields::SetField(Base::ToValue(first), "level", 1);
    Fields::SetField(Base::ToValue(first), "rank", 2);
    // From here on only the patched fields keep the object alive, which is why it can still be
    // locked below.
    first.reset();
    EXPECT_EQ(Fields::GetField(Base::ToValue(watched.lock()), "rank"), 2);
    Fields::ReleaseField(Base::ToValue(watched.lock()));
    EXPECT_TRUE(watched.expired());

    const Base::Value second = Base::ToValue(std::make_shared<BattleTimeScaler>());
    Fields::SetField(second, "gold", 3);
    // An int field that was not set reads as 0, so the sum shows that nothing of the first
    // object's fields is left.
    EXPECT_EQ(Fields::GetField(second, "level") + Fields::GetField(second, "rank"), 0);

    // Releasing one name leaves the others, and an absent field reads as nil. The fields survive
    // the object's destruction until they are released, so a destroyed object can still be looked
    // up.
    Run(R"(
        local hero = Engine.SceneObject "Hero"
        PatchField.SetField(hero, "mood", "grim")
        PatchField.SetField(hero, "mood", "glad")
        PatchField.SetField(hero, "age", 30)
        PatchField.ReleaseField(hero, "age")
        assert(PatchField.GetField(hero, "mood") == "glad" and PatchField.GetField(hero, "age") == nil)
        PatchField.ReleaseField(hero, "mood")
        assert(PatchField.GetField(hero, "mood") == nil)

        PatchField.SetField(hero, "mood", "gone")
        hero:DestroyNow()
        assert(PatchField.GetField(hero, "mood") == "gone")
        PatchField.ReleaseField(hero)
        assert(PatchField.GetField(hero, "mood") == nil)
    )");

    // The end of the run lets go of what it patched, the script tables of its state included.
    auto kept = std::make_shared<BattleTimeScaler>();
    const std::weak_ptr<BattleTimeScaler> keptWatched = kept;
    Fields::SetField(Base::ToValue(kept), "level", 4);
    kept.reset();
    Run("PatchField.SetField({}, 'mood', {})");
    // The host's destructor shuts down once more, so a second shutdown has to be harmless.
    Engine::Application::Shutdown();
    EXPECT_TRUE(keptWatched.expired());
}

}  // namespace
