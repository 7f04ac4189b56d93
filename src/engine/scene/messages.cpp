/*
 * Carries messages from any thread to the main one: `PostMessage` queues them under a lock, and
 * `DeliverMessages` takes the whole queue and sends each to the first active object of its name.
 */
#include "engine/scene/messages.h"

#include <mutex>
#include <vector>

#include "base/log.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string text;
};

struct Mailbox {
    std::mutex mutex;
    std::vector<Message> messages;
};

/// Never destroyed: threads that are not ours may post until the process ends.
Mailbox& TheMailbox() {
    static auto& mailbox = *new Mailbox;
    return mailbox;
}

}  // namespace

void PostMessage(std::string objectName, std::string method, std::string text) {
    const std::lock_guard lock(TheMailbox().mutex);
    TheMailbox().messages.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void DeliverMessages() {
    std::vector<Message> messages;
    {
        const std::lock_guard lock(TheMailbox().mutex);
        // The lock is held only for the swap, so a receiver may itself post; its message waits for
        // the next delivery.
        messages.swap(TheMailbox().messages);
    }
    for (Message& message : messages) {
        const Handle<SceneObject> object = SceneObject::Find(message.objectName);
        const Base::Value text = std::move(message.text);
        // `Send` returns false if none of the object's components has the method.
        if (!object || !object->Send(message.method, {&text, 1})) {
            Base::LogError("no object named '{}' receives the message '{}'", message.objectName, message.method);
        }
    }
}

}  // namespace Engine
