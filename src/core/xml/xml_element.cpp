/*
 * Wraps pugixml so that callers hold an element as a shared document pointer plus a raw node
 * pointer. Parse fills a document, DocumentElement gives its root, and further elements copy the
 * same shared pointer, so a node's memory lasts while a handle to its document exists. The setters
 * are const because they change the shared tree, not the handle; an edit made through one handle
 * shows through the others.
 */
#include "core/xml/xml_element.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "base/text.h"

namespace Framework {
namespace {

// An element's own value is empty in pugixml, so what adds up here is text and CDATA, in document
// order.
struct TextCollector final : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        text += node.value();
        return true;
    }

    std::string text;
};

}  // namespace

std::string XmlElement::Name() const {
    return pugi::xml_node(m_node).name();
}

std::string XmlElement::InnerText() const {
    TextCollector collector;
    pugi::xml_node(m_node).traverse(collector);
    return std::move(collector.text);
}

bool XmlElement::HasAttribute(const std::string& name) const {
    return !pugi::xml_node(m_node).attribute(name.c_str()).empty();
}

std::string XmlElement::GetAttribute(const std::string& name) const {
    return pugi::xml_node(m_node).attribute(name.c_str()).value();
}

void XmlElement::SetAttribute(const std::string& name, const std::string& text) const {
    // An existing attribute is reused, because append_attribute would add a second one of the same
    // name.
    pugi::xml_node node(m_node);
    (HasAttribute(name) ? node.attribute(name.c_str()) : node.append_attribute(name.c_str())).set_value(text.c_str());
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> children;
    for (const pugi::xml_node child : pugi::xml_node(m_node)) {
        if (child.type() == pugi::node_element) {
            children.push_back({m_document, child.internal_object()});
        }
    }
    return children;
}

XmlElement XmlElement::AppendElement(const std::string& name) const {
    return {m_document, pugi::xml_node(m_node).append_child(name.c_str()).internal_object()};
}

XmlDocument::XmlDocument() : m_document(std::make_shared<pugi::xml_document>()) {}

XmlDocument XmlDocument::Parse(std::string_view text, std::string_view source) {
    XmlDocument document;
    const pugi::xml_parse_result result =
        document.m_document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throw Base::FormatError(fmt::format("{}, line {}: {}", source, line, result.description()));
    }
    // pugixml accepts several top-level elements, so the single root is enforced here. The default
    // parse flags drop comments and processing instructions, so these do not count as a second
    // root.
    if (document.m_document->document_element().next_sibling()) {
        throw Base::FormatError(fmt::format("{}: there is more than one root element", source));
    }
    return document;
}

XmlElement XmlDocument::DocumentElement() const {
    return {m_document, m_document->document_element().internal_object()};
}

std::string XmlDocument::ToString() const {
    std::ostringstream text;
    m_document->save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(text).str();
}

}  // namespace Framework
