#pragma once

#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "engine/assets/asset_file.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Builds the dormant objects of one template or scene file. Every failure is an exception that names the object; the
/// caller destroys the roots then.
class ObjectReader {
public:
    explicit ObjectReader(const AssetFile& file) : m_file(file) {}

    /// Gives `object` its placement, its children and its components, which are still blank.
    void Build(SceneObject& object, const Base::Value& description);
    /// Once every object is there to be referred to, sets the components' fields.
    void FillComponents();
    /// Sets the fields of something that is outside the objects but may refer to them.
    void Fill(EngineObject& target, const Base::Value& fields) const;

private:
    /// `reference` is "path", "path:Class" or "path:Class:n", as it follows a "#".
    [[nodiscard]] Handle<EngineObject> FindInner(std::string_view reference, const Base::TypeInfo& type,
                                                 Handle<Transform> from) const;
    /// The object whose path ends so and that is nearest to `from`.
    [[nodiscard]] Handle<SceneObject> FindObject(const std::string& path, Handle<Transform> from) const;

    const AssetFile& m_file;
    Base::StringMap<std::vector<Handle<Transform>>> m_byName;
    std::vector<std::pair<Handle<Component>, Base::Value>> m_blank;
};

}  // namespace Engine
