#pragma once

#include <memory>

#include "core/xml/xml_element.h"
#include "engine/maths/curve.h"

namespace Tools {

/// A curve as an XML element: the wrap modes are its attributes, and each key is a child "KeyFrame".
class SerializableAnimCurve final : public Framework::IXmlElement {
public:
    /// Adds to the keys that are there; a key whose time is taken is dropped. Throws `Base::FormatError` at an
    /// attribute that is missing, no number or no known mode, and keeps the keys read until then.
    void LoadData(const Framework::XmlElement& elem) override;
    /// Appends the keys, to seven significant digits.
    void ExportData(const Framework::XmlElement& elem) const override;

    [[nodiscard]] std::shared_ptr<SerializableAnimCurve> Clone() const {
        return std::make_shared<SerializableAnimCurve>(*this);
    }

    Engine::Curve curve;
};

}  // namespace Tools
