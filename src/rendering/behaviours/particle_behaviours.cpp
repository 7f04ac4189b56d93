/*
 * Implements the particle components: a delayed start, fading with the UI groups, keeping a
 * renderer's own material, and copying properties from a block to a material. The delay and the
 * fade do their work in `Update`, while the other two act only when called.
 */
#include "rendering/behaviours/particle_behaviours.h"

#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace {

using Engine::Handle;
using Engine::ParticleRenderer;

// Multiplies the alphas from the object itself up to the root: groups of 0.5 and 0.8 give 0.4, and
// no group gives 1.
float GroupAlphaAt(Handle<Engine::Transform> transform) {
    float alpha = 1.0f;
    for (; transform; transform = transform->Parent()) {
        for (Engine::Component* component : transform->Owner()->Components()) {
            if (const auto* group = Base::Cast<Engine::Ui::Group>(component)) {
                alpha *= group->Alpha();
            }
        }
    }
    return alpha;
}

}  // namespace

void ParticelDelay::OnEnable() {
    Silence();
    _timer = 0.0f;
    _playing = false;
}

void ParticelDelay::Update() {
    if (_playing) {
        return;
    }
    // Tested before the frame's time is added, so the first update sees 0. With a delay of 0.1 and
    // frames of 0.04 the updates see 0, 0.04, 0.08 and 0.12, and the fourth one plays.
    _playing = _timer >= _delay;
    if (_playing && particle) {
        particle->Play();
    } else if (_timer == 0.0f) {
        // An emitter that was enabled after this component has started by itself.
        Silence();
    }
    _timer += Engine::Time::Delta();
}

void ParticelDelay::Silence() {
    if (particle) {
        particle->Stop();
        particle->Clear();
    }
}

void AlphaEffectHandler::OnCreate() {
    if (FollowAlpha) {
        m_particleRenderList = Owner()->GetComponents<ParticleRenderer>(Engine::SceneObject::Search::AllChildren);
        std::erase_if(m_particleRenderList,
                      [](Handle<ParticleRenderer> renderer) { return !renderer->SharedMaterial(); });
    }
}

void AlphaEffectHandler::Update() {
    static const Engine::PropertyId kEndAlpha("_EndAlpha");
    if (!FollowAlpha) {
        return;
    }
    const float alpha = GroupAlphaAt(GetTransform());
    for (const Handle<ParticleRenderer> renderer : m_particleRenderList) {
        // Checked again each frame, as a renderer or its material may have gone since `OnCreate`.
        if (renderer && renderer->SharedMaterial()) {
            renderer->OwnMaterial()->SetFloat(kEndAlpha, alpha);
        }
    }
}

void ParticleCacheMaterial::CacheMaterial() {
    // Only the first successful call stores a material; later calls keep it.
    if (const Handle<ParticleRenderer> renderer = Owner()->GetComponent<ParticleRenderer>(); renderer && !m_clone_mat) {
        m_clone_mat = renderer->OwnMaterial();
    }
}

void ParticleEffectMatModify::Modify::CopyBlockToMat(const Engine::PropertySet* block,
                                                     Handle<Engine::Material> material) const {
    if (!block || !material || Name.empty() || !material->HasProperty(Name)) {
        return;
    }
    if (PropertyType == ENUM_MAT_PROPERTY_TYPE::Float) {
        material->SetFloat(Name, block->GetFloat(Name));
    } else {
        // Colours take this path too, as four-component vectors.
        material->SetVector(Name, block->GetVector(Name));
    }
}
