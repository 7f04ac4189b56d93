#include "core/singletons/singleton.h"

#include <vector>

#include "core/logging/c_logger.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"

namespace Framework::Utils::NonEngine::Detail {
namespace {

std::vector<std::shared_ptr<Base::Object>>& Disposed() {
    static std::vector<std::shared_ptr<Base::Object>> objects;
    return objects;
}

void FreeDisposed() {
    // Out of the list first: a destructor may dispose of another singleton.
    const auto leaving = std::exchange(Disposed(), {});
}

}  // namespace

void KeepUntilEndOfFrame(std::shared_ptr<Base::Object> object) {
    static bool subscribed = false;
    if (!std::exchange(subscribed, true)) {
        Engine::OnPhase(Engine::Phase::Present) += &FreeDisposed;
        Engine::Application::OnShutDown() += &FreeDisposed;
    }
    Disposed().push_back(std::move(object));
}

void LogDuplicateInstance(const Base::TypeInfo& type) {
    Log::CLogger::LogError("Duplicate Lazy Singleton Instance: " + std::string(type.SimpleName()));
}

}  // namespace Framework::Utils::NonEngine::Detail
