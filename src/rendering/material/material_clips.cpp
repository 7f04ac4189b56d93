/*
 * Turns timeline clips into calls on a model's MaterialController. An asset's CreateBehaviour
 * resolves the controller and copies the clip's settings into a new behaviour; the graph's start
 * then lets the controller collect what the clip will act on, and the clip's play makes the call.
 * Changes and effects receive their settings as a tuple that is read by position, so the order of
 * the values here must match the reader's.
 */
#include "rendering/material/material_clips.h"

#include <vector>

#include "core/pools/tuple.h"

namespace Torvik::Graphics {
namespace {

using Engine::Camera;
using Engine::Handle;
using Framework::Utils::NonEngine::ScopedTuple;

[[nodiscard]] Handle<MaterialController> ResolveController(const Engine::Director& director,
                                                           const Engine::ExposedReference& reference) {
    return director.Resolve<MaterialController>(reference);
}

/// The controller collects its renderers and caches their materials, which the change and effect clips act on.
void CacheFor(const Handle<MaterialController>& controller) {
    if (controller) {
        // The renderers come first: caching with none found reads no materials, yet still counts
        // as done.
        controller->GetAllInChildRender();
        controller->CacheMaterials(false);
    }
}

}  // namespace

std::shared_ptr<Engine::ClipBehaviour> MatDisableOtherRenderersAsset::CreateBehaviour(
    const Engine::Director& director) const {
    auto behaviour = std::make_shared<MatDisableOtherRenderersBehaviour>();
    behaviour->controller = ResolveController(director, _controller);
    behaviour->isActive = _isActive;
    return behaviour;
}

void MatDisableOtherRenderersBehaviour::OnGraphStart(Engine::PlayingClip& /*clip*/) {
    if (controller) {
        // The model's own renderers must be known first, as the others are those not among them.
        // Their active states are recorded now, before this clip changes them, so that the
        // controller can restore them later.
        controller->GetAllInChildRender();
        controller->CacheOtherRenderers();
    }
}

void MatDisableOtherRenderersBehaviour::OnPlay(Engine::PlayingClip& /*clip*/) {
    if (controller) {
        controller->SetActiveAllNotCachedRenderers(isActive);
    }
}

std::shared_ptr<Engine::ClipBehaviour> MaterialChangePlayableAsset::CreateBehaviour(
    const Engine::Director& director) const {
    auto behaviour = std::make_shared<MaterialChangePlayableBehaviour>();
    behaviour->controller = ResolveController(director, _controller);
    behaviour->metallicFactor = _metallic_factor;
    behaviour->metallic = _metallic;
    behaviour->smoothness = _smoothness;
    behaviour->textureChangeTime = _textureChangeTime;
    behaviour->delay = _delay;
    return behaviour;
}

void MaterialChangePlayableBehaviour::OnGraphStart(Engine::PlayingClip& /*clip*/) {
    CacheFor(controller);
}

void MaterialChangePlayableBehaviour::OnPlay(Engine::PlayingClip& clip) {
    if (controller) {
        // MaterialChange reads these six by position: duration, three targets, texture time,
        // delay. The clip's length includes the delay: a clip of 2 with a delay of 0.5 blends over
        // the last 1.5.
        const ScopedTuple tuple(static_cast<float>(clip.Duration()), metallicFactor, metallic, smoothness,
                                textureChangeTime, delay);
        controller->PlayMaterialChange(*tuple);
    }
}

std::shared_ptr<Engine::ClipBehaviour> MaterialEffectPlayableAsset::CreateBehaviour(
    const Engine::Director& director) const {
    auto behaviour = std::make_shared<MaterialEffectPlayableBehaviour>();
    behaviour->controller = ResolveController(director, _controller);
    behaviour->type = _type;
    behaviour->mode = _mode;
    behaviour->color = _color;
    behaviour->direction = _direction;
    behaviour->edgeWidth = _edgeWidth;
    // May resolve to nothing; OnPlay tests it for the types that ask for a camera.
    behaviour->camera = director.Resolve<Camera>(_camera);
    behaviour->albedoColor = _albedoColor;
    behaviour->solidColor = _solidColor;
    behaviour->solidColorFactor = _solidColorFactor;
    behaviour->metallicFactor = _metallicFactor;
    behaviour->metallic = _metallic;
    behaviour->smoothness = _smoothness;
    behaviour->delay = _delay;
    return behaviour;
}

void MaterialEffectPlayableBehaviour::OnGraphStart(Engine::PlayingClip& /*clip*/) {
    CacheFor(controller);
}

void MaterialEffectPlayableBehaviour::OnPlay(Engine::PlayingClip& clip) {
    if (!controller) {
        return;
    }
    // Packs the given values into a tuple that lives until this call returns, so an effect must
    // take what it needs from it while it is being played.
    const auto play = [&](const auto&... items) {
        const ScopedTuple tuple(items...);
        controller->PlayMaterialEffect(type, mode, *tuple);
    };
    const auto d = static_cast<float>(clip.Duration());
    using enum MATERIAL_EFFECT_TYPE;
    // Each case fixes the number and order of the values its type is played with. A number, colour
    // or vector that is not finite makes the controller throw.
    switch (type) {
        case FREEZE:
            play(d, direction);
            break;
        case PETRIFIED:
            play(d);
            break;
        case RIM_LIGHT:
        case RIM_LIGHT_SPARKLE:
            play(d, color);
            break;
        case OPTICAL_CAMOUFLAGE:
            // No duration is passed here: the colour is the first and only value.
            play(color);
            break;
        case DISSOLVE:
        case GHOST:
            play(d, edgeWidth, color);
            break;
        case SOLID_DISSOLVE:
            if (camera) {
                // The camera travels as a list of one, in fourth place.
                play(d, edgeWidth, color, std::vector<Handle<Camera>>{camera}, albedoColor, metallic, smoothness,
                     delay);
            }
            break;
        case DISSOLVE_ADVANCED:
            // Bound to a camera like the solid dissolve, which it does not use.
            if (camera) {
                play(d, edgeWidth, color, solidColor, solidColorFactor);
            }
            break;
        default:
            // The jade petrification, like any other type, plays nothing from a clip.
            break;
    }
}

}  // namespace Torvik::Graphics
