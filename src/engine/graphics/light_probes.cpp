/*
 * Keeps one choice of probe set for the whole program, together with the scene it was made for.
 * `InUse` notices a change of active scene when it is asked and then chooses again. World
 * positions are worked out by `Place` and stored, and `Describe` picks the nearest of them for the
 * shaders.
 */
#include "engine/graphics/light_probes.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct Choice {
    /// The scene that was active when it was made.
    Handle<Scene> scene;
    Handle<LightProbes> probes;
};

Choice& TheChoice() {
    static Choice choice;
    return choice;
}

Handle<LightProbes> ProbesOf(const Scene& scene) {
    // Roots are tried in order, and the first set found wins.
    for (const Handle<SceneObject> root : scene.Roots()) {
        if (const auto probes = root->GetComponent<LightProbes>(SceneObject::Search::AllChildren)) {
            return probes;
        }
    }
    return nullptr;
}

}  // namespace

Handle<LightProbes> LightProbes::InUse() {
    if (const Handle<Scene> active = Scene::Active(); TheChoice().scene != active) {
        const Handle<LightProbes> own = ProbesOf(*active);
        // Even when the old set is kept, `Use` records the new scene, so the search is not
        // repeated at the next call. It also places the probes again.
        Use(own ? own : TheChoice().probes);
    }
    return TheChoice().probes;
}

void LightProbes::Use(Handle<LightProbes> probes) {
    TheChoice() = {Scene::Active(), probes};
    Refresh();
}

void LightProbes::Refresh() {
    if (const Handle<LightProbes> probes = TheChoice().probes) {
        probes->Place();
    }
}

void LightProbes::SetProbes(std::vector<LightProbe> probes) {
    m_probes = std::move(probes);
    Place();
}

void LightProbes::Describe(Vector3 eye, PropertySet& values) const {
    static const PropertyId kCount("uProbeCount");
    static const PropertyId kPlaces("uProbePlaces");
    static const PropertyId kColors("uProbeColors");

    // The copy fills only as many entries as this holds: of 20 probes the nearest 8, of 3 all 3,
    // nearest first.
    std::vector<LightProbe> nearest(std::min<std::size_t>(m_placed.size(), kMaxProbes));
    std::ranges::partial_sort_copy(m_placed, nearest, [&](const LightProbe& first, const LightProbe& second) {
        // Sorting needs a consistent order, which a plain `<` does not give once a distance is not
        // a number.
        return std::is_lt(std::weak_order(SquaredLength(first.position - eye), SquaredLength(second.position - eye)));
    });
    // Both arrays have the full length whatever the count. With 3 probes, entries 3 to 7 stay
    // zero, and a w of 1 marks the places in use.
    std::vector<Vector4> places(kMaxProbes, Vector4(0.0f));
    std::vector<Vector4> colors = places;
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        places[i] = {nearest[i].position, 1.0f};
        colors[i] = ToVector(nearest[i].color);
    }
    values.SetFloat(kCount, static_cast<float>(nearest.size()));
    values.SetVectors(kPlaces, places);
    values.SetVectors(kColors, colors);
}

void LightProbes::OnCreate() {
    // `InUse` searches only when the active scene changes, so a set created later in that scene
    // has to put itself to use.
    if (Owner()->GetScene() == Scene::Active()) {
        Use(this);
    }
}

void LightProbes::Place() {
    // Starting again from the local positions keeps repeated calls from applying the transform
    // twice.
    m_placed = m_probes;
    for (LightProbe& probe : m_placed) {
        probe.position = GetTransform()->PointToWorld(probe.position);
    }
}

}  // namespace Engine
