#include "rendering/material/material_effect.h"

#include "core/core_types.h"
#include "engine/graphics/stage.h"
#include "rendering/material/material_controller.h"
#include "rendering/material/material_effects.h"
#include "rendering/rendering_types.h"
#include "support/lua_fixture.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using namespace Testing;
using enum MATERIAL_EFFECT_TYPE;
using Framework::Utils::NonEngine::ScopedTuple;
using testing::ElementsAre;
using testing::IsEmpty;
constexpr auto FORWARD = MATERIAL_EFFECT_MODE::FORWARD;
constexpr auto BACK = MATERIAL_EFFECT_MODE::BACK;

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// Paints the model in the colour it was played with while it is shown, and dies when it is played back.
template <MATERIAL_EFFECT_TYPE kType>
class Probe final : public MaterialEffectBase {
public:
    [[nodiscard]] MATERIAL_EFFECT_TYPE type() const override { return kType; }

private:
    void Note(std::string_view what) { Journal().push_back(fmt::format("{} {}", what, static_cast<int>(kType))); }
    void OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) override { Start(mode, tuple.Get<Color>(0)); }
    void OnPlayByParams(MATERIAL_EFFECT_MODE mode, const Arguments& args) override {
        Start(mode, Base::FromValue<Color>(args.at(0)));
    }
    void Start(MATERIAL_EFFECT_MODE mode, Color color) {
        m_color = color;
        if (mode != MATERIAL_EFFECT_MODE::FORWARD) {
            Destroy();
        }
    }
    void OnEnterPresent() override {
        Note("enter");
        _controller->SetAllMaterialColor(ShaderPropertyIDs::Standard::COLOR, m_color);
    }
    void OnUpdateHue() override {
        if (_isPresenting) {
            _controller->SetAllMaterialColor(ShaderPropertyIDs::Standard::COLOR, m_color);
        }
    }
    void OnExitPresent() override {
        Note("exit");
        _controller->RestoreCachedProperties();
    }

    Color m_color;
};

template <MATERIAL_EFFECT_TYPE kType>
std::unique_ptr<MaterialEffectBase> MakeProbe() {
    return std::make_unique<Probe<kType>>();
}

struct Effects : Stage {
    Effects() {
        for (const auto& [type, maker] : {std::pair(FREEZE, &MakeProbe<FREEZE>),
                                          {PETRIFIED, &MakeProbe<PETRIFIED>},
                                          {RIM_LIGHT, &MakeProbe<RIM_LIGHT>}}) {
            MaterialEffectFactory::instance().Define(type, maker);
        }
        lua.Set("model", model);
    }
    // The probes go back into the pool when their model is cleared, so it is cleared before the real effects return.
    ~Effects() override {
        if (model) {
            model->ClearMaterialEffects();
        }
        DefineTimedMaterialEffects(MaterialEffectFactory::instance());
    }

    Handle<MaterialController> Model(Color color) {
        const auto root = Create<SceneObject>("Hero");
        Show(Mesh::Cube(), Paint(color))->GetTransform()->SetParent(root->GetTransform());
        return root->AddComponent<MaterialController>();
    }

    void Play(MATERIAL_EFFECT_TYPE type, MATERIAL_EFFECT_MODE mode, Color color = kBlack,
              Handle<MaterialController> on = nullptr) {
        const ScopedTuple<Color> tuple(color);
        (on ? on : model)->PlayMaterialEffect(type, mode, *tuple);
    }

    std::vector<std::string> Seen() { return std::exchange(Journal(), {}); }

    Lua lua{&RegisterRenderingTypes, &Framework::RegisterCoreTypes};
    Handle<MaterialController> model = Model(kRed);
};

TEST_F(Effects, OnlyTheHeadIsShownAndTheOnesBehindShowAgainWhenItEnds) {
    Play(FREEZE, FORWARD, kGreen);
    EXPECT_THAT(Middle(), IsColor(kGreen));
    Play(PETRIFIED, FORWARD, kBlue);
    Play(FREEZE, BACK);
    Play(RIM_LIGHT, BACK);
    EXPECT_THAT(Middle(), IsColor(kBlue));
    EXPECT_THAT(Seen(), ElementsAre("enter 1", "exit 1", "enter 2"));
    EXPECT_EQ(MaterialEffectFactory::instance().IdleCount(RIM_LIGHT), MaterialEffectFactory::POOL_INIT_NUM);

    // Dead, but not retired yet: a forward play revives the same effect at the front.
    Play(PETRIFIED, BACK);
    Play(PETRIFIED, FORWARD, kWhite);
    EXPECT_THAT(Middle(), IsColor(kWhite));
    EXPECT_EQ(MaterialEffectFactory::instance().IdleCount(PETRIFIED), MaterialEffectFactory::POOL_INIT_NUM - 1);

    Play(PETRIFIED, BACK);
    EXPECT_THAT(Middle(), IsColor(kRed));
    EXPECT_THAT(Seen(), ElementsAre("exit 2"));
    EXPECT_EQ(MaterialEffectFactory::instance().IdleCount(FREEZE), MaterialEffectFactory::POOL_INIT_NUM);
}

TEST_F(Effects, ClosingAndClearingTakeTheLookOffAtOnceAndOnlyOnce) {
    Play(FREEZE, FORWARD, kGreen);
    Play(PETRIFIED, FORWARD, kBlue);
    Middle();
    model->CloseMaterialEffect(PETRIFIED);
    model->CloseMaterialEffect(DISSOLVE);
    EXPECT_THAT(Seen(), ElementsAre("enter 2", "exit 2"));
    EXPECT_THAT(Middle(), IsColor(kGreen));
    model->ClearMaterialEffects();
    EXPECT_THAT(Middle(), IsColor(kRed));
    EXPECT_THAT(Seen(), ElementsAre("enter 1", "exit 1"));
    EXPECT_EQ(MaterialEffectFactory::instance().IdleCount(FREEZE), MaterialEffectFactory::POOL_INIT_NUM);
}

// The controller used to forget the effect that it showed whenever any effect was retired, so a head that changed
// before the next frame left the old one on, never taken off, and unable to show again.
TEST_F(Effects, AnEffectRetiredBehindTheHeadDoesNotKeepTheHeadFromBeingTakenOff) {
    Play(RIM_LIGHT, FORWARD, kWhite);
    Play(FREEZE, FORWARD, kGreen);
    Play(RIM_LIGHT, BACK);
    Middle();
    Play(PETRIFIED, FORWARD, kBlue);
    EXPECT_THAT(Middle(), IsColor(kBlue));
    Play(PETRIFIED, BACK);
    Middle();
    EXPECT_THAT(Middle(), IsColor(kGreen));
    EXPECT_THAT(Seen(), ElementsAre("enter 1", "exit 1", "enter 2", "exit 2", "enter 1"));
}

// Clearing used to leave the effect that was shown recorded as such; once the pool handed that object out again, it was
// never shown.
TEST_F(Effects, AnEffectClearedAndHandedOutAgainIsShown) {
    Play(FREEZE, FORWARD, kGreen);
    Middle();
    std::vector<std::unique_ptr<MaterialEffectBase>> others;
    while (MaterialEffectFactory::instance().IdleCount(FREEZE) > 0) {
        others.push_back(MaterialEffectFactory::instance().Get(FREEZE, model));
    }
    model->ClearMaterialEffects();
    Play(FREEZE, FORWARD, kBlue);
    EXPECT_THAT(Middle(), IsColor(kBlue));
    EXPECT_EQ(MaterialEffectFactory::instance().IdleCount(FREEZE), 0);
}

// Taking an effect off restores the colours and asks for the hue again; that request used to be dropped at the end of
// the same step, so the model lost its hue.
TEST_F(Effects, TheHueComesBackAfterAnEffectIsTakenOff) {
    model->AddHue(kWhite);
    Play(FREEZE, FORWARD, kGreen);
    EXPECT_THAT(Middle(), IsColor(kGreen));
    Play(FREEZE, BACK);
    Middle();
    Middle();
    EXPECT_THAT(Middle(), IsColor(kWhite));
}

TEST_F(Effects, ScriptsPlayByNameOrNumberAndUnknownOnesAreErrors) {
    lua.Run(R"(
        local Type, Mode = Torvik.Graphics.MATERIAL_EFFECT_TYPE, Torvik.Graphics.MATERIAL_EFFECT_MODE
        model:PlayMaterialEffectByParams(Type.FREEZE, Mode.FORWARD, {"#00ff00"})
        model:PlayMaterialEffect("PETRIFIED", 1, Framework.Utils.NonEngine.CTuple.Create("#0000ff"))
    )");
    EXPECT_THAT(Middle(), IsColor(kBlue));
    EXPECT_THAT(lua.ErrorOf("model:PlayMaterialEffectByParams(42, 1, {})"), testing::HasSubstr("'42'"));
    EXPECT_THAT(lua.ErrorOf("model:PlayMaterialEffectByParams('FROZEN', 1, {})"), testing::HasSubstr("'FROZEN'"));
    EXPECT_THAT(lua.ErrorOf("model:PlayMaterialEffectByParams(1, 2, {})"), testing::HasSubstr("MATERIAL_EFFECT_MODE"));
    // Nothing of a value that is not a number reaches the model, and the effect is not started.
    EXPECT_THAT(lua.ErrorOf("model:PlayMaterialEffectByParams('RIM_LIGHT', 1, {1, 0/0})"),
                AllOf(testing::HasSubstr("value 2 of effect 3 is"), testing::HasSubstr("nan, not a finite")));
    EXPECT_THAT(lua.ErrorOf("model:PlayMaterialEffect('RIM_LIGHT', 1, "
                            "Framework.Utils.NonEngine.CTuple.Create(Engine.Vector3(0, 1/0, 0)))"),
                testing::HasSubstr("value 1 of effect 3 is"));
    EXPECT_EQ(MaterialEffectFactory::instance().IdleCount(RIM_LIGHT), MaterialEffectFactory::POOL_INIT_NUM);
    EXPECT_THAT(lua.ErrorOf("model:PlayMaterialEffectByParams('DISSOLVE', 1, {2})"),
                testing::HasSubstr("not 1 values"));
    lua.Run("model:Clear()");
    EXPECT_THAT(Middle(), IsColor(kRed));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("no shader \"Assets/TorvikGraphics/Shaders/MaterialEffect/"
                                                             "Dissolve.shader\"")));
}

}  // namespace
}  // namespace Torvik::Graphics
