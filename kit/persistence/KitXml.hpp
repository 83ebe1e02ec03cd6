#pragma once
#include <optional>
#include <string>

#include "character/persistence/XmlSerializer.hpp"
#include "engine/Xml.hpp"

// The kit's stored records are written with the character engine's XML serializer. A stored
// text that is "absent" (no value at all) differs from an empty one, so an optional string is
// written as an element marked xsi:nil="true" when it holds nothing, and as its text otherwise;
// a missing element also reads as nothing.

namespace Stridekit::XmlSerialization {

template <> struct Traits<std::optional<std::string>> {
    static std::string Name() { return "string"; }
    static void Write(const std::optional<std::string>& value, Engine::XmlElement& element) {
        if (value) element.SetText(*value);
        else element.SetAttribute("xsi:nil", "true");
    }
    static void Read(const Engine::XmlElement& element, std::optional<std::string>& value) {
        const std::string* nil = element.Attribute("xsi:nil");
        if (nil && (*nil == "true" || *nil == "1")) value.reset();
        else value = element.Text();
    }
};

}  // namespace Stridekit::XmlSerialization

namespace Stridekit {

/// Makes a stored record known to the XML serializer under its element name, with the fields
/// the record lists in its own `static void Describe(XmlSerializer::RecordBuilder<T>&)`.
template <class T> void RegisterXmlRecord(const std::string& name) {
    XmlSerializer::RecordBuilder<T> builder = XmlSerializer::Record<T>(name);
    T::Describe(builder);
}

}  // namespace Stridekit
