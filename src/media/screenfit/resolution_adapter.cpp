/*
 * Copies position, size and scale between a rectangle and one of two stored layouts: Show writes
 * them to the rectangle, Apply reads them back.
 */
#include "media/screenfit/resolution_adapter.h"

#include "engine/scene/scene_object.h"

namespace UI {

void ResolutionAdapter::OnCreate() {
    // Show and Apply use trans without a check, so it has to be set here, before Start calls Show.
    trans = Owner()->GetOrAddComponent<Engine::RectTransform>();
}

void ResolutionAdapter::Show(int applyType) {
    const bool regular = applyType == 0;
    trans->SetAnchoredPosition(regular ? m_src_Pos : m_Pad_Pos);
    trans->SetSizeAlong(0, regular ? m_src_Width : m_Pad_Width);
    trans->SetSizeAlong(1, regular ? m_src_Height : m_Pad_Height);
    trans->GetTransform()->SetLocalScale(regular ? m_src_Scale : m_Pad_Scale);
}

void ResolutionAdapter::Apply(int applyType) {
    const bool regular = applyType == 0;
    (regular ? m_src_Pos : m_Pad_Pos) = trans->AnchoredPosition();
    (regular ? m_src_Width : m_Pad_Width) = trans->Size().x;
    (regular ? m_src_Height : m_Pad_Height) = trans->Size().y;
    (regular ? m_src_Scale : m_Pad_Scale) = trans->GetTransform()->LocalScale();
}

}  // namespace UI
