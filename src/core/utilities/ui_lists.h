#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

/// Components through which a template hands lists of its UI objects to the scripts.
namespace Ilvo {

enum class UIExportType { UI = 0, SubPanel = 1, Item = 2, Tip = 3, ActGroupFirstBase = 4, ActBase = 5 };

class UIExporterComponent final : public Engine::Component {
public:
    using Objects = std::vector<Engine::Handle<Engine::EngineObject>>;

    /// Takes duplicates and nulls too.
    void AddExportComponent(Engine::Handle<Engine::EngineObject> obj) {
        (exportComponents ? *exportComponents : exportComponents.emplace()).push_back(obj);
    }
    void Test(Engine::Handle<Engine::EngineObject> obj) { AddExportComponent(obj); }
    /// Nothing until something has been added.
    [[nodiscard]] const std::optional<Objects>& GetUIList() const noexcept { return exportComponents; }

    UIExportType m_type = UIExportType::UI;
    std::vector<Engine::Handle<Engine::SceneObject>> m_exportUI;
    std::optional<Objects> exportComponents;
    std::string exportFilePath;
};

class UIItemList final : public Engine::Component {
public:
    [[nodiscard]] const std::vector<Engine::Handle<Engine::SceneObject>>& GetList() const noexcept { return item_list; }

    std::vector<Engine::Handle<Engine::SceneObject>> item_list;
};

}  // namespace Ilvo
