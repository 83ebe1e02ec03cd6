#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Text that is not a well-formed XML document, or a document without a root element.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One element of an XML document: a name, its attributes in document order, its text (the
/// character data directly inside it, concatenated) and its child elements in order.
/// Comments and processing instructions are not kept.
class XmlElement {
public:
    using AttributeList = std::vector<std::pair<std::string, std::string>>;

    XmlElement() = default;
    explicit XmlElement(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const AttributeList& Attributes() const { return attributes_; }
    /// The attribute's value, or nullptr when the element has no such attribute.
    const std::string* Attribute(std::string_view name) const;
    /// Sets the attribute, adding it after the others when it is new.
    void SetAttribute(std::string_view name, std::string value);
    bool RemoveAttribute(std::string_view name);

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    const std::vector<XmlElement>& Children() const { return children_; }
    std::vector<XmlElement>& Children() { return children_; }
    /// Appends a child and returns it (the reference lasts until the next change of the list).
    XmlElement& AppendChild(std::string name);
    XmlElement& AppendChild(XmlElement child);
    /// The first child of that name, or nullptr.
    const XmlElement* Child(std::string_view name) const;
    XmlElement* Child(std::string_view name);

    bool operator==(const XmlElement&) const = default;

private:
    std::string name_;
    AttributeList attributes_;
    std::string text_;
    std::vector<XmlElement> children_;
};

/// A whole XML document with one root element. Written as UTF-8 with an XML declaration and
/// two-space indentation; any declaration is accepted when reading.
class XmlDocument {
public:
    XmlDocument() = default;
    explicit XmlDocument(XmlElement root) : root_(std::move(root)) {}

    /// Reads a document; throws XmlError naming the offset and the reason when it is malformed.
    static XmlDocument Parse(std::string_view text);
    std::string ToString() const;

    XmlElement& Root() { return root_; }
    const XmlElement& Root() const { return root_; }

private:
    XmlElement root_;
};

}  // namespace Engine
