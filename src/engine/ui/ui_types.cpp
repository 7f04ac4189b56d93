#include "engine/ui/ui_types.h"

#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

void RegisterRectTransform(Base::TypeRegistry& types) {
    types.Class<RectTransform, Component>("Engine.RectTransform")
        .Field("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Field("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Field("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
        .Property("size", &RectTransform::Size, &RectTransform::SetSize)
        .Property("pin", &RectTransform::Pivot, &RectTransform::Pin)
        .Property("stretch", &RectTransform::OffsetMin, &RectTransform::Stretch)
        .ReadOnly("rect", &RectTransform::LocalRect)
        .ReadOnly("worldCorners", &RectTransform::WorldCorners)
        .Event("onResized", &RectTransform::onResized);
}

}  // namespace

void RegisterUiTypes(Base::TypeRegistry& types) {
    RegisterRectTransform(types);
}

}  // namespace Engine
