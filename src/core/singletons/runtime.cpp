#include "core/singletons/runtime.h"

namespace Ilvo {
namespace {

Engine::Handle<Runtime>& Current() {
    static Engine::Handle<Runtime> instance;
    return instance;
}

}  // namespace

Runtime& Runtime::Instance() {
    if (!isValid()) {
        const auto host = Engine::Create<Engine::SceneObject>("__ilvo__runtime__", Engine::Scene::Persistent());
        Current() = host->AddComponent<Runtime>();
    }
    return *Current();
}

bool Runtime::isValid() {
    return static_cast<bool>(Current());
}

}  // namespace Ilvo
