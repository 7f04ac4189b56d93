#include "network/session/receiver.h"

#include <fmt/format.h>

#include "base/type_registry.h"
#include "network/session/exceptions.h"

namespace Torvik::Network {

void QueueAccount::Charge(std::int64_t bytes, const Base::Object& receiver) {
    const std::int64_t frames = m_frames;
    const std::int64_t held = m_bytes;
    const auto passes = [&](std::string_view limit, std::int64_t value) {
        return SessionException(fmt::format(
            "{} cannot queue another message of {} bytes: the session's receivers already hold {} messages of {} bytes "
            "in all for their listeners, and its {} is {}",
            Base::Types().Of(receiver).SimpleName(), bytes, frames, held, limit, value));
    };
    if (const std::int64_t limit = maxFrames; frames + 1 > limit) {
        throw passes("MaxQueuedFrames", limit);
    }
    if (const std::int64_t limit = maxBytes; held + bytes > limit) {
        throw passes("MaxQueuedBytes", limit);
    }
    m_frames.fetch_add(1);
    m_bytes.fetch_add(bytes);
}

void QueueAccount::Refund(std::int64_t bytes) {
    m_frames.fetch_sub(1);
    m_bytes.fetch_sub(bytes);
}

}  // namespace Torvik::Network
