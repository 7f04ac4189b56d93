/*
 * Plays timed looks such as frost, stone, dissolves, ghosting and rim light, by swapping shaders
 * or, for the solid dissolve, by adding draws to cameras. Assets load when an effect is bound,
 * into static handles that later effects reuse. A play reads its values, passes the play count and
 * usually starts a ramp, which OnTick advances whether or not the effect is presented. Presenting
 * is separate: Apply sets the look and its fixed values, Animate writes the current factor, and
 * TakeOff removes what was applied.
 */
#include "rendering/material/material_effects.h"

#include <fmt/format.h>
#include <cmath>
#include <numbers>
#include <set>

#include "core/logging/c_logger.h"
#include "engine/assets/built_in.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/command_list.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"
#include "media/effects/sfx_manager.h"
#include "rendering/material/material_controller.h"
#include "resources/manager/resource_manager.h"

namespace Torvik::Graphics {
namespace {

using Engine::Color;
using Engine::Handle;
using Engine::PropertyId;
using Engine::Shader;
using Engine::Texture;
using Framework::Log::CLogger;
using Framework::Sfx::SfxManager;

constexpr std::string_view kShaderFolder = "Assets/TorvikGraphics/Shaders/MaterialEffect/";
constexpr std::string_view kShaderExtension = ".shader";
constexpr std::string_view kDissolveMask = "Inhouse/Textures/DefaultDissolveMask";
constexpr std::string_view kFrozenNormal = "Inhouse/Textures/DefaultFrozenNormal";
constexpr std::string_view kFrozenNoiseTexture = "Inhouse/Textures/DefaultFrozenNoise";

// The names must match the properties that the shaders declare. Some are shared between effects:
// the _Dissolve ones serve the plain, solid and advanced dissolves.
const PropertyId kColor{"_Color"};
const PropertyId kMetallic{"_Metallic"};
const PropertyId kGlossiness{"_Glossiness"};
const PropertyId kFrozen{"_Frozen"};
const PropertyId kFrozenNoise{"_FrozenNoise"};
const PropertyId kBumpMap{"_BumpMap"};
const PropertyId kFrozenDir{"_FrozenDir"};
const PropertyId kPetrifiedMask{"_PetrifiedDissolveMask"};
const PropertyId kPetrifiedColor{"_PetrifiedColor"};
const PropertyId kPetrified{"_Petrified"};
const PropertyId kPetrifiedEdgeColor{"_PetrifiedEdgeColor"};
const PropertyId kPetrifiedEdgeWidth{"_PetrifiedEdgeWidth"};
const PropertyId kSssDistortion{"_SSSDistortion"};
const PropertyId kSssPower{"_SSSPower"};
const PropertyId kSssScale{"_SSSScale"};
const PropertyId kDissolveMaskId{"_DissolveMask"};
const PropertyId kDissolveEdgeWidth{"_DissolveEdgeWidth"};
const PropertyId kDissolveEdgeColor{"_DissolveEdgeColor"};
const PropertyId kDissolveFactor{"_DissolveFactor"};
const PropertyId kGhostMask{"_GhostDissolveMask"};
const PropertyId kGhostEdgeWidth{"_GhostEdgeWidth"};
const PropertyId kGhostEdgeColor{"_GhostEdgeColor"};
const PropertyId kGhostColor{"_GhostColor"};
const PropertyId kGhostFactor{"_GhostFactor"};
const PropertyId kRimColor{"_RimColor"};
const PropertyId kGrabDistortion{"_GrabDistortion"};
const PropertyId kGrabDistortionIntensity{"_GrabDistortionIntensity"};
const PropertyId kRimPow{"_RimPow"};
const PropertyId kSolidColor{"_SolidColor"};
const PropertyId kMainTex{"_MainTex"};
const PropertyId kCutoff{"_Cutoff"};
const PropertyId kSolidColorFactor{"_SolidColorFactor"};

const std::string kPetrifyBegin = "Assets/InBundle/Battle/Sfx/public/ep_public_petrify_begin.prefab";
const std::string kPetrifyEnd = "Assets/InBundle/Battle/Sfx/public/ep_public_petrify_end.prefab";
const std::string kEmeraldBegin = "Assets/InBundle/Battle/Sfx/public/ep_public_emerald_begin.prefab";
const std::string kEmeraldEnd = "Assets/InBundle/Battle/Sfx/public/ep_public_emerald_end.prefab";

/// Each name only once in the run, however often it is looked for again.
void ReportMissing(std::string_view what, std::string_view name) {
    static std::set<std::string, std::less<>> reported;
    // A static initialiser runs once, so the handler is added on the first report only. Clearing
    // the set lets a restarted run report the same names again.
    static const bool kForgottenAtShutdown = (
        Engine::Application::OnShutDown() += [] { reported.clear(); }, true);
    (void)kForgottenAtShutdown;
    if (reported.insert(std::string(name)).second) {
        CLogger::LogError(fmt::format("Material effect: no {} \"{}\"", what, name));
    }
}

std::string ShaderPath(std::string_view file) {
    return fmt::format("{}{}{}", kShaderFolder, file, kShaderExtension);
}

Handle<Shader> TryShader(std::string_view file) {
    Ilvo::ResourceManager& resources = Ilvo::ResourceManager::Instance();
    return resources.IsInitialised() ? resources.TryLoadAsset<Shader>(ShaderPath(file)) : nullptr;
}

/// True once the shader is there.
bool LoadShader(Handle<Shader>& shader, std::string_view file) {
    // A handle that is already filled is reused without a lookup. A failed load leaves it null, so
    // the next effect to be bound tries again, while the error is logged only the first time.
    if (!shader) {
        shader = TryShader(file);
        if (!shader) {
            ReportMissing("shader", ShaderPath(file));
        }
    }
    return bool(shader);
}

bool LoadTexture(Handle<Texture>& texture, std::string_view name) {
    if (!texture) {
        texture = Engine::BuiltIn::Load<Texture>(name);
        if (!texture) {
            ReportMissing("texture", name);
        }
    }
    return bool(texture);
}

// One mask serves the stone, jade, ghost and all three dissolve effects. It is returned by
// reference so that LoadTexture can fill it for whichever is bound first.
Handle<Texture>& DissolveMask() {
    static Handle<Texture> mask;
    return mask;
}

/// Starts a particle effect on the model; 0 when there is no effect manager or no model.
int PlayAttached(const std::string& path, float timeToLive, Handle<MaterialController> controller) {
    if (!SfxManager::IsValid() || !controller) {
        return 0;
    }
    const auto player = SfxManager::Instance().PlaySfx(
        path, timeToLive, "", "", controller->GetTransform(), nullptr, Engine::Vector3(0.0f), Engine::Vector3(0.0f),
        Engine::Vector3(1.0f), Framework::Sfx::e_SfxRotationType::Local, Framework::Sfx::e_SfxLinkType::PosRotate, "");
    return player ? player->ID : 0;
}

void StopAttached(int& id) {
    if (id != 0 && SfxManager::IsValid()) {
        SfxManager::Instance().StopSfx(id);
    }
    // The id is cleared even when there is no manager, so a stale one can't be used to stop
    // something later.
    id = 0;
}

/// Stops the one before, if there is a manager to start the next.
void Restart(int& id, const std::string& path, float timeToLive, Handle<MaterialController> controller) {
    // Without a manager or a controller the old id is kept as it is, since nothing could replace
    // it.
    if (SfxManager::IsValid() && controller) {
        StopAttached(id);
        id = PlayAttached(path, timeToLive, controller);
    }
}

// The alpha is given separately and is not scaled. Nothing is clamped, so a channel of 0.8 scaled
// by 1.5 becomes 1.2.
Color Scaled(Color color, float scale, float alpha) {
    return {color.r * scale, color.g * scale, color.b * scale, alpha};
}

}  // namespace

void DefineTimedMaterialEffects(MaterialEffectFactory& factory) {
    using enum MATERIAL_EFFECT_TYPE;
    // The pointer argument only lets the compiler deduce the class; it is null and never
    // dereferenced. The inner lambda captures nothing, so it converts to the plain function
    // pointer that Maker is.
    const auto make = []<class Effect>(Effect*) -> MaterialEffectFactory::Maker {
        return [] { return std::unique_ptr<MaterialEffectBase>(std::make_unique<Effect>()); };
    };
    // Define makes the idle effects at once, but that only constructs them. Their shaders and
    // textures wait for OnInit, which needs a bound controller.
    factory.Define(FREEZE, make(static_cast<FreezeEffect*>(nullptr)));
    factory.Define(PETRIFIED, make(static_cast<PetrifiedEffect*>(nullptr)));
    factory.Define(RIM_LIGHT, make(static_cast<RimLightEffect*>(nullptr)));
    factory.Define(OPTICAL_CAMOUFLAGE, make(static_cast<OpticalCamouflageEffect*>(nullptr)));
    factory.Define(DISSOLVE, make(static_cast<DissolveEffect*>(nullptr)));
    factory.Define(GHOST, make(static_cast<GhostEffect*>(nullptr)));
    factory.Define(JADE_PETRIFIED, make(static_cast<JadePetrifiedEffect*>(nullptr)));
    factory.Define(RIM_LIGHT_SPARKLE, make(static_cast<RimLightSparkleEffect*>(nullptr)));
    factory.Define(DISSOLVE_ADVANCED, make(static_cast<DissolveAdvanceEffect*>(nullptr)));
    factory.Define(SOLID_DISSOLVE, make(static_cast<SolidDissolveEffect*>(nullptr)));
}

// The shared part.

void TimedMaterialEffect::OnInit() {
    // The object comes from a pool, so a count left by its last use has to be cleared. Otherwise
    // the first backward play of this use might not end it.
    _forwardPlayCount = 0;
    _ready = LoadAssets();
}

void TimedMaterialEffect::OnEnterPresent() {
    // Applying, animating and taking off share this test, so an effect whose assets are missing
    // never touches the controller through them.
    if (_ready) {
        Apply();
    }
}

void TimedMaterialEffect::OnExecutePresent(float) {
    if (_ready) {
        Animate();
    }
}

void TimedMaterialEffect::OnExitPresent() {
    if (_ready) {
        TakeOff();
    }
}

void TimedMaterialEffect::OnUpdateHue() {
    // The colour is worked out even while the effect is unseen, ready for the next Apply. The flag
    // only decides whether it is also written to the materials now.
    AdaptHue(_ready && _isPresenting);
}

// Returns true only for the backward play that matches the last outstanding forward one. After two
// forward plays, the first backward play leaves a count of 1 and returns false, and the second
// reaches 0 and returns true. With none outstanding, the alive flag goes back to what it was
// before the play, so a stray backward play can't revive an effect that had ended.
bool TimedMaterialEffect::CountBack() {
    if (_forwardPlayCount == 0) {
        isAlive = _wasAlive;
        return false;
    }
    return --_forwardPlayCount == 0;
}

// Decides whether a play may act. Each forward play counts, provided that the assets are there; a
// backward play acts only when it undoes the last forward one. Callers read their parameters
// before this, because a throw after it would leave the count changed.
bool TimedMaterialEffect::Counts(MATERIAL_EFFECT_MODE mode) {
    if (mode != MATERIAL_EFFECT_MODE::FORWARD) {
        return CountBack();
    }
    if (!CanPlay()) {
        return false;
    }
    CountForward();
    return true;
}

bool TimedMaterialEffect::CanPlay() {
    if (!_ready) {
        // Play has already marked the effect alive, so one that can't be shown must be marked for
        // retirement again.
        Destroy();
    }
    return _ready;
}

// Restarts from zero even in the middle of a ramp: a second forward play runs its whole duration
// again.
void TimedMaterialEffect::StartRamp(MATERIAL_EFFECT_MODE mode) {
    _isLerping = true;
    _executedTime = 0.0f;
    _mode = mode;
}

void TimedMaterialEffect::StopRamp() {
    _isLerping = false;
    _executedTime = 0.0f;
}

// Gives the progress from just above 0 up to 1, or nothing once the time has passed, and then the
// caller sets its exact end value. A ramp of 2 s in steps of 0.5 s yields 0.25, 0.5, 0.75 and 1,
// and ends on the fifth step. A duration of zero or less ends on the first step, so it never
// divides by zero.
std::optional<float> TimedMaterialEffect::Advance(float deltaTime) {
    _executedTime += deltaTime;
    if (_time > 0.0f && _executedTime <= _time) {
        return _executedTime / _time;
    }
    _isLerping = false;
    return std::nullopt;
}

std::optional<Color> TimedMaterialEffect::Hue() const {
    const auto hue = _controller ? _controller->GetCurActiveHueNode() : std::nullopt;
    return hue ? std::optional(hue->hue) : std::nullopt;
}

// Multiplies channel by channel, alpha included: a base of 0.5 under a hue of 0.5 gives 0.25.
// Without an active hue the base is returned as it is.
Color TimedMaterialEffect::Tinted(Color base) const {
    const auto hue = Hue();
    return hue ? Color(base.r * hue->r, base.g * hue->g, base.b * hue->b, base.a * hue->a) : base;
}

void TimedMaterialEffect::SetBlockFloat(PropertyId id, float value) {
    // A single number goes into a vector block value as its x component.
    _controller->SetAllBlocksInBracket(id, Engine::Vector4(value, 0.0f, 0.0f, 0.0f));
}

// Freeze.

namespace {
struct FrozenAssets {
    Handle<Shader> shader;
    Handle<Texture> normal;
    Handle<Texture> noise;
};
FrozenAssets& Frozen() {
    static FrozenAssets assets;
    return assets;
}
}  // namespace

bool FreezeEffect::LoadAssets() {
    FrozenAssets& assets = Frozen();
    // Each result is stored before they are combined, so one missing asset doesn't stop the others
    // from being loaded or reported.
    const bool shader = LoadShader(assets.shader, "Frozen");
    const bool normal = LoadTexture(assets.normal, kFrozenNormal);
    return LoadTexture(assets.noise, kFrozenNoiseTexture) && shader && normal;
}

// Only a forward play reads the tuple; a backward one may bring an empty tuple. Thawing has no
// ramp: the last backward play stops the loop, starts the end effect and retires the ice at once.
void FreezeEffect::OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) {
    if (mode == MATERIAL_EFFECT_MODE::FORWARD) {
        const auto time = tuple.Get<float>(0);
        const auto direction = tuple.Get<Engine::Vector3>(1);
        if (!CanPlay()) {
            return;
        }
        CountForward();
        _time = time;
        _frozenDir = direction;
        // Comes after the values are read and the play is counted, so a play that throws or is
        // refused makes no particles.
        PlayBeginSFX();
        StartRamp(mode);
        _frozen = 0.0f;
    } else if (CountBack()) {
        StopLoopSFX();
        PlayEndSFX();
        StopRamp();
        _mode = mode;
        _time = 0.0f;
        Destroy();
    }
}

// The ice grows quickly and then slows, as twice the square root of the progress. With a time of 4
// s the value is 1 after 1 s and 2 after 4 s.
void FreezeEffect::OnTick(float deltaTime) {
    if (!_isLerping || _mode != MATERIAL_EFFECT_MODE::FORWARD) {
        return;
    }
    if (const auto progress = Advance(deltaTime)) {
        _frozen = 2.0f * std::sqrt(*progress);
        return;
    }
    _frozen = 2.0f;
    // The loop starts once the ice is complete, because this point is reached only on the step
    // that ends the ramp.
    PlayLoopSFX();
}

// A loop left on would outlive the ice, and a kept id would stop another model's effect on the next use.
void FreezeEffect::OnRelease() {
    StopLoopSFX();
    // The begin and end effects are not stopped, only forgotten; they were started with a time to
    // live of 2 s.
    _beginSFXID = 0;
    _endSFXID = 0;
}

void FreezeEffect::Apply() {
    const FrozenAssets& assets = Frozen();
    // The cached shader and properties are what TakeOff goes back to, so the changes here go
    // through the controller rather than straight to the materials.
    _controller->ReplaceShader(assets.shader);
    _controller->SetAllMaterialVector(kFrozenDir, Engine::Vector4(_frozenDir, 0.0f));
    _controller->SetAllMaterialColor(kColor, _color);
    _controller->SetAllMaterialTexture(kBumpMap, assets.normal);
    _controller->SetAllMaterialTexture(kFrozenNoise, assets.noise);
    _controller->SetAllMaterialFloat(kMetallic, 0.0f);
    _controller->SetAllMaterialFloat(kGlossiness, 0.9f);
}

void FreezeEffect::Animate() {
    SetBlockFloat(kFrozen, _frozen);
}

void FreezeEffect::TakeOff() {
    _controller->RestoreCachedShader();
    // Apply overwrites general properties such as _Color, _BumpMap and _Metallic, so the cached
    // values are put back along with the shader.
    _controller->RestoreCachedProperties();
    _controller->ClearAllBlockProperties();
    StopLoopSFX();
}

void FreezeEffect::AdaptHue(bool present) {
    _color = Tinted(MAIN_COLOR);
    if (present) {
        _controller->SetAllMaterialColor(kColor, _color);
    }
}

void FreezeEffect::PlayBeginSFX() {
    Restart(_beginSFXID, BEGIN_SFX_PATH, 2.0f, _controller);
}

void FreezeEffect::PlayEndSFX() {
    Restart(_endSFXID, END_SFX_PATH, 2.0f, _controller);
}

void FreezeEffect::PlayLoopSFX() {
    // A loop that is already running is kept, so freezing a frozen model again doesn't stack a
    // second one.
    if (_loopSFXID == 0) {
        _loopSFXID = PlayAttached(LOOP_SFX_PATH, 15.0f, _controller);
    }
}

void FreezeEffect::StopLoopSFX() {
    StopAttached(_loopSFXID);
}

void FreezeEffect::ClearSFX() {
    StopAttached(_beginSFXID);
    StopAttached(_endSFXID);
    StopAttached(_loopSFXID);
}

// Stone and jade.

namespace {
Handle<Shader>& PetrifiedShader(std::string_view file) {
    // Keyed by file, so that stone and jade each keep their own shader. An unknown name inserts a
    // null handle, and the reference returned stays valid when more are added, because std::map
    // does not move its elements.
    static std::map<std::string, Handle<Shader>, std::less<>> shaders;
    return shaders[std::string(file)];
}
}  // namespace

// Holds what differs between stone and jade: the shader file, the main colour and the two particle
// effects. The rest of the class reads them through here, so the jade class inherits the play,
// tick and hue code unchanged.
const PetrifiedEffect::Look& PetrifiedEffect::Kind() const {
    static const Look look{"Petrified", PETRIFIED_MAIN_COLOR, kPetrifyBegin, kPetrifyEnd};
    return look;
}

bool PetrifiedEffect::LoadAssets() {
    const bool shader = LoadShader(PetrifiedShader(Kind().shaderFile), Kind().shaderFile);
    return LoadTexture(DissolveMask(), kDissolveMask) && shader;
}

// Follows the freeze pattern: a forward play needs a duration, while the last backward play ends
// the effect at once, without a ramp or a look at the tuple.
void PetrifiedEffect::OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) {
    if (mode == MATERIAL_EFFECT_MODE::FORWARD) {
        const auto time = tuple.Get<float>(0);
        if (!CanPlay()) {
            return;
        }
        CountForward();
        PlayBeginSFX();
        _time = time;
        StartRamp(mode);
        _petrified = 0.0f;
    } else if (CountBack()) {
        PlayEndSFX();
        StopRamp();
        _mode = mode;
        _time = 0.0f;
        Destroy();
    }
}

void PetrifiedEffect::OnTick(float deltaTime) {
    if (!_isLerping || _mode != MATERIAL_EFFECT_MODE::FORWARD) {
        return;
    }
    // The progress is used as it is, so 0.5 s into a 2 s ramp gives 0.25. An ended ramp gives
    // nothing, which becomes the full value 1.
    _petrified = Advance(deltaTime).value_or(1.0f);
}

void PetrifiedEffect::OnRelease() {
    // Dropping the ids lets the last particles run out by themselves, and keeps this object's next
    // use from stopping them.
    _beginSFXID = 0;
    _endSFXID = 0;
}

void PetrifiedEffect::Apply() {
    _controller->ReplaceShader(PetrifiedShader(Kind().shaderFile));
    _controller->SetAllMaterialColor(kPetrifiedColor, _petrifiedColor);
    _controller->SetAllMaterialTexture(kPetrifiedMask, DissolveMask());
}

void PetrifiedEffect::Animate() {
    SetBlockFloat(kPetrified, _petrified);
}

void PetrifiedEffect::TakeOff() {
    _controller->RestoreCachedShader();
    // Animate writes its factor as a block value, which restoring the shader alone is not relied
    // on to remove.
    _controller->ClearAllBlockProperties();
}

void PetrifiedEffect::AdaptHue(bool present) {
    _petrifiedColor = Tinted(Kind().mainColor);
    if (present) {
        _controller->SetAllMaterialColor(kPetrifiedColor, _petrifiedColor);
    }
}

void PetrifiedEffect::PlayBeginSFX() {
    Restart(_beginSFXID, Kind().beginSfx, 2.0f, _controller);
}

void PetrifiedEffect::PlayEndSFX() {
    Restart(_endSFXID, Kind().endSfx, 2.0f, _controller);
}

void PetrifiedEffect::ClearSFX() {
    StopAttached(_beginSFXID);
    StopAttached(_endSFXID);
}

const PetrifiedEffect::Look& JadePetrifiedEffect::Kind() const {
    static const Look look{"JadePetrified", JADE_PETRIFIED_MAIN_COLOR, kEmeraldBegin, kEmeraldEnd};
    return look;
}

bool JadePetrifiedEffect::LoadAssets() {
    return PetrifiedEffect::LoadAssets();
}

void JadePetrifiedEffect::Apply() {
    // The base swaps in the shader that Kind() names, which is the jade one here, and sets the
    // colour and the mask. The values below are extras for that shader.
    PetrifiedEffect::Apply();
    _controller->SetAllMaterialColor(kPetrifiedEdgeColor, Color(0.0f, 4.8f, 0.3f, 1.0f));
    _controller->SetAllMaterialFloat(kPetrifiedEdgeWidth, 0.02f);
    _controller->SetAllMaterialFloat(kSssDistortion, 0.8f);
    _controller->SetAllMaterialFloat(kSssPower, 1.3f);
    _controller->SetAllMaterialFloat(kSssScale, 4.8f);
}

// Dissolve.

namespace {
Handle<Shader>& DissolveShader() {
    static Handle<Shader> shader;
    return shader;
}
}  // namespace

bool DissolveEffect::LoadAssets() {
    const bool shader = LoadShader(DissolveShader(), "Dissolve");
    return LoadTexture(DissolveMask(), kDissolveMask) && shader;
}

void DissolveEffect::OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) {
    // Backward plays read all three values as well, so they need a full tuple too. A missing value
    // throws here, before the count or the ramp has changed.
    const auto time = tuple.Get<float>(0);
    const auto edgeWidth = tuple.Get<float>(1);
    const auto edgeColor = tuple.Get<Color>(2);
    if (!Counts(mode)) {
        return;
    }
    const bool forward = mode == MATERIAL_EFFECT_MODE::FORWARD;
    _dissolveFactor = forward ? 1.0f : 0.0f;
    _time = time;
    _dissolveEdgeWidth = edgeWidth;
    _dissolveEdgeColor = edgeColor;
    StartRamp(mode);
}

void DissolveEffect::OnPlayByParams(MATERIAL_EFFECT_MODE mode, const Arguments& args) {
    if (args.size() < 3) {
        throw std::invalid_argument(fmt::format("DISSOLVE takes a duration, an edge width and an edge colour, not {} "
                                                "values",
                                                args.size()));
    }
    // Packs the values into a tuple so that scripts and typed callers share one path through
    // OnPlay. Arguments after the third are ignored, and a failed conversion throws before
    // anything is played.
    const Framework::Utils::NonEngine::ScopedTuple tuple(
        Base::FromValue<float>(args[0]), Base::FromValue<float>(args[1]), Base::FromValue<Color>(args[2]));
    OnPlay(mode, *tuple);
}

void DissolveEffect::OnTick(float deltaTime) {
    if (!_isLerping) {
        return;
    }
    const bool forward = _mode == MATERIAL_EFFECT_MODE::FORWARD;
    if (const auto progress = Advance(deltaTime)) {
        // The square root of 1.44 is 1.2, the whole distance between 1 and -0.2. A quarter of the
        // way through, swept is 0.6, which gives 0.4 in either direction; at full progress it is
        // 1.2, which gives -0.2 forward and 1 backward.
        const float swept = std::sqrt(1.44f * *progress);
        _dissolveFactor = forward ? 1.0f - swept : swept - 0.2f;
        return;
    }
    _dissolveFactor = forward ? -0.2f : 1.0f;
    // Only the backward ramp retires the effect. After a forward one it stays alive at -0.2 until
    // it is played back or ended from elsewhere.
    if (!forward) {
        Destroy();
    }
}

void DissolveEffect::Apply() {
    _controller->ReplaceShader(DissolveShader());
    _controller->SetAllMaterialColor(kDissolveEdgeColor, _dissolveEdgeColor);
    _controller->SetAllMaterialFloat(kDissolveEdgeWidth, _dissolveEdgeWidth);
    // The edge and the mask stay fixed while the effect is presented. The factor changes every
    // frame, so Animate writes it separately as a block value.
    _controller->SetAllMaterialTexture(kDissolveMaskId, DissolveMask());
}

void DissolveEffect::Animate() {
    SetBlockFloat(kDissolveFactor, _dissolveFactor);
}

void DissolveEffect::TakeOff() {
    _controller->RestoreCachedShader();
    _controller->ClearAllBlockProperties();
}

// Solid dissolve.

namespace {
Handle<Shader>& SolidShader() {
    static Handle<Shader> shader;
    return shader;
}

/// The render queue from which a material counts as cut out rather than opaque.
constexpr int kAlphaTestQueue = 2450;

// Checks the object as well as the component, since an enabled camera can sit on an inactive
// object.
bool IsLive(const Handle<Engine::Camera>& camera) {
    return camera && camera->IsEnabled() && camera->Owner()->IsActiveInHierarchy();
}
}  // namespace

template <class Visitor>
void SolidDissolveEffect::ForEachSolidMaterial(Visitor visit) const {
    // The set is missing until LoadAssets has built it and again after release; then nothing is
    // visited. Empty entries stand for slots without a material and are skipped.
    if (!_solidMaterials) {
        return;
    }
    for (const auto& row : *_solidMaterials) {
        for (const Handle<Engine::Material>& material : row) {
            if (material) {
                visit(*material);
            }
        }
    }
}

bool SolidDissolveEffect::LoadAssets() {
    const bool shader = LoadShader(SolidShader(), "SolidDissolve");
    const bool mask = LoadTexture(DissolveMask(), kDissolveMask);
    // The copies need the controller's cached slots. When those are empty the effect can still be
    // ready, but it has no materials, and Apply returns without drawing.
    if (shader && !_solidMaterials && !_controller->cachedSlots.empty()) {
        BuildSolidMaterials();
    }
    return shader && mask;
}

// Makes one material per slot, with rows in the order of the controller's cached slots. Apply
// pairs row i with renderer i and entry k with submesh k, so an empty slot must still add an empty
// entry; leaving it out would shift every later material onto the wrong submesh.
void SolidDissolveEffect::BuildSolidMaterials() {
    auto& rows = _solidMaterials.emplace();
    for (const auto& slots : _controller->cachedSlots) {
        auto& row = rows.emplace_back();
        for (const MaterialSlot& slot : slots) {
            if (!slot.material) {
                row.emplace_back();
                continue;
            }
            const auto material = Engine::Create<Engine::Material>(SolidShader());
            if (slot.snapshot) {
                material->SetTexture(kBumpMap, slot.snapshot->bumpMap);
                material->SetTexture(kMainTex, slot.snapshot->mainTex);
                // The cutoff depends on the source material's queue: one below 2450 gets -1, which
                // no alpha from 0 to 1 falls under, and one at 2450 or above gets 0.01.
                material->SetFloat(kCutoff, slot.material->EffectiveQueue() < kAlphaTestQueue ? -1.0f : 0.01f);
            }
            row.push_back(material);
        }
    }
}

void SolidDissolveEffect::OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) {
    // All eight values are read before Counts, for backward plays too, so a bad tuple throws while
    // the count and the fields are still untouched.
    const auto time = tuple.Get<float>(0);
    const auto edgeWidth = tuple.Get<float>(1);
    const auto edgeColor = tuple.Get<Color>(2);
    auto cameras = tuple.Get<Cameras>(3);
    const auto albedoColor = tuple.Get<Color>(4);
    const auto metallic = tuple.Get<float>(5);
    const auto smoothness = tuple.Get<float>(6);
    const auto delay = tuple.Get<float>(7);
    const bool forward = mode == MATERIAL_EFFECT_MODE::FORWARD;
    const bool acts = Counts(mode);
    if (acts) {
        _time = time;
        _dissolveEdgeWidth = edgeWidth;
        _dissolveEdgeColor = edgeColor;
        _renderingCameras = std::move(cameras);
        // Only the first camera is tested. If it is missing or inactive, the main camera replaces
        // the whole list. That handle may be null, which Apply allows for. A backward play uses
        // the list that it was given.
        if (forward && (_renderingCameras.empty() || !IsLive(_renderingCameras.front()))) {
            _renderingCameras = {Engine::Camera::Main()};
        }
        _dissolveFactor = forward ? 1.0f : 0.0f;
        _albedoColor = albedoColor;
        _metallic = metallic;
        _smoothness = smoothness;
        _delay = delay;
        StartRamp(mode);
    }
    SetSolidValues();
}

// These materials belong to the effect, so they are written directly instead of through the
// controller. The dissolve factor is left to Animate, which refreshes it every frame.
void SolidDissolveEffect::SetSolidValues() {
    ForEachSolidMaterial([&](Engine::Material& material) {
        material.SetColor(kDissolveEdgeColor, _dissolveEdgeColor);
        material.SetFloat(kDissolveEdgeWidth, _dissolveEdgeWidth);
        material.SetTexture(kDissolveMaskId, DissolveMask());
        material.SetColor(kColor, _albedoColor);
        material.SetFloat(kMetallic, _metallic);
        material.SetFloat(kGlossiness, _smoothness);
    });
}

// Without time to move after the delay, the start holds until the end.
void SolidDissolveEffect::OnTick(float deltaTime) {
    if (!_isLerping) {
        return;
    }
    const bool forward = _mode == MATERIAL_EFFECT_MODE::FORWARD;
    const float start = forward ? 1.0f : -0.2f;
    const float end = forward ? -0.2f : 1.0f;
    if (Advance(deltaTime)) {
        // The delay is part of the total time, and the sweep fills what is left. With a time of 2
        // s and a delay of 0.5 s, at 0.875 s a quarter of the remaining 1.5 s has gone; its root
        // is 0.5, so the factor is 0.4 in either direction. Testing that the time exceeds the
        // delay also keeps the divisor above zero.
        const bool moving = _executedTime >= _delay && _time > _delay;
        const float swept = moving ? std::sqrt((_executedTime - _delay) / (_time - _delay)) : 0.0f;
        _dissolveFactor = moving ? start + (end - start) * swept : start;
        return;
    }
    _dissolveFactor = end;
    if (!forward) {
        Destroy();
    }
}

// The draws are made afresh each time, for the renderers as they are then.
void SolidDissolveEffect::Apply() {
    if (_renderingCameras.empty() || !_solidMaterials || _controller->cachedRenderers.empty()) {
        return;
    }
    if (!_commandBuffer) {
        _commandBuffer = std::make_shared<Engine::CommandList>();
        _commandBuffer->name = "SolidDissolve";
    }
    _commandBuffer->Clear();
    // The renderers may have changed in number since the materials were built, so the loop stops
    // at the shorter of the two lists.
    for (std::size_t i = 0; i < _controller->cachedRenderers.size() && i < _solidMaterials->size(); ++i) {
        const Handle<Engine::Renderer> renderer = _controller->cachedRenderers[i];
        if (!renderer || !renderer->IsEnabled() || !renderer->Owner()->IsActiveInHierarchy()) {
            continue;
        }
        Handle<Engine::Mesh> mesh;
        if (const auto skinned = renderer.As<Engine::SkinnedRenderer>()) {
            mesh = skinned->mesh;
        } else if (const auto plain = renderer.As<Engine::MeshRenderer>()) {
            mesh = plain->mesh;
        }
        const auto& materials = (*_solidMaterials)[i];
        // A renderer of neither kind leaves the mesh null, and the loop then runs no passes. The
        // submesh index also picks the material, hence the bound on both counts.
        for (int k = 0; mesh && k < mesh->SubMeshCount() && k < std::ssize(materials); ++k) {
            if (materials[k]) {
                _commandBuffer->DrawRenderer(renderer, materials[k], k);
            }
        }
    }
    // Takes the list off the cameras of an earlier Apply first, so that no camera is left holding
    // it twice.
    TakeOff();
    for (const Handle<Engine::Camera>& camera : _renderingCameras) {
        if (camera) {
            camera->AddCommands(Engine::CameraStage::AfterOpaque, _commandBuffer);
            // Remembers the cameras that really got the list. A later play may replace
            // _renderingCameras, and TakeOff must still reach the earlier ones.
            _attachedCameras.push_back(camera);
        }
    }
}

void SolidDissolveEffect::Animate() {
    if (!_renderingCameras.empty()) {
        // Only the materials change here; the draws recorded in Apply are left as they are.
        ForEachSolidMaterial([&](Engine::Material& material) { material.SetFloat(kDissolveFactor, _dissolveFactor); });
    }
}

void SolidDissolveEffect::TakeOff() {
    // The exchange empties the member as it hands over the old list, so a second call does
    // nothing. Apply, the end of presenting and the release all come through here.
    for (const Handle<Engine::Camera>& camera : std::exchange(_attachedCameras, {})) {
        if (camera && _commandBuffer) {
            camera->RemoveCommands(Engine::CameraStage::AfterOpaque, *_commandBuffer);
        }
    }
}

void SolidDissolveEffect::OnRelease() {
    // The order matters: removing the commands needs the list, so it comes before the reset. The
    // materials are destroyed only once no camera draws with them. The next use builds new ones
    // for its own controller.
    TakeOff();
    _renderingCameras.clear();
    _commandBuffer.reset();
    ForEachSolidMaterial([](Engine::Material& material) { Engine::DestroyNow(&material); });
    _solidMaterials.reset();
}

// Advanced dissolve.

bool DissolveAdvanceEffect::LoadAssets() {
    // Reads the dissolve and solid colour values when the effect is bound, before Apply and
    // Animate write over the same properties. OnRelease puts them back.
    for (const auto& row : _controller->cachedSlots) {
        const auto first = std::ranges::find_if(row, [](const MaterialSlot& slot) { return bool(slot.material); });
        if (first != row.end()) {
            const Engine::Material& material = *first->material;
            _oriDissolveMask = material.GetTexture(kDissolveMaskId);
            _oriDissolveFactor = material.GetFloat(kDissolveFactor);
            _oriDissolveEdgeWidth = material.GetFloat(kDissolveEdgeWidth);
            _oriDissolveEdgeColor = material.GetColor(kDissolveEdgeColor);
            _oriSolidColor = material.GetColor(kSolidColor);
            _oriSolidColorFactor = material.GetFloat(kSolidColorFactor);
        }
    }
    return LoadTexture(DissolveMask(), kDissolveMask);
}

void DissolveAdvanceEffect::OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) {
    const auto time = tuple.Get<float>(0);
    const auto edgeWidth = tuple.Get<float>(1);
    const auto edgeColor = tuple.Get<Color>(2);
    const auto solidColor = tuple.Get<Color>(3);
    const auto solidColorFactor = tuple.Get<float>(4);
    // Plays are not counted here: while the assets are there, each one, forward or backward, takes
    // the new values and restarts the ramp.
    if (!CanPlay()) {
        return;
    }
    _time = time;
    _dissolveEdgeWidth = edgeWidth;
    _dissolveEdgeColor = edgeColor;
    _solidColor = solidColor;
    _solidColorFactor = solidColorFactor;
    StartRamp(mode);
    _dissolveFactor = mode == MATERIAL_EFFECT_MODE::FORWARD ? 1.0f : 0.0f;
}

void DissolveAdvanceEffect::OnTick(float deltaTime) {
    if (!_isLerping) {
        return;
    }
    const bool forward = _mode == MATERIAL_EFFECT_MODE::FORWARD;
    if (const auto progress = Advance(deltaTime)) {
        // The same curve as the plain dissolve, between 1 and -0.2. The end of the ramp leaves the
        // effect alive in both directions, holding its last value.
        const float swept = std::sqrt(1.44f * *progress);
        _dissolveFactor = forward ? 1.0f - swept : swept - 0.2f;
    } else {
        _dissolveFactor = forward ? -0.2f : 1.0f;
    }
}

void DissolveAdvanceEffect::Apply() {
    _controller->SetAllMaterialColor(kDissolveEdgeColor, _dissolveEdgeColor);
    _controller->SetAllMaterialFloat(kDissolveEdgeWidth, _dissolveEdgeWidth);
    _controller->SetAllMaterialTexture(kDissolveMaskId, DissolveMask());
}

void DissolveAdvanceEffect::Animate() {
    // Written as material values rather than block values, so clearing the blocks would not undo
    // them; OnRelease writes the original values instead.
    _controller->SetAllMaterialFloat(kDissolveFactor, _dissolveFactor);
    _controller->SetAllMaterialColor(kSolidColor, _solidColor);
    _controller->SetAllMaterialFloat(kSolidColorFactor, _solidColorFactor);
}

void DissolveAdvanceEffect::OnRelease() {
    // The controller may have been destroyed before the effect is released, and then there are no
    // materials to put right.
    if (!_controller) {
        return;
    }
    _controller->SetAllMaterialColor(kDissolveEdgeColor, _oriDissolveEdgeColor);
    _controller->SetAllMaterialFloat(kDissolveEdgeWidth, _oriDissolveEdgeWidth);
    _controller->SetAllMaterialTexture(kDissolveMaskId, _oriDissolveMask);
    _controller->SetAllMaterialFloat(kDissolveFactor, _oriDissolveFactor);
    _controller->SetAllMaterialColor(kSolidColor, _oriSolidColor);
    _controller->SetAllMaterialFloat(kSolidColorFactor, _oriSolidColorFactor);
}

// Ghost.

namespace {
struct GhostAssets {
    Handle<Shader> changing;
    Handle<Shader> ghost;
};
GhostAssets& Ghosts() {
    static GhostAssets assets;
    return assets;
}
}  // namespace

bool GhostEffect::LoadAssets() {
    const bool changing = LoadShader(Ghosts().changing, "GhostChanging");
    const bool ghost = LoadShader(Ghosts().ghost, "Ghost");
    return LoadTexture(DissolveMask(), kDissolveMask) && changing && ghost;
}

// The changing shader serves both ramps; the ghost shader takes over once a forward ramp has
// finished.
Handle<Shader> GhostEffect::ShaderNow() const {
    return _isInGhost ? Ghosts().ghost : Ghosts().changing;
}

void GhostEffect::OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) {
    const auto time = tuple.Get<float>(0);
    const auto edgeWidth = tuple.Get<float>(1);
    const auto color = tuple.Get<Color>(2);
    if (!Counts(mode)) {
        return;
    }
    const bool forward = mode == MATERIAL_EFFECT_MODE::FORWARD;
    _ghostFactor = forward ? 1.0f : 0.0f;
    _time = time;
    _ghostEdgeWidth = edgeWidth;
    // The colours as played are kept beside the current ones, so that AdaptHue can go back to them
    // when a hue ends. The edge is half as bright again as the body: a channel of 0.6 becomes 0.9.
    _initGhostColor = _ghostColor = color;
    _initGhostEdgeColor = _ghostEdgeColor = Scaled(color, 1.5f, color.a);
    _isInGhost = false;
    StartRamp(mode);
}

void GhostEffect::OnTick(float deltaTime) {
    if (!_isLerping) {
        return;
    }
    const bool forward = _mode == MATERIAL_EFFECT_MODE::FORWARD;
    _isInGhost = false;
    if (const auto progress = Advance(deltaTime)) {
        // Forward falls from 1 to 0, and backward rises from 0 to 1. At three quarters of the ramp
        // the forward factor is 0.5 and the backward one about 0.87.
        _ghostFactor = std::sqrt(forward ? 1.0f - *progress : *progress);
        return;
    }
    _ghostFactor = forward ? 0.0f : 1.0f;
    // Set only when a forward ramp ends. A backward play clears it, which brings back the changing
    // shader for the way out.
    _isInGhost = forward;
    if (!forward) {
        Destroy();
    }
}

void GhostEffect::SetColors() {
    _controller->SetAllMaterialColor(kGhostColor, _ghostColor);
    _controller->SetAllMaterialColor(kGhostEdgeColor, _ghostEdgeColor);
}

void GhostEffect::Apply() {
    _curShader = ShaderNow();
    _controller->ReplaceShader(_curShader);
    SetColors();
    _controller->SetAllMaterialFloat(kGhostEdgeWidth, _ghostEdgeWidth);
    _controller->SetAllMaterialTexture(kGhostMask, DissolveMask());
}

void GhostEffect::Animate() {
    // The choice is made again in each presented frame, because OnTick can finish the ramp while
    // the effect is on show, after Apply has already run.
    _curShader = ShaderNow();
    _controller->ReplaceShader(_curShader);
    SetBlockFloat(kGhostFactor, _ghostFactor);
}

void GhostEffect::TakeOff() {
    _curShader = nullptr;
    _controller->RestoreCachedShader();
    _controller->ClearAllBlockProperties();
}

void GhostEffect::AdaptHue(bool present) {
    if (const auto hue = Hue()) {
        // An active hue replaces the played colour instead of multiplying it. The edge keeps its
        // ratio to the body, since 1.5 times 1.5 is 2.25.
        _ghostColor = Scaled(*hue, 1.5f, _initGhostColor.a);
        _ghostEdgeColor = Scaled(*hue, 2.25f, 2.25f * hue->a);
    } else {
        _ghostColor = _initGhostColor;
        _ghostEdgeColor = _initGhostEdgeColor;
    }
    if (present) {
        SetColors();
    }
}

// Rim lights.

namespace {
Handle<Shader>& RimShader() {
    static Handle<Shader> shader;
    return shader;
}
Handle<Shader>& SparkleShader() {
    static Handle<Shader> shader;
    return shader;
}
}  // namespace

bool RimLightEffect::LoadAssets() {
    return LoadShader(RimShader(), "RimLight");
}

// Shared by the tuple and the script forms. It does no counting, so callers must have passed the
// count first. The colour is stored twice, so that the played one is still there after a hue has
// replaced the target.
void RimLightEffect::Start(MATERIAL_EFFECT_MODE mode, float duration, Color color) {
    _time = duration;
    _initTargetRimColor = _targetRimColor = color;
    _rimFactor = mode == MATERIAL_EFFECT_MODE::FORWARD ? 0.0f : 1.0f;
    StartRamp(mode);
}

void RimLightEffect::OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) {
    const auto duration = tuple.Get<float>(0);
    const auto color = tuple.Get<Color>(1);
    if (!Counts(mode)) {
        return;
    }
    Start(mode, duration, color);
}

void RimLightEffect::OnTick(float deltaTime) {
    const bool forward = _mode == MATERIAL_EFFECT_MODE::FORWARD;
    if (!_isLerping) {
        // After the forward ramp each tick goes to Hold, which the sparkle overrides to pulse. The
        // alive test stops that once the effect is marked for retirement.
        if (forward && isAlive) {
            Hold(deltaTime);
        }
        return;
    }
    if (const auto progress = Advance(deltaTime)) {
        // Forward rises quickly and then slows: a quarter of the way through, the factor is 0.5.
        // Backward starts slowly and drops fastest at the end; at the same point it is still about
        // 0.87.
        _rimFactor = std::sqrt(forward ? *progress : 1.0f - *progress);
        return;
    }
    _rimFactor = forward ? 1.0f : 0.0f;
    if (!forward) {
        Destroy();
    }
}

void RimLightEffect::Apply() {
    _controller->ReplaceShader(RimShader());
}

void RimLightEffect::Animate() {
    _controller->SetAllBlocksInBracket(kRimColor, Engine::ToVector(_targetRimColor) * _rimFactor);
}

void RimLightEffect::TakeOff() {
    _controller->RestoreCachedShader();
    _controller->ClearAllBlockProperties();
}

void RimLightEffect::AdaptHue(bool present) {
    _targetRimColor = Hue().value_or(_initTargetRimColor);
    if (present) {
        // Writes the new colour at once at the current strength, instead of leaving it for the
        // next presented frame.
        Animate();
    }
}

bool RimLightSparkleEffect::LoadAssets() {
    return LoadShader(SparkleShader(), "RimLightSparkle");
}

Handle<Shader> RimLightSparkleEffect::GetRelpaceShader(Handle<Shader> shader) {
    static std::map<std::string, Handle<Shader>, std::less<>> _rimLightShaderDic;
    if (!shader) {
        return nullptr;
    }
    const std::string& name = shader->Name();
    // A cached variant counts only while its handle is live; a dead one falls through and is
    // looked up again.
    if (const auto known = _rimLightShaderDic.find(name); known != _rimLightShaderDic.end() && known->second) {
        return known->second;
    }
    // Keeps what follows the last slash, so a shader named "Scene/Lit" looks for
    // "Lit_RimLightSparkle". In a name without a slash, rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    const std::string_view base = std::string_view(name).substr(name.rfind('/') + 1);
    // Uses TryShader, so a missing variant is not logged: falling back to the general sparkle
    // shader is a normal outcome. The fallback isn't cached either, so the variant is looked for
    // again next time.
    if (const Handle<Shader> variant = TryShader(fmt::format("{}_RimLightSparkle", base))) {
        return _rimLightShaderDic[name] = variant;
    }
    return SparkleShader();
}

void RimLightSparkleEffect::OnPlayByParams(MATERIAL_EFFECT_MODE mode, const Arguments& args) {
    if (args.size() < 2) {
        throw std::invalid_argument(fmt::format(
            "RIM_LIGHT_SPARKLE takes a duration and a colour, and a lower bound, not {} values", args.size()));
    }
    const float duration = Base::FromValue<float>(args[0]);
    const Color color = Base::FromValue<Color>(args[1]);
    // The lower bound is optional and defaults to 0.5. It is converted before the play is counted,
    // so a bad value throws with nothing changed, on a backward play as well.
    const float lowest = args.size() >= 3 ? Base::FromValue<float>(args[2]) : 0.5f;
    if (mode == MATERIAL_EFFECT_MODE::FORWARD) {
        if (!CanPlay()) {
            return;
        }
        CountForward();
        Start(mode, duration, color);
        // Starts the pulse from its beginning when Hold takes over, since the object may still
        // carry the time of an earlier play.
        _loopTime = 0.0f;
        _loopRimFactor = 0.0f;
        _loopColorFactor = lowest;
    } else if (CountBack()) {
        Start(mode, duration, color);
    }
}

void RimLightSparkleEffect::Apply() {
    // The callback picks a replacement for each shader it is given, so materials with different
    // shaders can get different sparkle variants.
    _controller->ReplaceShader(
        MaterialController::GetReplaceShader([this](Handle<Shader> shader) { return GetRelpaceShader(shader); }));
}

// Without a period to pulse with, the rim stays full.
void RimLightSparkleEffect::Hold(float deltaTime) {
    _loopTime += deltaTime;
    // Written as a negation so that a NaN duration is caught along with zero and negative ones.
    if (!(_time > 0.0f)) {
        _rimFactor = _loopRimFactor = 1.0f;
        return;
    }
    // A cosine moved into the range 0 to 1, with the play's duration as its period. It starts at
    // 1, where the ramp ended, so the rim doesn't jump. With a duration of 2 s and a lower bound
    // of 0.5, the factor is 0.75 after 0.5 s, 0.5 after 1 s and 1 again after 2 s.
    const double wave = 0.5 * std::cos(2.0 * std::numbers::pi * double(_loopTime) / double(_time)) + 0.5;
    const double lowest = _loopColorFactor;
    _rimFactor = _loopRimFactor = static_cast<float>(lowest + (1.0 - lowest) * wave);
}

// Optical camouflage.

namespace {
struct CamouflageAssets {
    Handle<Shader> shader;
    Handle<Texture> distortion;
};
CamouflageAssets& Camouflage() {
    static CamouflageAssets assets;
    return assets;
}
}  // namespace

bool OpticalCamouflageEffect::LoadAssets() {
    const bool shader = LoadShader(Camouflage().shader, "OpticalCamouflage");
    // Uses the same texture as the ice's normal map, here as the distortion, through a handle of
    // its own.
    return LoadTexture(Camouflage().distortion, kFrozenNormal) && shader;
}

// Has no ramp: the look is complete as soon as it is presented, and the last counted backward play
// retires it at once. Only a forward play reads the tuple, for the rim colour.
void OpticalCamouflageEffect::OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) {
    if (mode == MATERIAL_EFFECT_MODE::FORWARD) {
        const auto rimColor = tuple.Get<Color>(0);
        if (!CanPlay()) {
            return;
        }
        CountForward();
        _rimColor = rimColor;
        _mode = mode;
    } else if (CountBack()) {
        _mode = mode;
        Destroy();
    }
}

void OpticalCamouflageEffect::Apply() {
    _controller->ReplaceShader(Camouflage().shader);
    _controller->SetAllMaterialTexture(kGrabDistortion, Camouflage().distortion);
    // Gives the distortion texture a scale of 0.5 on both axes and no offset.
    _controller->SetAllMaterialTextureScaleOffset(kGrabDistortion, Engine::Vector4(0.5f, 0.5f, 0.0f, 0.0f));
    _controller->SetAllMaterialFloat(kGrabDistortionIntensity, 0.05f);
    _controller->SetAllMaterialColor(kRimColor, _rimColor);
    _controller->SetAllMaterialFloat(kRimPow, 2.0f);
}

void OpticalCamouflageEffect::TakeOff() {
    _controller->RestoreCachedShader();
}

void OpticalCamouflageEffect::AdaptHue(bool present) {
    _rimColor = Hue().value_or(Engine::kWhite);
    if (present) {
        _controller->SetAllMaterialColor(kRimColor, _rimColor);
    }
}

}  // namespace Torvik::Graphics
