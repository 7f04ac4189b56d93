/*
 * Keeps count of the messages waiting for a session's listeners: the network thread charges each
 * one against two limits, and the main thread refunds those delivered. The difference of the
 * running totals is what is still held.
 */
#include "network/session/receiver.h"

#include <fmt/format.h>

#include "base/type_registry.h"
#include "network/session/exceptions.h"

namespace Torvik::Network {

void QueueAccount::Charge(std::int64_t bytes, const Base::Object& receiver) {
    // Only this thread writes the charged totals, and the refunded ones never pass them.
    const std::int64_t chargedFrames = m_charged.frames.load(std::memory_order_relaxed);
    const std::int64_t chargedBytes = m_charged.bytes.load(std::memory_order_relaxed);
    const std::int64_t frames = chargedFrames - m_refunded.frames.load(std::memory_order_acquire);
    const std::int64_t held = chargedBytes - m_refunded.bytes.load(std::memory_order_acquire);
    const auto passes = [&](std::string_view limit, std::int64_t value) {
        return SessionException(fmt::format(
            "{} cannot queue another message of {} bytes: the session's receivers already hold {} messages of {} bytes "
            "in all for their listeners, and its {} is {}",
            Base::Types().Of(receiver).SimpleName(), bytes, frames, held, limit, value));
    };
    // Reaching a limit is allowed, passing it is not: with 100,000 frames at most, the 100,000th
    // is taken and the next throws.
    if (const std::int64_t limit = maxFrames.load(std::memory_order_relaxed); frames + 1 > limit) {
        throw passes("MaxQueuedFrames", limit);
    }
    if (const std::int64_t limit = maxBytes.load(std::memory_order_relaxed); held + bytes > limit) {
        throw passes("MaxQueuedBytes", limit);
    }
    // Stored only after both checks, so a refused message leaves the totals as they were.
    m_charged.frames.store(chargedFrames + 1, std::memory_order_relaxed);
    m_charged.bytes.store(chargedBytes + bytes, std::memory_order_relaxed);
}

// The two totals change separately; a charge that sees one late merely overestimates what is held.
void QueueAccount::Refund(std::int64_t frames, std::int64_t bytes) {
    m_refunded.frames.fetch_add(frames, std::memory_order_release);
    m_refunded.bytes.fetch_add(bytes, std::memory_order_release);
}

}  // namespace Torvik::Network
