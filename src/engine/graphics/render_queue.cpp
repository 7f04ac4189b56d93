/*
 * Gathers a camera's draws, giving each a sort key as it is added, then draws the opaque and the
 * transparent ones in separate passes. Sort must follow the last Add, since drawing takes the list
 * as it stands.
 */
#include "engine/graphics/render_queue.h"

#include <algorithm>

#include "base/log.h"

namespace Engine {

void RenderQueue::Add(const DrawOrder& order, const DrawCall& call, const Overrides& overrides) {
    m_items.push_back({KeyOf(order), call, overrides});
}

void RenderQueue::Add(const DrawOrder& order, const CommandList& commands) {
    m_items.push_back({.key = KeyOf(order), .commands = &commands});
}

RenderQueue::Key RenderQueue::KeyOf(const DrawOrder& order) const {
    const bool transparent = order.queue > kLastOpaqueQueue;
    const float ahead = -MapPoint(m_view, order.position).z;
    // A NaN would break the ordering that the sort relies on.
    const float distance = std::isnan(ahead) ? 0.0f : ahead;
    // Transparent items 5 and 9 ahead get -5 and -9, so the farther one goes first.
    return {transparent, order.sortingOrder, order.queue, transparent ? -distance : distance};
}

void RenderQueue::Sort() {
    std::ranges::stable_sort(m_items, std::less{}, &Item::key);
}

void RenderQueue::Draw(Painter& painter, bool transparent) const {
    for (const Item& item : m_items) {
        if (item.key.transparent != transparent) {
            continue;
        }
        if (item.commands) {
            item.commands->Play(painter);
        } else {
            Base::Guarded([&] { painter.Draw(item.call, item.overrides); });
        }
    }
}

}  // namespace Engine
