#include "ui/scroll/init_scroll_loop.h"

#include "base/log.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/text.h"

using namespace Engine;

void InitScrollLoop::Start() {
    if (!cellTemplate || !cellTemplate->GetComponent<RectTransform>()) {
        Base::LogError("InitScrollLoop on \"{}\" needs a cellTemplate with an Engine.RectTransform", Name());
        return;
    }
    m_loop = Owner()->GetComponent<UI::RecycledList>();
    if (!m_loop) {
        Base::LogError("InitScrollLoop on \"{}\" needs a UI.RecycledList on its object", Name());
        return;
    }
    m_loop->Init(content, {this, &InitScrollLoop::CreateCell}, {this, &InitScrollLoop::RefreshCell},
                 {this, &InitScrollLoop::ReturnCell});
    m_loop->RefillCells(fill_count, true, 0);
}

void InitScrollLoop::Update() {
    if (!m_loop) {
        return;
    }
    // Each flag is cleared before its request runs, so that a request that fails is not made again every frame.
    if (std::exchange(refill, false)) {
        Base::Guarded([&] { m_loop->RefillCellsAnimated(fill_count, true, start_index); });
    }
    if (std::exchange(remove, false)) {
        Base::Guarded([&] { m_loop->RemoveElement(remove_index); });
    }
    if (std::exchange(scroll, false)) {
        Base::Guarded([&] { m_loop->ScrollToElement(scroll_to, scroll_time); });
    }
}

Handle<RectTransform> InitScrollLoop::CreateCell() {
    if (!cellTemplate) {
        return nullptr;
    }
    // Made in the content, a cell keeps the template's place in its parent; one made at the scene's root would keep the
    // template's place on the screen, and stand that far across from the list.
    const Handle<SceneObject> cell = Clone(*cellTemplate, content ? content->GetTransform() : nullptr);
    return cell->GetComponent<RectTransform>();
}

void InitScrollLoop::RefreshCell(Handle<RectTransform> cell, int index) {
    const Handle<Transform> transform = cell->GetTransform();
    const Handle<Ui::Text> label =
        transform->ChildCount() > 0 ? transform->Child(0)->Owner()->GetComponent<Ui::Text>() : nullptr;
    if (!label) {
        if (!std::exchange(m_saidNoLabel, true)) {
            Base::LogError("the cells of InitScrollLoop on \"{}\" have no Engine.Ui.Text on their first child", Name());
        }
        return;
    }
    label->SetText(std::to_string(index));
}
