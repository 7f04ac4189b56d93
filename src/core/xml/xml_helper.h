#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/convert.h"
#include "core/xml/cs_color.h"
#include "core/xml/data_marks.h"
#include "core/xml/xml_element.h"
#include "fixedpoint/fp_vector.h"

/// Typed values from the attributes of one element. An absent or empty attribute reads as zero, false or ""; a text
/// that does not convert throws `Base::FormatError`.
class CXmlHelper {
    using Element = Framework::XmlElement;

public:
    using Reader = std::function<Base::Value(const Element& e, const std::string& attrName)>;

    [[nodiscard]] static std::uint8_t GetAttributeByte(const Element& e, const std::string& attrName);
    [[nodiscard]] static std::int16_t GetAttributeI16(const Element& e, const std::string& attrName);
    [[nodiscard]] static std::uint16_t GetAttributeU16(const Element& e, const std::string& attrName);
    [[nodiscard]] static std::int32_t GetAttributeI32(const Element& e, const std::string& attrName);
    [[nodiscard]] static std::uint32_t GetAttributeU32(const Element& e, const std::string& attrName);
    [[nodiscard]] static std::int64_t GetAttributeI64(const Element& e, const std::string& attrName);
    [[nodiscard]] static std::uint64_t GetAttributeU64(const Element& e, const std::string& attrName);
    [[nodiscard]] static float GetAttributeF32(const Element& e, const std::string& attrName);
    [[nodiscard]] static double GetAttributeF64(const Element& e, const std::string& attrName);
    /// "true" or "false", in any case.
    [[nodiscard]] static bool GetAttributeBool(const Element& e, const std::string& attrName);
    [[nodiscard]] static std::string GetAttributeStr(const Element& e, const std::string& attrName);
    /// An exact decimal.
    [[nodiscard]] static FixedPoint::FP GetAttributeFp(const Element& e, const std::string& attrName);
    /// An integer, a decimal or a ratio such as "3:4".
    [[nodiscard]] static FixedPoint::FP GetAttributeFFactor(const Element& e, const std::string& attrName);
    [[nodiscard]] static FixedPoint::FPVector2 GetAttributeFpVector2(const Element& e, const std::string& attrName);
    [[nodiscard]] static FixedPoint::FPVector3 GetAttributeFpVector3(const Element& e, const std::string& attrName);
    /// Opaque black when absent, but all zeros when empty.
    [[nodiscard]] static CSColor GetAttributeCsColor(const Element& e, const std::string& attrName);

    /// A member's name, a number, or several names joined by ",". A `type` that is no registered enumeration is logged.
    /// Where there is nothing to read, the result is a new `type` if that lies in no namespace, and nil otherwise.
    [[nodiscard]] static Base::Value GetAttributeEnum(const Element& e, const std::string& attrName,
                                                      const Base::TypeInfo& type);
    /// By whichever of the readers above, or of `xmlParser`, serves `type`. If none does, that is logged.
    [[nodiscard]] static Base::Value GetAttribute(const Element& e, const std::string& attrName,
                                                  const Base::TypeInfo& type);

    template <class T>
    [[nodiscard]] static T GetAttributeEnum(const Element& e, const std::string& attrName) {
        return OrZero<T>(GetAttributeEnum(e, attrName, Base::TypeOf<T>()));
    }

    template <class T>
    [[nodiscard]] static T GetAttribute(const Element& e, const std::string& attrName) {
        return OrZero<T>(GetAttribute(e, attrName, Base::TypeOf<T>()));
    }

    /// Readers for further types. Fill it before any thread reads.
    [[nodiscard]] static std::unordered_map<const Base::TypeInfo*, Reader>& xmlParser();

    /// Sets each registered member that is marked `DataSerializeAttribute` from the attribute of its name. Besides what
    /// `GetAttribute` reads, a member may be of any type that has the registered methods "Serialize" and "Deserialize";
    /// such a member is skipped while it is null. Any other is logged and left as it is.
    template <class T>
    static void DeserializeObjectFromXml(const Element& e, T& object) {
        Deserialize(e, SubjectOf(object));
    }

    /// The reverse. A member whose text is empty writes nothing.
    template <class T>
    static void SerializeObjectDataToXml(const Element& e, const T& object) {
        Serialize(e, SubjectOf(const_cast<T&>(object)));
    }

private:
    /// An object, or else the address of a struct of that type.
    struct Subject {
        Base::Object* object = nullptr;
        const Base::TypeInfo* type = nullptr;
        void* address = nullptr;

        [[nodiscard]] const Base::TypeInfo& Type() const;
        [[nodiscard]] void* AddressFor(const Base::FieldInfo& member) const;
    };

    template <class T>
    [[nodiscard]] static Subject SubjectOf(T& object) {
        if constexpr (std::is_base_of_v<Base::Object, T>) {
            return {.object = &object};
        } else {
            return {.type = &Base::TypeOf<T>(), .address = &object};
        }
    }

    template <class T>
    [[nodiscard]] static T OrZero(const Base::Value& value) {
        if constexpr (std::is_enum_v<T> || std::is_same_v<T, std::uint64_t>) {
            return static_cast<T>(value.GetInteger().value_or(0));
        } else {
            return value.IsNil() ? T{} : T(Base::FromValue<T>(value));
        }
    }

    static void Deserialize(const Element& e, const Subject& subject);
    static void Serialize(const Element& e, const Subject& subject);
};

/// Loads documents through `Framework::Asset::CTextLoader`, anew each time. A text that is missing or is no XML throws.
class CDataHelper {
public:
    [[nodiscard]] static Framework::XmlDocument GetXmlDocument(const std::string& path);
    [[nodiscard]] static Framework::XmlElement GetXmlRoot(const std::string& path);

    /// The first child of the root whose "id" is that; a child without one counts as 0. A miss is logged.
    [[nodiscard]] static std::optional<Framework::XmlElement> GetXmlElementByID(const std::string& path,
                                                                                std::uint32_t id);
    /// Loads that child into `elem`, unless either is absent.
    static void GetXmlElementByID(const std::string& path, std::uint32_t id, Framework::IXmlElement* elem);
};
