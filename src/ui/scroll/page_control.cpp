/*
 * Grows and shrinks a list of toggles at its end only, so that a dot's place in the list stays its
 * page index.
 */
#include "ui/scroll/page_control.h"

#include "base/log.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene_object.h"

using namespace Engine;

void PageControl::OnCreate() {
    if (indicatorBase) {
        indicatorBase->Owner()->SetActive(false);
    }
}

void PageControl::SetNumberOfPages(int number) {
    // Dots destroyed elsewhere are no longer counted.
    std::erase_if(indicators, [](Handle<Ui::Toggle> indicator) { return !indicator; });
    // The template is needed only to add dots; removing them works without it.
    if (static_cast<int>(indicators.size()) < number && !indicatorBase) {
        Base::LogError("the page control on \"{}\" has no template for its dots", Name());
        return;
    }
    while (static_cast<int>(indicators.size()) < number) {
        const Handle<Transform> parent = indicatorBase->GetTransform()->Parent();
        const Handle<SceneObject> copy = Clone(*indicatorBase->Owner(), parent);
        copy->SetActive(true);
        copy->GetTransform()->SetLocalScale(indicatorBase->GetTransform()->LocalScale());
        copy->GetTransform()->SetLocalPosition(Vector3(0.0f));
        const auto indicator = copy->GetComponent<Ui::Toggle>();
        indicator->SetIsOn(false);
        indicators.push_back(indicator);
    }
    // A negative number counts as 0 and removes every dot. Going from 5 dots to 3 destroys index
    // 4, then index 3.
    while (static_cast<int>(indicators.size()) > std::max(number, 0)) {
        Destroy(indicators.back()->Owner());
        indicators.pop_back();
    }
}

// The other dots are not touched here, so without a shared toggle group they stay as they were.
void PageControl::SetCurrentPage(int index) {
    if (index >= 0 && index < static_cast<int>(indicators.size()) && indicators[index]) {
        indicators[index]->SetIsOn(true);
    }
}
