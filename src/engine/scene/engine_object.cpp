/*
 * Ends objects in two stages. `DestroyNow` runs the teardown and makes handles absent at once, but
 * only queues the memory, which `CollectDestroyed` frees. `Destroy` merely notes a due time for
 * `CollectDestroyed` to act on.
 */
#include "engine/scene/engine_object.h"

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "engine/loop/time.h"

namespace Engine {
namespace {

struct Sentence {
    Handle<EngineObject> object;
    double due;
};

struct Graveyard {
    std::vector<Sentence> sentenced;
    std::vector<EngineObject*> dead;
};

/// Never destroyed, so that objects left at exit are not freed after the statics that they use.
Graveyard& TheGraveyard() {
    static auto& graveyard = *new Graveyard;
    return graveyard;
}

int NextInstanceId() {
    static int last = 0;
    return ++last;
}

}  // namespace

EngineObject::EngineObject(std::string name) : m_name(std::move(name)), m_instanceId(NextInstanceId()) {}

void Destroy(Handle<EngineObject> object, float delay) {
    if (object) {
        // A negative delay counts as 0.
        TheGraveyard().sentenced.push_back({object, Time::Scaled() + (delay > 0.0f ? delay : 0.0f)});
    }
}

void DestroyNow(Handle<EngineObject> handle) {
    EngineObject* object = handle.Get();
    // The flag makes a repeated call harmless, also one from within the object's own teardown.
    if (!object || std::exchange(object->m_dying, true)) {
        return;
    }
    Base::Guarded([&] { object->TearDown(); });
    // Comes after `TearDown`, whose callbacks still need working handles.
    object->Retire();
    TheGraveyard().dead.push_back(object);
}

void CollectDestroyed() {
    // Both lists may grow while they are walked.
    Graveyard& graveyard = TheGraveyard();
    std::vector<Sentence>& sentenced = graveyard.sentenced;
    std::vector<EngineObject*>& dead = graveyard.dead;
    for (std::size_t i = 0; i < sentenced.size(); ++i) {
        if (sentenced[i].due <= Time::Scaled()) {
            DestroyNow(sentenced[i].object);
        }
    }
    // Drops what was just destroyed, and also objects that were destroyed some other way before
    // they were due.
    std::erase_if(sentenced, [](const Sentence& sentence) { return !sentence.object; });

    for (std::size_t i = 0; i < dead.size(); ++i) {
        delete dead[i];
    }
    dead.clear();
}

}  // namespace Engine
