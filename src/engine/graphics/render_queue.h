#pragma once

#include <compare>
#include <vector>

#include "engine/graphics/command_list.h"

namespace Engine {

/// Where something stands among all that a camera draws. Opaque queues go before transparent ones; then the sorting
/// order decides, then the queue, then the distance, and last the order of adding.
struct DrawOrder {
    int queue = kTransparentQueue;
    int sortingOrder = 0;
    /// In the world.
    Vector3 position{};
};

/// What one render of one camera draws. Whatever is added by address must last until that render ends.
class RenderQueue {
public:
    explicit RenderQueue(const Matrix4& view) : m_view(view) {}

    void Add(const DrawOrder& order, const DrawCall& call, const Overrides& overrides = {});
    /// The list is played as a whole, with the camera's view: its draws are placed in the world.
    void Add(const DrawOrder& order, const CommandList& commands);

    void Sort();
    /// One draw's failure is logged and does not stop the others.
    void DrawOpaque(Painter& painter) const { Draw(painter, false); }
    void DrawTransparent(Painter& painter) const { Draw(painter, true); }

private:
    struct Key {
        bool transparent;
        int sortingOrder;
        int queue;
        /// Negated where the farthest goes first.
        float distance;

        auto operator<=>(const Key&) const = default;
    };

    struct Item {
        Key key;
        DrawCall call;
        Overrides overrides{};
        const CommandList* commands = nullptr;
    };

    [[nodiscard]] Key KeyOf(const DrawOrder& order) const;
    void Draw(Painter& painter, bool transparent) const;

    Matrix4 m_view;
    std::vector<Item> m_items;
};

}  // namespace Engine
