#pragma once

#include "ui/scroll/recycled_list.h"

/// Sets up the `UI::RecycledList` on its object with cells cloned from a template, each labelled with its index, and
/// serves one-shot requests to refill, remove and scroll. A request is served in the frame after it is made, and its
/// flag is cleared then. Main thread.
///
/// At its start it gives the list `content` and asks for `fill_count` elements from the first. A cell's label is the
/// `Engine.Ui.Text` on the first child of the template's root.
class InitScrollLoop final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> cellTemplate;
    Engine::Handle<Engine::RectTransform> content;
    /// Where an animated refill starts.
    int start_index = 0;
    int fill_count = 0;
    /// Asks for an animated refill of `fill_count` elements from `start_index`.
    bool refill = false;
    int remove_index = 0;
    /// Asks for the element `remove_index` to be removed.
    bool remove = false;
    int scroll_to = 0;
    float scroll_time = 0.0f;
    /// Asks for a glide to `scroll_to` in `scroll_time` seconds.
    bool scroll = false;
    /// Found at the start.
    Engine::Handle<UI::RecycledList> m_loop;

private:
    void Start() override;
    void Update() override;

    [[nodiscard]] Engine::Handle<Engine::RectTransform> CreateCell();
    void RefreshCell(Engine::Handle<Engine::RectTransform> cell, int index);
    void ReturnCell(Engine::Handle<Engine::RectTransform> /*cell*/) {}

    bool m_saidNoLabel = false;
};
