#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Xml.hpp"

namespace Stridekit {

/// A value that cannot be written or read back: an unknown type, text that is no XML document,
/// a document of another type, or an element whose text is no value of its type.
class XmlSerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The XML form of saved values. A value is written as a document with a declaration naming the
/// encoding "utf-16" (the text is handed around as a string, not as bytes) and one root element
/// named after its type, holding the value's text or one child element per field in field
/// order. Numbers and booleans are in invariant form ("3", "0.25", "INF", "NaN", "true").
///
/// Known from the start: int ("int"), 64-bit int ("long"), float ("float"), double ("double"),
/// bool ("boolean"), std::string ("string") and lists of them. A list is named "ArrayOf"
/// followed by its element's name with a capital initial ("ArrayOfInt") and holds one element
/// per entry, named after the entry's type. Records are made known with Record().
///
/// Reading keeps a field's starting value when its element is missing and skips elements it
/// does not know.
class XmlSerializer {
public:
    /// Whether values of that type can be written and read back.
    static bool CanSerialize(std::type_index type);
    /// The XML text of the value. Throws XmlSerializationError for a type not known (an empty
    /// value included) and Engine::XmlError for a name that cannot be an element name.
    static std::string Serialize(const std::any& value);
    /// Reads a value of that type. Throws XmlSerializationError (or Engine::XmlError for text
    /// that is not well-formed) instead of returning a partial value.
    static std::any Deserialize(std::type_index type, std::string_view text);

    /// The element name of a known type.
    static std::string NameOf(std::type_index type);

    template <class T> class RecordBuilder;
    /// Makes a record type known under its XML name, and a list of it as "ArrayOf" + name.
    /// Registering a type again replaces its fields. Main thread, at start-up.
    template <class T> static RecordBuilder<T> Record(const std::string& name);

    // Type-erased entries of the registry, used by the templates below.
    struct Entry {
        std::string name;
        std::function<void(const void* value, Engine::XmlElement& element)> write;
        std::function<void(const Engine::XmlElement& element, void* value)> read;
        std::function<std::any()> make;
        std::function<const void*(const std::any& value)> address;
    };
    struct RecordField {
        std::string name;
        std::function<void(const void* record, Engine::XmlElement& parent)> write;
        std::function<void(const Engine::XmlElement& element, void* record)> read;
    };
    static const Entry& Find(std::type_index type);
    static void Add(std::type_index type, Entry entry);
    /// The field list of a record entry being built (replaced by a new registration).
    static std::shared_ptr<std::vector<RecordField>> NewRecordFields(std::type_index type);

    template <class T> static void AddValueType();
};

namespace XmlSerialization {

/// Reading and writing of one C++ type as the content of an element. Class types not covered
/// by a specialisation are records, looked up in the serializer's registry.
template <class T, class = void> struct Traits {
    static std::string Name() { return XmlSerializer::NameOf(typeid(T)); }
    static void Write(const T& value, Engine::XmlElement& element) {
        XmlSerializer::Find(typeid(T)).write(&value, element);
    }
    static void Read(const Engine::XmlElement& element, T& value) {
        XmlSerializer::Find(typeid(T)).read(element, &value);
    }
};

std::string WriteInt(int64_t value);
int64_t ReadInt(const Engine::XmlElement& element, int64_t min, int64_t max);
std::string WriteFloat(float value);
std::string WriteDouble(double value);
float ReadFloat(const Engine::XmlElement& element);
double ReadDouble(const Engine::XmlElement& element);
bool ReadBool(const Engine::XmlElement& element);
/// "ArrayOf" + the element name with a capital initial.
std::string ListName(const std::string& elementName);

template <> struct Traits<int32_t> {
    static std::string Name() { return "int"; }
    static void Write(int32_t v, Engine::XmlElement& e) { e.SetText(WriteInt(v)); }
    static void Read(const Engine::XmlElement& e, int32_t& v) {
        v = static_cast<int32_t>(ReadInt(e, INT32_MIN, INT32_MAX));
    }
};
template <> struct Traits<int64_t> {
    static std::string Name() { return "long"; }
    static void Write(int64_t v, Engine::XmlElement& e) { e.SetText(WriteInt(v)); }
    static void Read(const Engine::XmlElement& e, int64_t& v) { v = ReadInt(e, INT64_MIN, INT64_MAX); }
};
template <> struct Traits<float> {
    static std::string Name() { return "float"; }
    static void Write(float v, Engine::XmlElement& e) { e.SetText(WriteFloat(v)); }
    static void Read(const Engine::XmlElement& e, float& v) { v = ReadFloat(e); }
};
template <> struct Traits<double> {
    static std::string Name() { return "double"; }
    static void Write(double v, Engine::XmlElement& e) { e.SetText(WriteDouble(v)); }
    static void Read(const Engine::XmlElement& e, double& v) { v = ReadDouble(e); }
};
template <> struct Traits<bool> {
    static std::string Name() { return "boolean"; }
    static void Write(bool v, Engine::XmlElement& e) { e.SetText(v ? "true" : "false"); }
    static void Read(const Engine::XmlElement& e, bool& v) { v = ReadBool(e); }
};
template <> struct Traits<std::string> {
    static std::string Name() { return "string"; }
    static void Write(const std::string& v, Engine::XmlElement& e) { e.SetText(v); }
    static void Read(const Engine::XmlElement& e, std::string& v) { v = e.Text(); }
};
template <class E> struct Traits<std::vector<E>> {
    static std::string Name() { return ListName(Traits<E>::Name()); }
    static void Write(const std::vector<E>& list, Engine::XmlElement& element) {
        const std::string entryName = Traits<E>::Name();
        for (const auto& entry : list) {
            if constexpr (std::is_same_v<E, bool>)
                Traits<E>::Write(static_cast<bool>(entry), element.AppendChild(entryName));
            else Traits<E>::Write(entry, element.AppendChild(entryName));
        }
    }
    static void Read(const Engine::XmlElement& element, std::vector<E>& list) {
        const std::string entryName = Traits<E>::Name();
        std::vector<E> read;
        for (const Engine::XmlElement& child : element.Children()) {
            if (child.Name() != entryName) continue;
            E value{};
            Traits<E>::Read(child, value);
            read.push_back(std::move(value));
        }
        list = std::move(read);
    }
};

}  // namespace XmlSerialization

template <class T> void XmlSerializer::AddValueType() {
    using Tr = XmlSerialization::Traits<T>;
    Entry entry;
    entry.name = Tr::Name();
    entry.write = [](const void* value, Engine::XmlElement& element) {
        Tr::Write(*static_cast<const T*>(value), element);
    };
    entry.read = [](const Engine::XmlElement& element, void* value) { Tr::Read(element, *static_cast<T*>(value)); };
    entry.make = [] { return std::any(T{}); };
    entry.address = [](const std::any& value) -> const void* { return std::any_cast<T>(&value); };
    Add(typeid(T), std::move(entry));
}

template <class T> class XmlSerializer::RecordBuilder {
public:
    explicit RecordBuilder(std::shared_ptr<std::vector<RecordField>> fields) : fields_(std::move(fields)) {}

    /// Adds the next field, written as an element named `name`.
    template <class M, class C> RecordBuilder& Field(const std::string& name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        RecordField f;
        f.name = name;
        f.write = [name, member](const void* record, Engine::XmlElement& parent) {
            XmlSerialization::Traits<M>::Write(static_cast<const T*>(record)->*member, parent.AppendChild(name));
        };
        f.read = [member](const Engine::XmlElement& element, void* record) {
            XmlSerialization::Traits<M>::Read(element, static_cast<T*>(record)->*member);
        };
        fields_->push_back(std::move(f));
        return *this;
    }

private:
    std::shared_ptr<std::vector<RecordField>> fields_;
};

template <class T> XmlSerializer::RecordBuilder<T> XmlSerializer::Record(const std::string& name) {
    static_assert(std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>);
    std::shared_ptr<std::vector<RecordField>> fields = NewRecordFields(typeid(T));
    Entry entry;
    entry.name = name;
    entry.write = [fields](const void* value, Engine::XmlElement& element) {
        for (const RecordField& f : *fields) f.write(value, element);
    };
    entry.read = [fields](const Engine::XmlElement& element, void* value) {
        for (const RecordField& f : *fields)
            if (const Engine::XmlElement* child = element.Child(f.name)) f.read(*child, value);
    };
    entry.make = [] { return std::any(T{}); };
    entry.address = [](const std::any& value) -> const void* { return std::any_cast<T>(&value); };
    Add(typeid(T), std::move(entry));
    AddValueType<std::vector<T>>();
    return RecordBuilder<T>(std::move(fields));
}

}  // namespace Stridekit
