#include "network/messages/message_sessions.h"

#include "engine/loop/application.h"

namespace Torvik::Network {

TorvikWebSession& TorvikWebSession::Instance() {
    // Never destroyed, since the sessions of other statics may outlive the run's end. Dropping the instance at the end
    // of a run closes its connection.
    static auto& instance = *new std::shared_ptr<TorvikWebSession>;
    [[maybe_unused]] static const bool forgotten = (
        Engine::Application::OnShutDown() += [] { instance = nullptr; }, true);
    if (!instance) {
        instance = std::make_shared<TorvikWebSession>();
    }
    return *instance;
}

}  // namespace Torvik::Network
