/*
 * Converts between XML text and a tree of XmlElement values, leaving the parsing and escaping to
 * pugixml. Parse loads the text into a temporary pugi document and ReadElement copies it, element
 * by element, into strings the tree owns. ToString goes the other way: WriteElement checks the
 * names and builds a new pugi tree, which is then saved to a string. Lookups by name are linear
 * searches, so attributes and children keep their document order.
 */
#include "engine/Xml.hpp"

#include <pugixml.hpp>

#include <sstream>

namespace Engine {

const std::string* XmlElement::Attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes_)
        if (key == name) return &value;
    return nullptr;
}

void XmlElement::SetAttribute(std::string_view name, std::string value) {
    // A known name keeps its place in the list and only its value changes. ReadElement relies on
    // this too: a="1" a="2" in one tag ends as a single entry holding 2.
    for (auto& [key, existing] : attributes_) {
        if (key == name) {
            existing = std::move(value);
            return;
        }
    }
    attributes_.emplace_back(std::string(name), std::move(value));
}

bool XmlElement::RemoveAttribute(std::string_view name) {
    for (auto it = attributes_.begin(); it != attributes_.end(); ++it) {
        if (it->first == name) {
            attributes_.erase(it);
            return true;
        }
    }
    return false;
}

XmlElement& XmlElement::AppendChild(std::string name) { return children_.emplace_back(std::move(name)); }

XmlElement& XmlElement::AppendChild(XmlElement child) { return children_.emplace_back(std::move(child)); }

const XmlElement* XmlElement::Child(std::string_view name) const {
    for (const auto& c : children_)
        if (c.Name() == name) return &c;
    return nullptr;
}

XmlElement* XmlElement::Child(std::string_view name) {
    for (auto& c : children_)
        if (c.Name() == name) return &c;
    return nullptr;
}

namespace {

void ReadElement(const pugi::xml_node& node, XmlElement& out) {
    out.SetName(node.name());
    for (const pugi::xml_attribute& a : node.attributes()) out.SetAttribute(a.name(), a.value());
    std::string text;
    for (const pugi::xml_node& child : node.children()) {
        switch (child.type()) {
            // The child is appended empty and filled in place. The reference stays good during the
            // recursion, which grows only the child's own list.
            case pugi::node_element: ReadElement(child, out.AppendChild(std::string())); break;
            case pugi::node_pcdata:
            // Text on both sides of a child is joined: <a>x<b/>y</a> gives "xy", and WriteElement
            // puts it all before the children.
            case pugi::node_cdata: text += child.value(); break;
            default: break;
        }
    }
    out.SetText(std::move(text));
}

bool IsValidName(const std::string& name) {
    if (name.empty()) return false;
    const unsigned char first = static_cast<unsigned char>(name[0]);
    if (first == '-' || first == '.' || (first >= '0' && first <= '9')) return false;
    // Unsigned, so bytes of multi-byte UTF-8 characters count as above ' ' and are accepted.
    for (unsigned char ch : name)
        if (ch <= ' ' || std::string_view("<>&\"'/=!?").find(static_cast<char>(ch)) != std::string_view::npos)
            return false;
    return true;
}

void WriteElement(const XmlElement& element, pugi::xml_node parent) {
    // pugixml escapes values and text but writes names as given, so a name that would break the
    // markup has to stop here.
    if (!IsValidName(element.Name())) throw XmlError("XML error: invalid element name \"" + element.Name() + "\"");
    for (const auto& attribute : element.Attributes())
        if (!IsValidName(attribute.first))
            throw XmlError("XML error: invalid attribute name \"" + attribute.first + "\" on " + element.Name());
    pugi::xml_node node = parent.append_child(element.Name().c_str());
    for (const auto& [key, value] : element.Attributes()) node.append_attribute(key.c_str()).set_value(value.c_str());
    if (!element.Text().empty()) node.append_child(pugi::node_pcdata).set_value(element.Text().c_str());
    for (const XmlElement& child : element.Children()) WriteElement(child, node);
}

}  // namespace

XmlDocument XmlDocument::Parse(std::string_view text) {
    pugi::xml_document doc;
    pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_auto);
    if (!result) {
        throw XmlError("XML error at offset " + std::to_string(result.offset) + ": " + result.description());
    }
    pugi::xml_node root = doc.document_element();
    if (!root) throw XmlError("XML error: the document has no root element");
    XmlDocument out;
    ReadElement(root, out.root_);
    return out;
}

std::string XmlDocument::ToString() const {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    // A default-constructed document has a root without a name, so this throws XmlError.
    WriteElement(root_, doc);
    std::ostringstream out;
    // The declaration appended above is saved as an ordinary node; the flag only concerns the one
    // pugixml would add itself.
    doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

}  // namespace Engine
