/*
 * Describes the utility classes to the type registry, so that they can be found and used by name.
 * `RegisterUtilityTypes` is the way in and calls one function for each group of types. An
 * overloaded function is registered once for each signature, with `Select` naming the one that is
 * meant. The braces after a function hold the defaults of its last parameters, because a C++
 * function pointer does not carry default arguments. The names in quotes are what lookups go by,
 * so they have to stay as they are even where the spelling is odd.
 */
#include "base/type_registry.h"
#include "core/core_types.h"
#include "core/tools/asset_list_recorder.h"
#include "core/tools/serializable_anim_curve.h"
#include "core/utilities/gui_rect_helper.h"
#include "core/utilities/reflection.h"
#include "core/utilities/scene_extensions.h"
#include "core/utilities/ui_lists.h"
#include "core/xml/cs_color.h"

namespace Framework::Detail {
namespace {

using Base::Select;
using Base::TypeInfo;
using Base::TypeRegistry;
using Base::Value;
using Text = std::string_view;

// These classes have nothing but static functions, so no constructor is registered for them.
void RegisterExtensions(TypeRegistry& types) {
    using Ilvo::CommonUtils;
    // The defaults repeat those in the header by hand: all events, no separate storage field and,
    // in the overload for a type, no owner. A change to one place has to be made in the other.
    types.Class<CommonUtils>("Ilvo.CommonUtils")
        .Doc("Clears the events of an object or a class; the shader repair for editor bundles does nothing here.")
        .Static("ClearEvents", Select<void(const TypeInfo&, Text, Text, const Value&)>(&CommonUtils::ClearEvents),
                {CommonUtils::kAllEvents, "", nullptr})
        .Static("ClearEvents", Select<void(const Value&, Text, Text)>(&CommonUtils::ClearEvents),
                {CommonUtils::kAllEvents, ""})
        .Static("MakeEditorABShaderValid",
                Select<void(Engine::Handle<Engine::SceneObject>)>(&CommonUtils::MakeEditorABShaderValid))
        .Static("MakeEditorABShaderValid",
                Select<void(Engine::Handle<Engine::Scene>)>(&CommonUtils::MakeEditorABShaderValid));

    // With two texts the module comes first and the name second, while a single text is the name.
    types.Class<TypeCollection>("TypeCollection")
        .Doc("Finds registered types by their full names.")
        .Static("GetType", Select<const TypeInfo*(Text)>(&TypeCollection::GetType))
        .Static("GetType", Select<const TypeInfo*(Text, Text)>(&TypeCollection::GetType));

    // `FindInspectorFields` is not registered with it, though it decides which fields `IsSameAs`
    // looks at.
    types.Class<ObjectExtensiton>("ObjectExtensiton")
        .Doc("Compares two values deeply: collections item by item, objects by the fields that the inspector shows.")
        .Static("IsSameAs", &ObjectExtensiton::IsSameAs);
    // Of the two `SetLayer` overloads this registers the one that takes any value. It passes over
    // what is not a scene object and hands the rest to the other overload.
    types.Class<GameObjectExtensiton>("GameObjectExtensiton")
        .Doc("Helpers for scene objects: set the layer of a hierarchy, or get an object's path.")
        .Static("SetLayer", Select<void(const Value&, int)>(&GameObjectExtensiton::SetLayer))
        .Static("GetUIPathInHierarchy", &GameObjectExtensiton::GetUIPathInHierarchy);
    // `FindChildExt` may return the root itself, and gives a null handle when no name matches.
    types.Class<TransformExtensiton>("TransformExtensiton")
        .Doc("Finds a descendant by its name, and gives the path of names from it up to the top.")
        .Static("FindChildExt", &TransformExtensiton::FindChildExt)
        .Static("GetChildPath", &TransformExtensiton::GetChildPath);
}

void RegisterUiLists(TypeRegistry& types) {
    using Ilvo::UIExportType;
    // The pairs are written out by hand, so a new enumerator has no registered name until it is
    // added here too.
    types
        .Enum<UIExportType>("Ilvo.UIExportType", {{"UI", UIExportType::UI},
                                                  {"SubPanel", UIExportType::SubPanel},
                                                  {"Item", UIExportType::Item},
                                                  {"Tip", UIExportType::Tip},
                                                  {"ActGroupFirstBase", UIExportType::ActGroupFirstBase},
                                                  {"ActBase", UIExportType::ActBase}})
        .Doc("What a UI exporter exports: a panel, a sub-panel or an item.");

    using Exporter = Ilvo::UIExporterComponent;
    // `exportFilePath` is registered as a field and, with a capital, as a property. Both lead to
    // the same member, so a change through one is seen through the other. In the same way
    // `GetUIList` gives what the field `exportComponents` holds, which is nothing until the first
    // `AddExportComponent`.
    types.Class<Exporter, Engine::Component>("Ilvo.UIExporterComponent")
        .Doc("Lists the objects and components of a UI panel for its script.")
        .Field("m_type", &Exporter::m_type)
        .Field("m_exportUI", &Exporter::m_exportUI)
        .Field("exportComponents", &Exporter::exportComponents)
        .Field("exportFilePath", &Exporter::exportFilePath)
        .Property("ExportFilePath", &Exporter::exportFilePath)
        .Method("AddExportComponent", &Exporter::AddExportComponent)
        .Method("Test", &Exporter::Test)
        .Method("GetUIList", &Exporter::GetUIList);

    // `GetList` and the field `item_list` give the same list.
    types.Class<Ilvo::UIItemList, Engine::Component>("Ilvo.UIItemList")
        .Doc("A list of the item objects of a UI list.")
        .Field("item_list", &Ilvo::UIItemList::item_list)
        .Method("GetList", &Ilvo::UIItemList::GetList);
}

void RegisterGuiRects(TypeRegistry& types) {
    using Helper = GUIRectHelper;
    using Size = std::optional<float>;
    // The constructor makes a layout with a state of its own, apart from those that `Instance`
    // shares. Reading `LastRect` throws until the pass has a rectangle, and writing it moves the
    // place where the next one goes. `GetDefaultFontLineHeight` is a function in C++ but is
    // registered as a read-only property, despite its name.
    types.Class<Helper>("GUIRectHelper")
        .Doc("Lays out rows of immediate-mode GUI rectangles.")
        .Constructor<>()
        .Field("orgin", &Helper::orgin)
        .Field("DefaultWidth", &Helper::DefaultWidth)
        .Field("DefaultHeight", &Helper::DefaultHeight)
        .Field("IntervalHorizontal", &Helper::IntervalHorizontal)
        .Field("IntervalVertical", &Helper::IntervalVertical)
        .Property("IsHorizontal", &Helper::IsHorizontal)
        .Property("LastRect", &Helper::LastRect, &Helper::SetLastRect)
        .Property("DefaultFont", &Helper::DefaultFont, &Helper::SetDefaultFont)
        .ReadOnly("CurrentAreaRect", &Helper::CurrentAreaRect)
        .ReadOnly("GetDefaultFontLineHeight", &Helper::GetDefaultFontLineHeight)
        .Method("Initialize", Select<void(std::optional<Engine::Vector2>, Size, Size)>(&Helper::Initialize))
        .Method("Initialize", Select<void(Engine::Rect)>(&Helper::Initialize))
        .Method("GetRect", &Helper::GetRect)
        .Method("GetGUIStringWidth", &Helper::GetGUIStringWidth, {nullptr});
}

void RegisterColor(TypeRegistry& types) {
    // The names `Serialize` and `Deserialize` matter beyond this list: `CXmlHelper` looks for
    // methods called so, and writes a marked member through `Serialize` when its type has both.
    // Without them a colour would be written by the general conversion of a value to text.
    types.Small<CSColor>("CSColor")
        .Doc("A colour of four floats, as the game's data tables carry it.")
        .Constructor<float, float, float, float>()
        .Field("r", &CSColor::r)
        .Field("g", &CSColor::g)
        .Field("b", &CSColor::b)
        .Field("a", &CSColor::a)
        .Constant("black", CSColor::black)
        .Constant("white", CSColor::white)
        .Static("GetBy32", &CSColor::GetBy32)
        .Static("Parse", &CSColor::Parse)
        .Method("Deserialize", &CSColor::Deserialize, {""})
        .Method("Serialize", &CSColor::Serialize, {""})
        .Method("ToString", &CSColor::ToString)
        .Method("GetHashCode", &CSColor::GetHashCode)
        .Method("Equals",
                [](const CSColor& self, const Value& other) {
                    // The type is checked first, so that `FromValue` is asked only for what the
                    // value holds. Anything but a colour is unequal and raises no error.
                    return other.GetType() == &Base::TypeOf<CSColor>() && self == Base::FromValue<CSColor>(other);
                })
        .Operator("==", [](CSColor one, CSColor other) { return one == other; });
}

void RegisterTools(TypeRegistry& types) {
    using Tools::AssetType;
    // As with the other enumeration, a new kind of asset has to be added to this list by hand.
    types
        .Enum<AssetType>(
            "Tools.AssetType",
            {{"PREFAB", AssetType::PREFAB}, {"SOUND", AssetType::SOUND}, {"ANIMATION", AssetType::ANIMATION}})
        .Doc("The kinds of asset that the asset list recorder records.");

    using Recorder = Tools::AssetListRecorder;
    types.Class<Recorder>("Tools.AssetListRecorder")
        .Doc("Records the templates, sounds and animations that were used.")
        .Constructor<>()
        .Method("RecordPrefab", &Recorder::RecordPrefab)
        .Method("RecordSound", &Recorder::RecordSound)
        .Method("RecordAnimation", &Recorder::RecordAnimation)
        .Method("GetRecords", &Recorder::GetRecords)
        .Method("Save", &Recorder::Save);

    using Curve = Tools::SerializableAnimCurve;
    // The base `IXmlElement` has to be named here, because `CXmlHelper` asks the registry for it:
    // a marked member whose type has this base is not treated as an attribute. `Clone` returns a
    // new object made by the copy constructor.
    types.Class<Curve, IXmlElement>("Tools.SerializableAnimCurve")
        .Doc("A curve that templates can store.")
        .Constructor<>()
        .Field("curve", &Curve::curve)
        .Method("Clone", &Curve::Clone);
}

}  // namespace

// The functions above are local to this file, so a new group takes effect only once it is called
// from here.
void RegisterUtilityTypes(TypeRegistry& types) {
    RegisterExtensions(types);
    RegisterUiLists(types);
    RegisterGuiRects(types);
    RegisterColor(types);
    RegisterTools(types);
}

}  // namespace Framework::Detail
