#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace Framework {

/// A reference to one element, which keeps its document alive. A document belongs to one thread at a time.
class XmlElement {
public:
    [[nodiscard]] std::string Name() const;
    /// The text of the element and of all below it.
    [[nodiscard]] std::string InnerText() const;

    [[nodiscard]] bool HasAttribute(const std::string& name) const;
    /// Empty when there is no such attribute.
    [[nodiscard]] std::string GetAttribute(const std::string& name) const;
    void SetAttribute(const std::string& name, const std::string& text) const;

    /// The child elements, in order.
    [[nodiscard]] std::vector<XmlElement> Children() const;
    /// A new, last child.
    XmlElement AppendElement(const std::string& name) const;

private:
    friend class XmlDocument;

    XmlElement(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node)
        : m_document(std::move(document)), m_node(node) {}

    std::shared_ptr<pugi::xml_document> m_document;
    pugi::xml_node_struct* m_node;
};

/// Copies refer to the same document.
class XmlDocument {
public:
    /// Throws a `Base::FormatError` that gives `source` and the line.
    [[nodiscard]] static XmlDocument Parse(std::string_view text, std::string_view source = "XML");

    [[nodiscard]] XmlElement DocumentElement() const;
    /// Without a declaration or indentation.
    [[nodiscard]] std::string ToString() const;

private:
    XmlDocument();

    std::shared_ptr<pugi::xml_document> m_document;
};

/// An object that fills one element and is filled from it. The member serialiser leaves such members alone.
class IXmlElement : public Base::Object {
public:
    virtual void LoadData(const XmlElement& elem) = 0;
    virtual void ExportData(const XmlElement& elem) const = 0;
};

}  // namespace Framework
