#include "core/tools/serializable_anim_curve.h"

#include "base/text.h"

namespace Tools {
namespace {

using Engine::CurveKey;

constexpr std::pair<const char*, float CurveKey::*> kNumbers[] = {
    {"time", &CurveKey::time},           {"value", &CurveKey::value},       {"inTangent", &CurveKey::inSlope},
    {"outTangent", &CurveKey::outSlope}, {"inWeight", &CurveKey::inWeight}, {"outWeight", &CurveKey::outWeight},
};

template <class Mode>
Mode ReadMode(const Framework::XmlElement& element, const std::string& name, Mode last) {
    const int code = Base::Parse<int>(element.GetAttribute(name));
    if (code < 0 || code > static_cast<int>(last)) {
        throw Base::FormatError(fmt::format("{} is not a known {}", code, name));
    }
    return static_cast<Mode>(code);
}

template <class Mode>
void WriteMode(const Framework::XmlElement& element, const std::string& name, Mode mode) {
    element.SetAttribute(name, Base::FormatNumber(static_cast<int>(mode)));
}

}  // namespace

void SerializableAnimCurve::LoadData(const Framework::XmlElement& elem) {
    curve.wrapBefore = ReadMode(elem, "preWrapMode", Engine::WrapMode::Bounce);
    curve.wrapAfter = ReadMode(elem, "postWrapMode", Engine::WrapMode::Bounce);
    for (const Framework::XmlElement& child : elem.Children()) {
        CurveKey key;
        for (const auto& [name, number] : kNumbers) {
            key.*number = Base::Parse<float>(child.GetAttribute(name));
        }
        key.weightedMode = ReadMode(child, "weightedMode", Engine::WeightedMode::Both);
        curve.AddKey(key);
    }
}

void SerializableAnimCurve::ExportData(const Framework::XmlElement& elem) const {
    WriteMode(elem, "preWrapMode", curve.wrapBefore);
    WriteMode(elem, "postWrapMode", curve.wrapAfter);
    for (const CurveKey& key : curve.Keys()) {
        const Framework::XmlElement child = elem.AppendElement("KeyFrame");
        for (const auto& [name, number] : kNumbers) {
            child.SetAttribute(name, fmt::format("{:.7G}", key.*number));
        }
        WriteMode(child, "weightedMode", key.weightedMode);
    }
}

}  // namespace Tools
