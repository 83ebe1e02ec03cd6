#pragma once
// Reading and writing described values as JSON. Internal to the engine's serialization: the
// game registers types through TypeRegistry.hpp and sees JSON only as text or JsonValue.
#include <map>
#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine::SerializationDetail {

/// "a string", "an object", ... for messages.
std::string JsonKindName(const JsonValue& value);
/// An integer in the form reading its text gives (a number from 0 up reads as unsigned), so that
/// a value written and one read from a file compare equal.
JsonValue WriteInteger(int64_t value);
/// Compact text of a value, numbers in the notation of the written files: for messages and for
/// the text forms of fields.
std::string JsonText(const JsonValue& value);
/// Text of a whole file: two spaces per level.
std::string JsonFileText(const JsonValue& value);
std::string DemangleName(const char* mangled);
/// Demangled C++ name of a type, for messages about unregistered types.
std::string CppTypeName(std::type_index type);
/// The registered name of a type, else its C++ name.
std::string TypeDisplayName(std::type_index type);

[[noreturn]] void Fail(const std::string& where, const std::string& what);

/// Where a value being read or written sits, for error messages: a prefix such as
/// "data/Scenes/Test.json: object 'Level/Door': component 'Door'" and the field path inside it.
struct Where {
    std::string prefix;
    std::string field;
    std::string Text() const;
    Where Member(const std::string& name) const;
    Where Index(size_t i) const;
    Where Key(const std::string& key) const;
};

/// What to do with a reference to a scene object or component when reading.
class ReferenceReader {
public:
    virtual ~ReferenceReader() = default;
    /// `value` is null, an integer (local id) or a string (path); already checked for that form.
    virtual void Read(const ValueType& type, void* address, const JsonValue& value, const Where& where) = 0;
    /// False when resource references are only checked, not stored (the settings kept by a
    /// template for checks must not hold resources, or a template naming itself would never be freed).
    virtual bool KeepsResources() const { return true; }
};

/// Leaves every reference as none (settings read without a world).
class NoReferences : public ReferenceReader {
public:
    void Read(const ValueType& type, void* address, const JsonValue& value, const Where& where) override;
};

/// Resolves paths in the current world at once (run-time field changes).
class WorldReferences : public ReferenceReader {
public:
    void Read(const ValueType& type, void* address, const JsonValue& value, const Where& where) override;
};

/// How references are written: by default as the object's path from its root.
class ReferenceWriter {
public:
    virtual ~ReferenceWriter() = default;
    virtual JsonValue Write(const ValueType& type, const Object* target);
};

/// The path of names from the object's root ("Level/Door").
std::string ObjectPath(const SceneObject& object);
/// Finds an object by such a path among the world's roots, inactive ones included.
SceneObject* FindByPath(const World& world, const std::string& path);

void ReadValue(const ValueType& type, void* address, const JsonValue& value, ReferenceReader& refs, const Where& where);
JsonValue WriteValue(const ValueType& type, const void* address, ReferenceWriter& refs, const Where& where);

/// Reads the members of a JSON object into the fields of `object` (of `type`); members named in
/// `reserved` are skipped, unknown members are an error, missing ones keep their values.
void ReadFields(const TypeInfo& type, void* object, const JsonValue& value, ReferenceReader& refs, const Where& where,
                const std::vector<std::string>& reserved = {});
JsonValue WriteFields(const TypeInfo& type, const void* object, ReferenceWriter& refs, const Where& where);

/// The registered type behind a record or polymorphic element; an error naming the C++ type
/// when it is not registered.
const TypeInfo& RequireType(std::type_index type, const Where& where);

/// Original objects and components mapped to their copies.
using CopyMap = std::map<const Object*, Object*>;
void CopyValue(const ValueType& type, void* to, const void* from, const CopyMap* remap, const Where& where);
void CopyAllFields(const TypeInfo& type, void* to, const void* from, const CopyMap* remap, const Where& where);

}  // namespace Engine::SerializationDetail
