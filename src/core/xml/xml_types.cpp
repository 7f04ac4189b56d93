/*
 * Makes the XML classes available to scripts. Elements and documents are small handles, so
 * ScriptXml boxes them in objects and the Converter specialisations box and unbox them wherever a
 * registered function takes or returns one. RegisterXmlTypes then describes the boxes, the
 * IXmlElement interface and the two helper classes to the type registry. The registered lambdas
 * forward to the held handle and keep no state of their own.
 */
#include "base/type_registry.h"
#include "core/core_types.h"
#include "core/xml/xml_helper.h"

namespace Framework::Detail {

/// How a script holds an element or a document: an object around the reference, which keeps the document alive.
template <class Node>
class ScriptXml final : public Base::Object {
public:
    explicit ScriptXml(Node held) : node(std::move(held)) {}

    // Public because the converter and the registered lambdas reach through the box to the handle.
    Node node;
};

// To makes a new box for each conversion, so a script that fetches the same element twice gets two
// objects that refer to one node. From copies the handle out of the box, and that copy still
// shares the document.
template <class Node>
struct ScriptXmlConverter {
    using Held = ScriptXml<Node>;
    // Takes the shape of the boxed object, since a script sees the box and not the bare handle.
    static constexpr Base::Shape kShape = Base::Converter<Held>::kShape;

    static Base::Value To(const Node& node) { return Base::ToValue(std::make_shared<Held>(node)); }
    static Node From(const Base::Value& value) { return Base::Converter<Held>::From(value).node; }
};

}  // namespace Framework::Detail

/// The only place that hands elements and documents to scripts, so the only one that needs these.
template <>
struct Base::Converter<Framework::XmlElement> : Framework::Detail::ScriptXmlConverter<Framework::XmlElement> {};
// Both specialisations have to stand before the registrations below, because a specialisation must
// be declared before the first use that would instantiate the general template.
template <>
struct Base::Converter<Framework::XmlDocument> : Framework::Detail::ScriptXmlConverter<Framework::XmlDocument> {};

namespace Framework::Detail {
namespace {

using Base::Select;
using Base::TypeInfo;

void RegisterDocuments(Base::TypeRegistry& types) {
    using Element = ScriptXml<XmlElement>;
    // The lambdas take the box as const even where they edit, since SetAttribute and AppendElement
    // change the shared tree and leave the handle as it is.
    types.Class<Element>("Framework.XmlElement")
        .Doc("One element of an XML document; it keeps its document alive.")
        .ReadOnly("Name", [](const Element& self) { return self.node.Name(); })
        .ReadOnly("InnerText", [](const Element& self) { return self.node.InnerText(); })
        .Method("HasAttribute",
                [](const Element& self, const std::string& name) { return self.node.HasAttribute(name); })
        .Method("GetAttribute",
                [](const Element& self, const std::string& name) { return self.node.GetAttribute(name); })
        .Method("SetAttribute", [](const Element& self, const std::string& name,
                                   const std::string& text) { self.node.SetAttribute(name, text); })
        .Method("Children", [](const Element& self) { return self.node.Children(); })
        .Method("AppendElement",
                [](const Element& self, const std::string& name) { return self.node.AppendElement(name); });

    using Document = ScriptXml<XmlDocument>;
    types.Class<Document>("Framework.XmlDocument")
        .Doc("A parsed XML document.")
        .Static("Parse", [](std::string_view text) { return XmlDocument::Parse(text, "the script's XML"); })
        .ReadOnly("DocumentElement", [](const Document& self) { return self.node.DocumentElement(); })
        .Method("ToString", [](const Document& self) { return self.node.ToString(); });

    // Both are pointers to virtual methods, so a call through them reaches the override of the
    // actual object.
    types.Class<IXmlElement>("IXmlElement")
        .Doc("An object that fills one XML element and is filled from it.")
        .Method("LoadData", &IXmlElement::LoadData)
        .Method("ExportData", &IXmlElement::ExportData);
}

void RegisterReaders(Base::TypeRegistry& types) {
    // GetAttribute and GetAttributeEnum also exist as templates, so Select names the signature to
    // take the address of. Scripts therefore pass the type as a third argument. The two object
    // functions are instantiated for Base::Object, which makes SubjectOf fill in the object
    // pointer and not the address of a struct.
    types.Class<CXmlHelper>("CXmlHelper")
        .Doc("Typed values from the attributes of one XML element, and objects to and from one element.")
        .Static("GetAttributeByte", &CXmlHelper::GetAttributeByte)
        .Static("GetAttributeI16", &CXmlHelper::GetAttributeI16)
        .Static("GetAttributeU16", &CXmlHelper::GetAttributeU16)
        .Static("GetAttributeI32", &CXmlHelper::GetAttributeI32)
        .Static("GetAttributeU32", &CXmlHelper::GetAttributeU32)
        .Static("GetAttributeI64", &CXmlHelper::GetAttributeI64)
        .Static("GetAttributeU64", &CXmlHelper::GetAttributeU64)
        .Static("GetAttributeF32", &CXmlHelper::GetAttributeF32)
        .Static("GetAttributeF64", &CXmlHelper::GetAttributeF64)
        .Static("GetAttributeBool", &CXmlHelper::GetAttributeBool)
        .Static("GetAttributeStr", &CXmlHelper::GetAttributeStr)
        .Static("GetAttributeFp", &CXmlHelper::GetAttributeFp)
        .Static("GetAttributeFFactor", &CXmlHelper::GetAttributeFFactor)
        .Static("GetAttributeFpVector2", &CXmlHelper::GetAttributeFpVector2)
        .Static("GetAttributeFpVector3", &CXmlHelper::GetAttributeFpVector3)
        .Static("GetAttributeCsColor", &CXmlHelper::GetAttributeCsColor)
        .Static("GetAttributeEnum", Select<Base::Value(const XmlElement&, const std::string&, const TypeInfo&)>(
                                        &CXmlHelper::GetAttributeEnum))
        .Static("GetAttribute",
                Select<Base::Value(const XmlElement&, const std::string&, const TypeInfo&)>(&CXmlHelper::GetAttribute))
        .Static("DeserializeObjectFromXml", &CXmlHelper::DeserializeObjectFromXml<Base::Object>)
        .Static("SerializeObjectDataToXml", &CXmlHelper::SerializeObjectDataToXml<Base::Object>);

    // GetXmlElementByID is registered twice under one name: with two arguments it returns the
    // element, with a third it loads the element into that object.
    types.Class<CDataHelper>("CDataHelper")
        .Doc("Loads XML data files through the text loader, anew each time, and finds their elements by id.")
        .Static("GetXmlDocument", &CDataHelper::GetXmlDocument)
        .Static("GetXmlRoot", &CDataHelper::GetXmlRoot)
        .Static("GetXmlElementByID",
                Select<std::optional<XmlElement>(const std::string&, std::uint32_t)>(&CDataHelper::GetXmlElementByID))
        .Static("GetXmlElementByID",
                Select<void(const std::string&, std::uint32_t, IXmlElement*)>(&CDataHelper::GetXmlElementByID));
}

}  // namespace

// The two functions above are local to this file, so the registry is filled through this one.
void RegisterXmlTypes(Base::TypeRegistry& types) {
    RegisterDocuments(types);
    RegisterReaders(types);
}

}  // namespace Framework::Detail
