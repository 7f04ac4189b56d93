#pragma once

#include <string_view>
#include <vector>

#include "base/type_info.h"
#include "engine/scene/scene_object.h"

// Tools that work on any type, through the type registry. Main thread only.

namespace Ilvo {

class CommonUtils {
public:
    static constexpr std::string_view kAllEvents = "_EventAll";

    /// Drops every receiver of the registered event of that name, or of all. Does nothing for nil.
    static void ClearEvents(const Base::Value& ctrl, std::string_view eventName = kAllEvents,
                            std::string_view fieldName = {});
    /// Without an `owner` only static events are cleared. Where the class that declares an event has a member named
    /// `fieldName`, in any case, that member is taken for the event's storage and emptied instead. One that cannot be
    /// is passed over.
    static void ClearEvents(const Base::TypeInfo& type, std::string_view eventName = kAllEvents,
                            std::string_view fieldName = {}, const Base::Value& owner = {});

    // Only an editor has shaders to repair.
    static void MakeEditorABShaderValid(Engine::Handle<Engine::SceneObject>) {}
    static void MakeEditorABShaderValid(Engine::Handle<Engine::Scene>) {}
};

}  // namespace Ilvo

/// Registered types by their full names; null when there is none.
class TypeCollection {
public:
    [[nodiscard]] static const Base::TypeInfo* GetType(std::string_view name);
    /// Looks in that code module only, unless either function has found the name before.
    [[nodiscard]] static const Base::TypeInfo* GetType(std::string_view assembly, std::string_view name);
};

class ObjectExtensiton {
public:
    // A stored field with either mark is not the inspector's.
    static constexpr std::string_view kNotSerialized = "NotSerialized";
    static constexpr std::string_view kHidden = "Hidden";

    /// The stored fields, in order of declaration.
    [[nodiscard]] static std::vector<const Base::FieldInfo*> FindInspectorFields(const Base::TypeInfo& type);

    /// Compares deeply: collections item by item, objects by those fields. An empty text or collection is the same as
    /// nil, but nil is the same only as nil. Throws for two objects that lead back to themselves.
    [[nodiscard]] static bool IsSameAs(const Base::Value& one, const Base::Value& another);
};
