#pragma once

#include "engine/ui/widgets/toggle.h"

/// A row of indicator dots, one toggle for each page, copied from a hidden template. The current page's dot is on;
/// when the toggles share a group, that turns the others off.
class PageControl final : public Engine::Component {
public:
    Engine::Handle<Engine::Ui::Toggle> indicatorBase;
    std::vector<Engine::Handle<Engine::Ui::Toggle>> indicators;

    /// Adds copies of the template, switched off, or destroys the last dots, until there are `number`.
    void SetNumberOfPages(int number);
    /// Switches that dot on; nothing for an index that has none.
    void SetCurrentPage(int index);

private:
    /// Both hide the template, so that one set only after the component was added is hidden too.
    void OnCreate() override;
    void Start() override { OnCreate(); }
};
