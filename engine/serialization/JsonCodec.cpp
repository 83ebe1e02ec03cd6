/*
 * Turns reflected values into JSON and back, and copies them between objects, by walking a
 * ValueType that tells what lies at a raw address. ReadValue, WriteValue and CopyValue each switch
 * on the type's kind and call themselves for list elements and map values, while records pass
 * through ReadFields, WriteFields and CopyAllFields, which come back to them for each field.
 * Object and component references go to a ReferenceReader or ReferenceWriter, or through a CopyMap
 * when copying. A Where grows by one step at each level down, so an error names the exact field.
 * Reading fills the target as it goes, so a failure partway leaves the earlier fields changed.
 */
#include "engine/serialization/JsonCodec.hpp"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/Json.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/SpriteReference.hpp"

namespace Engine::SerializationDetail {

// ---------------------------------------------------------------- names and messages

std::string JsonKindName(const JsonValue& v) { return JsonValue::KindName(v.GetKind()); }

// Zero and positive values take the unsigned kind, so 5 from a signed field and 5 from an unsigned
// one give the same kind of JSON value. Only negative numbers use the signed kind.
JsonValue WriteInteger(int64_t value) {
    return value >= 0 ? JsonValue::Unsigned(static_cast<uint64_t>(value)) : JsonValue::Integer(value);
}

std::string JsonText(const JsonValue& value) { return value.Dump(JsonLayout{-1, true}); }

std::string JsonFileText(const JsonValue& value) { return value.Dump(JsonLayout{2, true}); }

std::string DemangleName(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the text is copied into a std::string
    // before the free below. When it fails, the mangled name is returned as it is, and freeing a
    // null pointer does nothing.
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : mangled;
    std::free(out);
    return name;
}

std::string CppTypeName(std::type_index type) { return DemangleName(type.name()); }

// Prefers the registered name, which is the one files use, and falls back to the C++ name. Unlike
// RequireType it never fails on an unregistered type, so it can be used while an error message is
// being built.
std::string TypeDisplayName(std::type_index type) {
    if (const TypeInfo* t = TypeRegistry::Find(type)) return t->Name();
    if (type == std::type_index(typeid(ObjectTemplate))) return "ObjectTemplate";
    return CppTypeName(type);
}

// Does not come back: callers go straight on to use what they have just checked, as RequireType
// does when it dereferences its pointer after the test.
void Fail(const std::string& where, const std::string& what) { throw SerializationError(where + ": " + what); }

// The prefix says which source is being handled and field holds the path inside it. With prefix
// "a.json" and field "items[2].name" the text is "a.json: field 'items[2].name'"; at the top
// level, where field is empty, only the prefix is left.
std::string Where::Text() const { return field.empty() ? prefix : prefix + ": field '" + field + "'"; }
// Member, Index and Key return a longer copy and leave this one alone, so a loop can derive a new
// place for each element from the same parent. The first member gets no leading dot.
Where Where::Member(const std::string& name) const { return {prefix, field.empty() ? name : field + "." + name}; }
Where Where::Index(size_t i) const { return {prefix, field + "[" + std::to_string(i) + "]"}; }
Where Where::Key(const std::string& key) const { return {prefix, field + "[" + key + "]"}; }

const TypeInfo& RequireType(std::type_index type, const Where& where) {
    const TypeInfo* t = TypeRegistry::Find(type);
    if (!t) Fail(where.Text(), "type '" + CppTypeName(type) + "' is not registered");
    return *t;
}

// ---------------------------------------------------------------- object paths

std::string ObjectPath(const SceneObject& object) {
    std::string path = object.Name();
    // Climbs from the object to its root and puts each ancestor's name in front, so Hand under Arm
    // under Body gives "Body/Arm/Hand". Names are joined as they are, so siblings that share a
    // name share a path too.
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) path = t->Owner().Name() + "/" + path;
    return path;
}

// Follows the path one name per level, starting from the world's roots. For "Body/Arm" it looks
// for Body among the roots, then moves start past the slash and looks for Arm among Body's
// children. The names must match exactly, and an empty path or a missing step gives null.
SceneObject* FindByPath(const World& world, const std::string& path) {
    if (path.empty()) return nullptr;
    size_t start = 0;
    const Transform* current = nullptr;
    const std::vector<Transform*>* level = &world.Roots();
    while (true) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* found = nullptr;
        // The first live match wins, and a later sibling of the same name is not tried if the rest
        // of the path fails below this one. Objects already asked to be destroyed are passed over,
        // so a living object of the same name can be found in their place.
        for (const Transform* t : *level)
            if (t->Owner().Name() == part && !t->Owner().IsDestroyRequested()) {
                found = t;
                break;
            }
        if (!found) return nullptr;
        current = found;
        // No slash after this part means it was the last one, so current is the object the path
        // names.
        if (slash == std::string::npos) break;
        start = slash + 1;
        level = &current->Children();
    }
    return &current->Owner();
}

// ---------------------------------------------------------------- references

void NoReferences::Read(const ValueType&, void*, const JsonValue&, const Where&) {}

// Resolves references against the running world, where only null and paths have a meaning.
// ReadValue lets integers through for readers that know local ids, so this reader has to turn them
// away itself.
void WorldReferences::Read(const ValueType& type, void* address, const JsonValue& value, const Where& where) {
    if (value.IsNull()) {
        type.setObject(address, nullptr);
        return;
    }
    if (!value.IsString()) Fail(where.Text(), "a local id means nothing outside its file; give a path");
    World* world = World::Current();
    // Without a current world no path can be resolved, and the reference fails with the same error
    // as an unknown path.
    SceneObject* o = world ? FindByPath(*world, value.GetString()) : nullptr;
    if (!o) Fail(where.Text(), "no object at path '" + value.GetString() + "'");
    if (type.kind == ValueKind::ObjectRef) {
        type.setObject(address, o);
        return;
    }
    // The path leads only to the object that owns the component. Which component is meant follows
    // from the field's type, through findOn.
    Component* c = type.findOn(*o);
    if (!c) Fail(where.Text(), "object '" + ObjectPath(*o) + "' has no '" + TypeDisplayName(type.targetType) + "'");
    type.setObject(address, c);
}

// The counterpart of WorldReferences::Read. A component is written as its owner's path, with
// nothing to say which component it is, since the reader finds it again by the field's type. A
// null target is written as JSON null.
JsonValue ReferenceWriter::Write(const ValueType&, const Object* target) {
    if (!target) return nullptr;
    if (auto* o = dynamic_cast<const SceneObject*>(target)) return JsonValue::String(ObjectPath(*o));
    if (auto* c = dynamic_cast<const Component*>(target)) return JsonValue::String(ObjectPath(c->Owner()));
    return nullptr;
}

// ---------------------------------------------------------------- numbers

namespace {

// JSON has no numbers for the infinities and NaN, so they are accepted as these three exact
// strings. Other strings fail like any wrong kind. The expected text lets a caller such as
// ReadFloats describe the whole array in the error instead of one number.
double ReadNumber(const JsonValue& v, const Where& where, const char* expected = "a number") {
    if (v.IsNumber()) return v.GetReal();
    if (v.IsString()) {
        const std::string& s = v.GetString();
        if (s == "Infinity") return std::numeric_limits<double>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
        if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
    }
    Fail(where.Text(), std::string("expected ") + expected + ", got " + JsonKindName(v));
}

float ReadFloat(const JsonValue& v, const Where& where, const char* expected = "a number") {
    double d = ReadNumber(v, where, expected);
    // The largest float is written in its shortest form (3.4028235e+38), which as a double lies a
    // little above it; anything below the halfway point to the next power of two rounds to it.
    constexpr double kFloatLimit = 0x1.ffffffp127;
    // Only finite values are checked, so that an infinity read from its string passes through to
    // the float unchanged. A finite 1e39 fails here instead of quietly turning into infinity in
    // the cast.
    if (std::isfinite(d) && std::fabs(d) >= kFloatLimit)
        Fail(where.Text(), "value " + JsonText(v) + " is out of range for a float");
    return static_cast<float>(d);
}

JsonValue WriteDouble(double d) { return JsonDetail::WriteReal(d); }

// Writes a float as the shortest decimal that reads back to the same float ("0.1", not
// "0.10000000149011612").
JsonValue WriteFloat(float f) { return JsonDetail::WriteFloat(f); }

// Reads the value in two steps: first into u or i, whichever can hold it exactly, then checked
// against the type's own range and stored. An 8-bit unsigned field with the range 0..255 therefore
// refuses 300 and -1 rather than wrapping them.
void ReadInteger(const ValueType& type, void* address, const JsonValue& v, const Where& where) {
    auto range = [&] {
        return " is out of range (" + std::to_string(type.minValue) + ".." + std::to_string(type.maxValue) + ")";
    };
    bool isUnsigned = false;
    uint64_t u = 0;
    int64_t i = 0;
    // Tested before the signed case because values of this kind can lie above the largest int64_t,
    // which GetInteger could not return.
    if (v.GetKind() == JsonValue::Kind::Unsigned) {
        isUnsigned = true;
        u = v.GetUnsigned();
    } else if (v.IsInteger()) {
        i = v.GetInteger();
    } else if (v.GetKind() == JsonValue::Kind::Real) {
        double d = v.GetReal();
        // 3.0 is an integer written by a tool that only knows doubles; 3.5 is not.
        if (d != std::floor(d)) Fail(where.Text(), "expected an integer, got " + JsonText(v));
        constexpr double twoTo63 = 9223372036854775808.0;
        // Converting a double outside the target's range to an integer is undefined, so this check
        // has to come before the casts. It admits -2^63 up to but not including 2^64. Infinity is
        // refused here, while NaN already failed above because it never equals its own floor.
        if (d < -twoTo63 || d >= 2 * twoTo63) Fail(where.Text(), "value " + JsonText(v) + range());
        // From 2^63 on the value no longer fits int64_t. 1e19, for example, goes through u and can
        // then be stored only in a type whose maximum reaches that far.
        if (d >= twoTo63) {
            isUnsigned = true;
            u = static_cast<uint64_t>(d);
        } else {
            i = static_cast<int64_t>(d);
        }
    } else {
        Fail(where.Text(), "expected an integer, got " + JsonKindName(v));
    }
    if (isUnsigned) {
        if (u > type.maxValue) Fail(where.Text(), "value " + std::to_string(u) + range());
        if (type.isSigned) type.setInt(address, static_cast<int64_t>(u));
        else type.setUInt(address, u);
        return;
    }
    // The maximum is compared only for positive i. Cast to uint64_t, -1 would become the largest
    // value there is and fail even for a signed type that allows it.
    if (i < type.minValue || (i > 0 && static_cast<uint64_t>(i) > type.maxValue))
        Fail(where.Text(), "value " + std::to_string(i) + range());
    if (type.isSigned) type.setInt(address, i);
    else type.setUInt(address, static_cast<uint64_t>(i));
}

namespace {

// Needs a type with enumNames and a JSON string; both callers check this first. An unknown name
// fails with the list of all known ones, so the file can be corrected from the message alone.
int64_t EnumValueOfName(const ValueType& type, const JsonValue& name, const Where& where) {
    const std::string text = name.GetString();
    int64_t value = 0;
    if (!type.enumNames->ValueOf(text, value)) {
        std::string known;
        for (const auto& e : type.enumNames->entries) known += (known.empty() ? "" : ", ") + std::string(e.name);
        Fail(where.Text(), "\"" + text + "\" is not a value of this enumeration (" + known + ")");
    }
    return value;
}

// Undoes the cast WriteEnum makes: names are kept with int64_t values, and for an unsigned type
// the same 64 bits are turned back before they are stored.
void SetEnumValue(const ValueType& type, void* address, int64_t value) {
    if (type.isSigned) type.setInt(address, value);
    else type.setUInt(address, static_cast<uint64_t>(value));
}

}  // namespace

// An enumeration with names is read from a name (a list of names for flags) or, as before
// names existed, from its integer value.
void ReadEnum(const ValueType& type, void* address, const JsonValue& v, const Where& where) {
    if (type.enumNames && v.IsString()) {
        SetEnumValue(type, address, EnumValueOfName(type, v, where));
        return;
    }
    if (type.enumNames && type.enumNames->flags && v.IsArray()) {
        // Names are combined with a bitwise or, so their order and any repeats make no difference,
        // and an empty list gives 0.
        int64_t bits = 0;
        for (const JsonValue& item : v.GetArray()) {
            if (!item.IsString()) Fail(where.Text(), "expected a list of names, got " + JsonKindName(item) + " in it");
            bits |= EnumValueOfName(type, item, where);
        }
        SetEnumValue(type, address, bits);
        return;
    }
    ReadInteger(type, address, v, where);
}

JsonValue WriteEnum(const ValueType& type, const void* address) {
    // Names are looked up by int64_t, so an unsigned value above its largest is seen as a negative
    // number with the same bits.
    const int64_t value = type.isSigned ? type.getInt(address) : static_cast<int64_t>(type.getUInt(address));
    if (type.enumNames) {
        if (!type.enumNames->flags) {
            if (auto name = type.enumNames->NameOf(value); !name.empty()) return JsonValue::String(std::string(name));
        } else {
            // Written as the names of its bits when every set bit has one (a value of its own,
            // such as an "Everything" of all bits, is not split).
            if (auto name = type.enumNames->NameOf(value); !name.empty()) return JsonValue::String(std::string(name));
            JsonValue list = JsonValue::Array();
            uint64_t rest = static_cast<uint64_t>(value);
            // Takes the named bits out of rest one at a time. With A = 1 and C = 4, the value 5
            // becomes ["A", "C"]. A value of 0 without a name of its own skips the loop and
            // becomes an empty list, which ReadEnum turns back into 0.
            for (int bit = 0; bit < 64 && rest; ++bit) {
                const uint64_t b = uint64_t{1} << bit;
                if (!(rest & b)) continue;
                auto name = type.enumNames->NameOf(static_cast<int64_t>(b));
                // One unnamed bit makes the list useless, as it would lose that bit on reading.
                // Leaving early keeps rest nonzero, so the whole value is written as an integer
                // below. With A = 1 and C = 4, the value 7 stops at bit 1 and is written as 7.
                if (name.empty()) break;
                list.GetArray().push_back(JsonValue::String(std::string(name)));
                rest &= ~b;
            }
            if (rest == 0) return list;
        }
    }
    if (type.isSigned) return WriteInteger(type.getInt(address));
    return JsonValue::Unsigned(type.getUInt(address));
}

// A layer mask is read from the names of its layers ("Everything" for all of them) or, as before
// names existed, from its integer bits.
void ReadLayerMask(const ValueType& type, void* address, const JsonValue& v, const Where& where) {
    // Gives the mask of a single layer, or fails with the names of the layers that have one. The
    // caller must already know that the value is a string.
    auto bitOf = [&](const JsonValue& name) -> int64_t {
        const std::string& text = name.GetString();
        const int layer = LayerMask::NameToLayer(text);
        if (layer < 0) {
            std::string known;
            for (int i = 0; i < LayerCount; ++i)
                if (const std::string& n = LayerMask::LayerToName(i); !n.empty())
                    known += (known.empty() ? "" : ", ") + n;
            Fail(where.Text(), "\"" + text + "\" names no layer (" + known + ")");
        }
        return LayerMask::Of(layer);
    };
    if (v.IsString()) {
        // -1 has all 32 bits set, which is what WriteLayerMask calls "Everything". The word has
        // this meaning only as a lone string; inside a list it is looked up as a layer name like
        // the others.
        type.setInt(address, v.GetString() == "Everything" ? -1 : bitOf(v));
        return;
    }
    if (v.IsArray()) {
        int64_t bits = 0;
        for (const JsonValue& item : v.GetArray()) {
            if (!item.IsString())
                Fail(where.Text(), "expected a list of layer names, got " + JsonKindName(item) + " in it");
            bits |= bitOf(item);
        }
        // Keeps the low 32 bits and reads them as a signed int, the form the field is stored in. A
        // mask with only bit 31 set becomes -2147483648 rather than a positive number too large
        // for the field.
        type.setInt(address, static_cast<int32_t>(static_cast<uint32_t>(bits)));
        return;
    }
    ReadInteger(type, address, v, where);
}

JsonValue WriteLayerMask(const ValueType& type, const void* address) {
    // Worked on as unsigned so that testing bit 31 and comparing with the full mask do not depend
    // on the sign. An empty mask is written as an empty list, which reads back as 0.
    const auto bits = static_cast<uint32_t>(type.getInt(address));
    if (bits == 0xFFFFFFFFu) return JsonValue::String("Everything");
    JsonValue list = JsonValue::Array();
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (!(bits & (1u << layer))) continue;
        const std::string& name = LayerMask::LayerToName(layer);
        if (name.empty()) return WriteInteger(type.getInt(address));  // a layer without a name: the bits
        list.GetArray().push_back(JsonValue::String(name));
    }
    return list;
}

// The key of an enum-keyed map: the value's name, or its decimal text.
std::string MapKeyText(const ValueType& type, int64_t key) {
    if (type.keyNames)
        if (auto name = type.keyNames->NameOf(key); !name.empty()) return std::string(name);
    return std::to_string(key);
}

// A file's form of a type's object turned into the stored form, when the type has two forms.
JsonValue ToStored(const TypeInfo& type, const JsonValue& v, const Where& where) {
    // Most callers' values must stay as they were, so the rewrite changes a copy. What it throws
    // knows nothing of the place in the file, so it is thrown again through Fail with that place
    // in front.
    FileFormFunction rewrite = type.ToStoredForm();
    if (!rewrite) return v;
    JsonValue value = v;
    try {
        rewrite(value);
    } catch (const std::exception& e) { Fail(where.Text(), e.what()); }
    return value;
}

// Checks the length before writing, so out needs room for maxCount floats. Entries past the
// array's end are not touched and keep the caller's defaults: a color [1, 0, 0] keeps alpha 1, and
// a Vec3 [2, 3] keeps z 0.
void ReadFloats(const JsonValue& v, const Where& where, float* out, size_t minCount, size_t maxCount, const char* expected) {
    if (!v.IsArray() || v.Size() < minCount || v.Size() > maxCount)
        Fail(where.Text(), std::string("expected ") + expected + ", got " +
                               (v.IsArray() ? "an array of " + std::to_string(v.Size()) : JsonKindName(v)));
    for (size_t i = 0; i < v.Size(); ++i) out[i] = ReadFloat(v.GetArray()[i], where, expected);
}

// A new object together with the type it was created as. The void pointer cannot tell what it
// points to, so the two must travel together.
struct PolymorphicParts {
    const TypeInfo* type;
    std::shared_ptr<void> object;
};

// Picks the concrete type from the "type" member and creates an object of it, with its fields
// still to be read. The name must belong to a registered record that derives from base and is not
// abstract, all checked before anything is created.
PolymorphicParts NewPolymorphic(std::type_index base, const JsonValue& v, const Where& where) {
    if (!v.IsObject()) Fail(where.Text(), "expected null or an object with a \"type\", got " + JsonKindName(v));
    const JsonValue* it = v.Find("type");
    if (!it || !it->IsString())
        Fail(where.Text(), "expected an object with a \"type\" member naming its type");
    const std::string& name = it->GetString();
    const TypeInfo* t = TypeRegistry::Find(name);
    if (!t || t->Category() != TypeCategory::Record) Fail(where.Text(), "unknown type '" + name + "'");
    if (!t->IsA(base)) Fail(where.Text(), "type '" + name + "' is not a '" + TypeDisplayName(base) + "'");
    if (!t->CanCreate()) Fail(where.Text(), "type '" + name + "' cannot be created (abstract)");
    return {t, t->CreateShared()};
}

}  // namespace

// ---------------------------------------------------------------- reading

void ReadValue(const ValueType& type, void* address, const JsonValue& v, ReferenceReader& refs, const Where& where) {
    // The address must point to a live object of exactly the kind that type describes, as the
    // cases cast it without a check.
    switch (type.kind) {
        case ValueKind::Bool:
            if (!v.IsBool()) Fail(where.Text(), "expected a boolean, got " + JsonKindName(v));
            type.setBool(address, v.GetBool());
            return;
        case ValueKind::Int:
            if (type.layerMask) ReadLayerMask(type, address, v, where);
            else ReadInteger(type, address, v, where);
            return;
        case ValueKind::Enum: ReadEnum(type, address, v, where); return;
        case ValueKind::Float: type.setReal(address, ReadFloat(v, where)); return;
        case ValueKind::Double: type.setReal(address, ReadNumber(v, where)); return;
        case ValueKind::String:
            if (!v.IsString()) Fail(where.Text(), "expected a string, got " + JsonKindName(v));
            *static_cast<std::string*>(address) = v.GetString();
            return;
        case ValueKind::Vec2: {
            float f[2] = {0, 0};
            ReadFloats(v, where, f, 2, 2, "an array of 2 numbers [x, y]");
            *static_cast<Vec2*>(address) = Vec2{f[0], f[1]};
            return;
        }
        case ValueKind::Vec3: {
            float f[3] = {0, 0, 0};
            ReadFloats(v, where, f, 2, 3, "an array of 2 or 3 numbers [x, y, z]");
            *static_cast<Vec3*>(address) = Vec3{f[0], f[1], f[2]};
            return;
        }
        case ValueKind::Color: {
            float f[4] = {0, 0, 0, 1};
            ReadFloats(v, where, f, 3, 4, "an array of 3 or 4 numbers [r, g, b, a]");
            *static_cast<Color*>(address) = Color{f[0], f[1], f[2], f[3]};
            return;
        }
        case ValueKind::Rect: {
            float f[4] = {0, 0, 0, 0};
            ReadFloats(v, where, f, 4, 4, "an array of 4 numbers [x, y, width, height]");
            *static_cast<Rect*>(address) = Rect{f[0], f[1], f[2], f[3]};
            return;
        }
        case ValueKind::List: {
            if (!v.IsArray()) Fail(where.Text(), "expected an array, got " + JsonKindName(v));
            // The list is replaced as a whole: elements start from their defaults.
            type.resize(address, 0);
            // The list gets its full size before any element is read, so the addresses handed out
            // below are not moved by later growth.
            type.resize(address, v.Size());
            for (size_t i = 0; i < v.Size(); ++i)
                ReadValue(*type.element, type.at(address, i), v.GetArray()[i], refs, where.Index(i));
            return;
        }
        case ValueKind::Map: {
            if (!v.IsObject()) Fail(where.Text(), "expected an object, got " + JsonKindName(v));
            type.clear(address);
            for (const JsonValue::Member* member : v.Members()) {
                const std::string& key = member->first;
                void* slot = nullptr;
                if (type.keyIsInt) {
                    int64_t k = 0;
                    auto r = std::from_chars(key.data(), key.data() + key.size(), k);
                    // A name of the key enumeration wins over a number. Otherwise from_chars must
                    // have used up the whole key: "12" is accepted, while "12x" stops at the x and
                    // fails, as does a number too large for int64_t.
                    if (type.keyNames && type.keyNames->ValueOf(key, k)) {
                        // a key given by its enumeration value's name
                    } else if (r.ec != std::errc() || r.ptr != key.data() + key.size()) {
                        Fail(where.Text(), type.keyNames ? "key '" + key + "' is no value of the key enumeration"
                                                         : "key '" + key + "' is not an integer");
                    }
                    // Applies to names and numbers alike, before the key is narrowed to the map's
                    // own key type.
                    if (k < type.keyMin || k > type.keyMax) Fail(where.Text(), "key '" + key + "' is out of range");
                    slot = type.insertInt(address, k);
                } else {
                    slot = type.insertText(address, key);
                }
                ReadValue(*type.element, slot, member->second, refs, where.Key(key));
            }
            return;
        }
        case ValueKind::Record: {
            const TypeInfo& t = RequireType(type.targetType, where);
            if (!v.IsObject()) Fail(where.Text(), "expected an object, got " + JsonKindName(v));
            // The record is filled in place, so fields the file does not mention keep the values
            // they had.
            ReadFields(t, address, v, refs, where);
            return;
        }
        case ValueKind::Polymorphic: {
            if (v.IsNull()) {
                type.reset(address);
                return;
            }
            PolymorphicParts p = NewPolymorphic(type.targetType, v, where);
            // "type" was used to choose the class and is no field of it, so it is reserved here;
            // otherwise ReadFields would refuse it as unknown.
            ReadFields(*p.type, p.object.get(), v, refs, where, {"type"});
            // A base class may start at a different address than the whole object, so the pointer
            // is adjusted before it is stored. The field is assigned only after all members are
            // read, so a failure among them leaves its old object in place.
            void* base = p.type->Upcast(p.object.get(), type.targetType);
            type.assign(address, p.object, base);
            return;
        }
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef:
            // Only the JSON kind is checked here. Whether an integer or a path makes sense depends
            // on the reader behind refs.
            if (!v.IsNull() && !v.IsInteger() && !v.IsString())
                Fail(where.Text(), "expected a reference (null, a local id or a path), got " + JsonKindName(v));
            refs.Read(type, address, v, where);
            return;
        case ValueKind::ResourceRef: {
            if (v.IsNull()) {
                type.setResource(address, nullptr);
                return;
            }
            if (!v.IsString()) Fail(where.Text(), "expected a resource path, got " + JsonKindName(v));
            const std::string& path = v.GetString();
            std::shared_ptr<Resource> r;
            try {
                r = Resources::LoadResource(path);
            } catch (const std::exception& e) {
                Fail(where.Text(), "cannot load resource '" + path + "': " + e.what());
            }
            if (!r) Fail(where.Text(), "resource '" + path + "' not found");
            std::shared_ptr<void> scratch;
            // When resources are not to be kept, the reference is set on a temporary instead of
            // the real field. The path is still loaded and its type still checked, and scratch
            // must live until setResource has run.
            if (!refs.KeepsResources()) {
                scratch = type.create();
                address = scratch.get();
            }
            // setResource also serves as the type check: false means that the loaded resource is
            // not of the type the field refers to.
            if (!type.setResource(address, r))
                Fail(where.Text(), "resource '" + path + "' is not a '" + TypeDisplayName(type.targetType) + "'");
            return;
        }
        case ValueKind::SpriteRef: *static_cast<SpriteRef*>(address) = ReadSprite(v, where); return;
    }
}

// Goes by the members of the file, not by the fields of the type: a field left out keeps its
// value, and a member that matches no field is an error, so a misspelt name is reported. Names in
// reserved are skipped for the caller to handle.
void ReadFields(const TypeInfo& type, void* object, const JsonValue& file, ReferenceReader& refs, const Where& where,
                const std::vector<std::string>& reserved) {
    if (!file.IsObject()) Fail(where.Text(), "expected an object, got " + JsonKindName(file));
    // Rewritten to the stored form before any lookup, since only that form's names match the
    // type's fields. The reserved names are compared after the rewrite as well.
    const JsonValue stored = ToStored(type, file, where);
    const JsonValue& v = stored;
    for (const JsonValue::Member* member : v.Members()) {
        const std::string& name = member->first;
        if (std::find(reserved.begin(), reserved.end(), name) != reserved.end()) continue;
        const FieldInfo* f = type.FindField(name);
        if (!f) Fail(where.Member(name).Text(), "no such field in '" + type.Name() + "'");
        ReadValue(*f->type, type.FieldAddress(object, *f), member->second, refs, where.Member(name));
    }
}

// ---------------------------------------------------------------- writing

namespace {
// Carries what the map callback needs, because the lambda captures nothing and gets its state
// through a void pointer. It points at locals of WriteValue and is valid only during the forEach
// call.
struct MapWriteContext {
    const ValueType* type;
    JsonValue* out;
    ReferenceWriter* refs;
    const Where* where;
};
}  // namespace

// Builds the form that ReadValue accepts for the same type. The value at address is only read, and
// a part that cannot be written, such as an unregistered type, throws instead of leaving a gap.
JsonValue WriteValue(const ValueType& type, const void* address, ReferenceWriter& refs, const Where& where) {
    switch (type.kind) {
        case ValueKind::Bool: return JsonValue::Bool(type.getBool(address));
        case ValueKind::Int:
            if (type.layerMask) return WriteLayerMask(type, address);
            if (type.isSigned) return WriteInteger(type.getInt(address));
            return JsonValue::Unsigned(type.getUInt(address));
        case ValueKind::Enum: return WriteEnum(type, address);
        case ValueKind::Float: return WriteFloat(static_cast<float>(type.getReal(address)));
        case ValueKind::Double: return WriteDouble(type.getReal(address));
        case ValueKind::String: return JsonValue::String(*static_cast<const std::string*>(address));
        case ValueKind::Vec2: {
            auto& p = *static_cast<const Vec2*>(address);
            return JsonValue::Array({WriteFloat(p.x), WriteFloat(p.y)});
        }
        case ValueKind::Vec3: {
            auto& p = *static_cast<const Vec3*>(address);
            return JsonValue::Array({WriteFloat(p.x), WriteFloat(p.y), WriteFloat(p.z)});
        }
        case ValueKind::Color: {
            auto& c = *static_cast<const Color*>(address);
            return JsonValue::Array({WriteFloat(c.r), WriteFloat(c.g), WriteFloat(c.b), WriteFloat(c.a)});
        }
        case ValueKind::Rect: {
            auto& r = *static_cast<const Rect*>(address);
            return JsonValue::Array({WriteFloat(r.x), WriteFloat(r.y), WriteFloat(r.width), WriteFloat(r.height)});
        }
        case ValueKind::List: {
            JsonValue out = JsonValue::Array();
            size_t n = type.size(address);
            for (size_t i = 0; i < n; ++i)
                out.GetArray().push_back(WriteValue(*type.element, type.atConst(address, i), refs, where.Index(i)));
            return out;
        }
        case ValueKind::Map: {
            JsonValue out = JsonValue::Object();
            MapWriteContext ctx{&type, &out, &refs, &where};
            type.forEach(
                address,
                [](void* c, const std::string* text, int64_t key, const void* value) {
                    auto& x = *static_cast<MapWriteContext*>(c);
                    // Maps with text keys pass the key in text; for integer keys text is null and
                    // the number, or its enumeration name, is used.
                    std::string k = text ? *text : MapKeyText(*x.type, key);
                    JsonValue item = WriteValue(*x.type->element, value, *x.refs, x.where->Key(k));
                    x.out->GetObject().emplace_back(std::move(k), std::move(item));
                },
                &ctx);
            return out;
        }
        case ValueKind::Record: return WriteFields(RequireType(type.targetType, where), address, refs, where);
        case ValueKind::Polymorphic: {
            if (type.isNull(address)) return nullptr;
            // Looks up the type of the object itself rather than the declared base, so a derived
            // object is written with all its fields and the name NewPolymorphic needs to create it
            // again.
            const TypeInfo& t = RequireType(type.dynamicType(address), where);
            JsonValue out = JsonValue::Object();
            out.Set("type", JsonValue::String(t.Name()));
            // Fields are found from the start of the whole object, so the most derived address is
            // used, not the base pointer the field holds.
            JsonValue fields = WriteFields(t, type.mostDerived(address), refs, where);
            for (auto& [name, value] : fields.GetObject()) out.Set(name, std::move(value));
            return out;
        }
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef: return refs.Write(type, type.getObject(address));
        case ValueKind::ResourceRef: {
            std::shared_ptr<Resource> r = type.getResource(address);
            if (!r) return nullptr;
            // A resource is stored only as its path, so one without a path could not be loaded
            // again. Failing here is better than writing a reference that reads back as something
            // else.
            if (r->ResourcePath().empty())
                Fail(where.Text(), "the resource was made in code and has no resource path to write");
            return JsonValue::String(r->ResourcePath());
        }
        case ValueKind::SpriteRef: return WriteSprite(*static_cast<const SpriteRef*>(address), where);
    }
    return nullptr;
}

JsonValue WriteFields(const TypeInfo& type, const void* object, ReferenceWriter& refs, const Where& where) {
    JsonValue out = JsonValue::Object();
    for (const FieldInfo* f : type.AllFields())
        // A derived type's field that hides a base field of its name takes the base field's place.
        out.Set(f->name, WriteValue(*f->type, type.FieldAddress(object, *f), refs, where.Member(f->name)));
    // Runs last because it rewrites the finished object as a whole. ToStored makes the opposite
    // change before the fields are read.
    if (FileFormFunction rewrite = type.ToReadableForm()) rewrite(out);
    return out;
}

// ---------------------------------------------------------------- copying

namespace {
// The same arrangement as MapWriteContext, for copying: to is the map being filled, and the source
// values arrive through the callback.
struct MapCopyContext {
    const ValueType* type;
    void* to;
    const CopyMap* remap;
    const Where* where;
};
}  // namespace

// Copies without going through JSON. Lists, maps, records and polymorphic objects are copied in
// depth, while resources stay shared. The two addresses must be different objects, since a list or
// map at to is emptied before from is read.
void CopyValue(const ValueType& type, void* to, const void* from, const CopyMap* remap, const Where& where) {
    switch (type.kind) {
        case ValueKind::Bool: type.setBool(to, type.getBool(from)); return;
        case ValueKind::Int:
        case ValueKind::Enum:
            if (type.isSigned) type.setInt(to, type.getInt(from));
            else type.setUInt(to, type.getUInt(from));
            return;
        case ValueKind::Float:
        case ValueKind::Double: type.setReal(to, type.getReal(from)); return;
        case ValueKind::String: *static_cast<std::string*>(to) = *static_cast<const std::string*>(from); return;
        case ValueKind::Vec2: *static_cast<Vec2*>(to) = *static_cast<const Vec2*>(from); return;
        case ValueKind::Vec3: *static_cast<Vec3*>(to) = *static_cast<const Vec3*>(from); return;
        case ValueKind::Color: *static_cast<Color*>(to) = *static_cast<const Color*>(from); return;
        case ValueKind::Rect: *static_cast<Rect*>(to) = *static_cast<const Rect*>(from); return;
        case ValueKind::List: {
            size_t n = type.size(from);
            type.resize(to, 0);
            type.resize(to, n);
            for (size_t i = 0; i < n; ++i)
                CopyValue(*type.element, type.at(to, i), type.atConst(from, i), remap, where.Index(i));
            return;
        }
        case ValueKind::Map: {
            type.clear(to);
            MapCopyContext ctx{&type, to, remap, &where};
            type.forEach(
                from,
                [](void* c, const std::string* text, int64_t key, const void* value) {
                    auto& x = *static_cast<MapCopyContext*>(c);
                    void* slot = text ? x.type->insertText(x.to, *text) : x.type->insertInt(x.to, key);
                    // The key's text serves only error messages here, so a plain number is enough
                    // and no enumeration name is looked up.
                    CopyValue(*x.type->element, slot, value, x.remap, x.where->Key(text ? *text : std::to_string(key)));
                },
                &ctx);
            return;
        }
        case ValueKind::Record: CopyAllFields(RequireType(type.targetType, where), to, from, remap, where); return;
        case ValueKind::Polymorphic: {
            if (type.isNull(from)) {
                type.reset(to);
                return;
            }
            const TypeInfo& t = RequireType(type.dynamicType(from), where);
            // Each copy gets an object of its own with the source's actual type, so changing one
            // later does not change the other. As in reading, it is assigned only once all its
            // fields are filled.
            std::shared_ptr<void> object = t.CreateShared();
            CopyAllFields(t, object.get(), type.mostDerived(from), remap, where);
            type.assign(to, object, t.Upcast(object.get(), type.targetType));
            return;
        }
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef: {
            Object* o = type.getObject(from);
            // A reference to something in remap moves to its counterpart; others keep their
            // target. If A maps to A2, a field that points to A will point to A2, while one that
            // points to an unmapped B still points to B. Without a remap, all references are
            // copied as they are.
            if (remap && o)
                if (auto it = remap->find(o); it != remap->end()) o = it->second;
            type.setObject(to, o);
            return;
        }
        case ValueKind::ResourceRef: type.setResource(to, type.getResource(from)); return;
        case ValueKind::SpriteRef: *static_cast<SpriteRef*>(to) = *static_cast<const SpriteRef*>(from); return;
    }
}

// Both addresses must be objects of this very type, because the same field offsets are applied to
// each. AllFields also includes inherited fields, so one call copies the whole object.
void CopyAllFields(const TypeInfo& type, void* to, const void* from, const CopyMap* remap, const Where& where) {
    for (const FieldInfo* f : type.AllFields())
        CopyValue(*f->type, type.FieldAddress(to, *f), type.FieldAddress(from, *f), remap, where.Member(f->name));
}

}  // namespace Engine::SerializationDetail
