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

std::string JsonKindName(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "an unreadable value";
    }
}

std::string DemangleName(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : mangled;
    std::free(out);
    return name;
}

std::string CppTypeName(std::type_index type) { return DemangleName(type.name()); }

std::string TypeDisplayName(std::type_index type) {
    if (const TypeInfo* t = TypeRegistry::Find(type)) return t->Name();
    if (type == std::type_index(typeid(ObjectTemplate))) return "ObjectTemplate";
    return CppTypeName(type);
}

void Fail(const std::string& where, const std::string& what) { throw SerializationError(where + ": " + what); }

std::string Where::Text() const { return field.empty() ? prefix : prefix + ": field '" + field + "'"; }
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
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) path = t->Owner().Name() + "/" + path;
    return path;
}

SceneObject* FindByPath(const World& world, const std::string& path) {
    if (path.empty()) return nullptr;
    size_t start = 0;
    const Transform* current = nullptr;
    const std::vector<Transform*>* level = &world.Roots();
    while (true) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* found = nullptr;
        for (const Transform* t : *level)
            if (t->Owner().Name() == part && !t->Owner().IsDestroyRequested()) {
                found = t;
                break;
            }
        if (!found) return nullptr;
        current = found;
        if (slash == std::string::npos) break;
        start = slash + 1;
        level = &current->Children();
    }
    return &current->Owner();
}

// ---------------------------------------------------------------- references

void NoReferences::Read(const ValueType&, void*, const Json&, const Where&) {}

void WorldReferences::Read(const ValueType& type, void* address, const Json& value, const Where& where) {
    if (value.is_null()) {
        type.setObject(address, nullptr);
        return;
    }
    if (!value.is_string()) Fail(where.Text(), "a local id means nothing outside its file; give a path");
    World* world = World::Current();
    SceneObject* o = world ? FindByPath(*world, value.get<std::string>()) : nullptr;
    if (!o) Fail(where.Text(), "no object at path '" + value.get<std::string>() + "'");
    if (type.kind == ValueKind::ObjectRef) {
        type.setObject(address, o);
        return;
    }
    Component* c = type.findOn(*o);
    if (!c) Fail(where.Text(), "object '" + ObjectPath(*o) + "' has no '" + TypeDisplayName(type.targetType) + "'");
    type.setObject(address, c);
}

Json ReferenceWriter::Write(const ValueType&, const Object* target) {
    if (!target) return nullptr;
    if (auto* o = dynamic_cast<const SceneObject*>(target)) return ObjectPath(*o);
    if (auto* c = dynamic_cast<const Component*>(target)) return ObjectPath(c->Owner());
    return nullptr;
}

// ---------------------------------------------------------------- numbers

namespace {

double ReadNumber(const Json& v, const Where& where, const char* expected = "a number") {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s == "Infinity") return std::numeric_limits<double>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
        if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
    }
    Fail(where.Text(), std::string("expected ") + expected + ", got " + JsonKindName(v));
}

float ReadFloat(const Json& v, const Where& where, const char* expected = "a number") {
    double d = ReadNumber(v, where, expected);
    // The largest float is written in its shortest form (3.4028235e+38), which as a double lies a
    // little above it; anything below the halfway point to the next power of two rounds to it.
    constexpr double kFloatLimit = 0x1.ffffffp127;
    if (std::isfinite(d) && std::fabs(d) >= kFloatLimit)
        Fail(where.Text(), "value " + v.dump() + " is out of range for a float");
    return static_cast<float>(d);
}

Json WriteDouble(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    return d;
}

// Writes a float as the shortest decimal that reads back to the same float ("0.1", not
// "0.10000000149011612").
Json WriteFloat(float f) {
    if (!std::isfinite(f)) return WriteDouble(f);
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

void ReadInteger(const ValueType& type, void* address, const Json& v, const Where& where) {
    auto range = [&] {
        return " is out of range (" + std::to_string(type.minValue) + ".." + std::to_string(type.maxValue) + ")";
    };
    bool isUnsigned = false;
    uint64_t u = 0;
    int64_t i = 0;
    if (v.is_number_unsigned()) {
        isUnsigned = true;
        u = v.get<uint64_t>();
    } else if (v.is_number_integer()) {
        i = v.get<int64_t>();
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        // 3.0 is an integer written by a tool that only knows doubles; 3.5 is not.
        if (d != std::floor(d)) Fail(where.Text(), "expected an integer, got " + v.dump());
        constexpr double twoTo63 = 9223372036854775808.0;
        if (d < -twoTo63 || d >= 2 * twoTo63) Fail(where.Text(), "value " + v.dump() + range());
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
    if (i < type.minValue || (i > 0 && static_cast<uint64_t>(i) > type.maxValue))
        Fail(where.Text(), "value " + std::to_string(i) + range());
    if (type.isSigned) type.setInt(address, i);
    else type.setUInt(address, static_cast<uint64_t>(i));
}

namespace {

int64_t EnumValueOfName(const ValueType& type, const Json& name, const Where& where) {
    const std::string text = name.get<std::string>();
    int64_t value = 0;
    if (!type.enumNames->ValueOf(text, value)) {
        std::string known;
        for (const auto& e : type.enumNames->entries) known += (known.empty() ? "" : ", ") + std::string(e.name);
        Fail(where.Text(), "\"" + text + "\" is not a value of this enumeration (" + known + ")");
    }
    return value;
}

void SetEnumValue(const ValueType& type, void* address, int64_t value) {
    if (type.isSigned) type.setInt(address, value);
    else type.setUInt(address, static_cast<uint64_t>(value));
}

}  // namespace

// An enumeration with names is read from a name (a list of names for flags) or, as before
// names existed, from its integer value.
void ReadEnum(const ValueType& type, void* address, const Json& v, const Where& where) {
    if (type.enumNames && v.is_string()) {
        SetEnumValue(type, address, EnumValueOfName(type, v, where));
        return;
    }
    if (type.enumNames && type.enumNames->flags && v.is_array()) {
        int64_t bits = 0;
        for (const Json& item : v) {
            if (!item.is_string()) Fail(where.Text(), "expected a list of names, got " + JsonKindName(item) + " in it");
            bits |= EnumValueOfName(type, item, where);
        }
        SetEnumValue(type, address, bits);
        return;
    }
    ReadInteger(type, address, v, where);
}

Json WriteEnum(const ValueType& type, const void* address) {
    const int64_t value = type.isSigned ? type.getInt(address) : static_cast<int64_t>(type.getUInt(address));
    if (type.enumNames) {
        if (!type.enumNames->flags) {
            if (auto name = type.enumNames->NameOf(value); !name.empty()) return std::string(name);
        } else {
            // Written as the names of its bits when every set bit has one (a value of its own,
            // such as an "Everything" of all bits, is not split).
            if (auto name = type.enumNames->NameOf(value); !name.empty()) return std::string(name);
            Json list = Json::array();
            uint64_t rest = static_cast<uint64_t>(value);
            for (int bit = 0; bit < 64 && rest; ++bit) {
                const uint64_t b = uint64_t{1} << bit;
                if (!(rest & b)) continue;
                auto name = type.enumNames->NameOf(static_cast<int64_t>(b));
                if (name.empty()) break;
                list.push_back(std::string(name));
                rest &= ~b;
            }
            if (rest == 0) return list;
        }
    }
    if (type.isSigned) return type.getInt(address);
    return type.getUInt(address);
}

// A layer mask is read from the names of its layers ("Everything" for all of them) or, as before
// names existed, from its integer bits.
void ReadLayerMask(const ValueType& type, void* address, const Json& v, const Where& where) {
    auto bitOf = [&](const Json& name) -> int64_t {
        const std::string& text = name.get_ref<const std::string&>();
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
    if (v.is_string()) {
        type.setInt(address, v.get_ref<const std::string&>() == "Everything" ? -1 : bitOf(v));
        return;
    }
    if (v.is_array()) {
        int64_t bits = 0;
        for (const Json& item : v) {
            if (!item.is_string())
                Fail(where.Text(), "expected a list of layer names, got " + JsonKindName(item) + " in it");
            bits |= bitOf(item);
        }
        type.setInt(address, static_cast<int32_t>(static_cast<uint32_t>(bits)));
        return;
    }
    ReadInteger(type, address, v, where);
}

Json WriteLayerMask(const ValueType& type, const void* address) {
    const auto bits = static_cast<uint32_t>(type.getInt(address));
    if (bits == 0xFFFFFFFFu) return "Everything";
    Json list = Json::array();
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (!(bits & (1u << layer))) continue;
        const std::string& name = LayerMask::LayerToName(layer);
        if (name.empty()) return type.getInt(address);  // a layer without a name: the bits as they are
        list.push_back(name);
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
Json ToStored(const TypeInfo& type, const Json& v, const Where& where) {
    FileFormFunction rewrite = type.ToStoredForm();
    if (!rewrite) return v;
    JsonValue value = JsonValue::Parse(v.dump());
    try {
        rewrite(value);
    } catch (const std::exception& e) { Fail(where.Text(), e.what()); }
    return Json::parse(value.Dump());
}

void ReadFloats(const Json& v, const Where& where, float* out, size_t minCount, size_t maxCount, const char* expected) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount)
        Fail(where.Text(), std::string("expected ") + expected + ", got " +
                               (v.is_array() ? "an array of " + std::to_string(v.size()) : JsonKindName(v)));
    for (size_t i = 0; i < v.size(); ++i) out[i] = ReadFloat(v[i], where, expected);
}

struct PolymorphicParts {
    const TypeInfo* type;
    std::shared_ptr<void> object;
};

PolymorphicParts NewPolymorphic(std::type_index base, const Json& v, const Where& where) {
    if (!v.is_object()) Fail(where.Text(), "expected null or an object with a \"type\", got " + JsonKindName(v));
    auto it = v.find("type");
    if (it == v.end() || !it->is_string())
        Fail(where.Text(), "expected an object with a \"type\" member naming its type");
    const std::string& name = it->get_ref<const std::string&>();
    const TypeInfo* t = TypeRegistry::Find(name);
    if (!t || t->Category() != TypeCategory::Record) Fail(where.Text(), "unknown type '" + name + "'");
    if (!t->IsA(base)) Fail(where.Text(), "type '" + name + "' is not a '" + TypeDisplayName(base) + "'");
    if (!t->CanCreate()) Fail(where.Text(), "type '" + name + "' cannot be created (abstract)");
    return {t, t->CreateShared()};
}

}  // namespace

// ---------------------------------------------------------------- reading

void ReadValue(const ValueType& type, void* address, const Json& v, ReferenceReader& refs, const Where& where) {
    switch (type.kind) {
        case ValueKind::Bool:
            if (!v.is_boolean()) Fail(where.Text(), "expected a boolean, got " + JsonKindName(v));
            type.setBool(address, v.get<bool>());
            return;
        case ValueKind::Int:
            if (type.layerMask) ReadLayerMask(type, address, v, where);
            else ReadInteger(type, address, v, where);
            return;
        case ValueKind::Enum: ReadEnum(type, address, v, where); return;
        case ValueKind::Float: type.setReal(address, ReadFloat(v, where)); return;
        case ValueKind::Double: type.setReal(address, ReadNumber(v, where)); return;
        case ValueKind::String:
            if (!v.is_string()) Fail(where.Text(), "expected a string, got " + JsonKindName(v));
            *static_cast<std::string*>(address) = v.get<std::string>();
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
            if (!v.is_array()) Fail(where.Text(), "expected an array, got " + JsonKindName(v));
            // The list is replaced as a whole: elements start from their defaults.
            type.resize(address, 0);
            type.resize(address, v.size());
            for (size_t i = 0; i < v.size(); ++i)
                ReadValue(*type.element, type.at(address, i), v[i], refs, where.Index(i));
            return;
        }
        case ValueKind::Map: {
            if (!v.is_object()) Fail(where.Text(), "expected an object, got " + JsonKindName(v));
            type.clear(address);
            for (auto it = v.begin(); it != v.end(); ++it) {
                const std::string& key = it.key();
                void* slot = nullptr;
                if (type.keyIsInt) {
                    int64_t k = 0;
                    auto r = std::from_chars(key.data(), key.data() + key.size(), k);
                    if (type.keyNames && type.keyNames->ValueOf(key, k)) {
                        // a key given by its enumeration value's name
                    } else if (r.ec != std::errc() || r.ptr != key.data() + key.size()) {
                        Fail(where.Text(), type.keyNames ? "key '" + key + "' is no value of the key enumeration"
                                                         : "key '" + key + "' is not an integer");
                    }
                    if (k < type.keyMin || k > type.keyMax) Fail(where.Text(), "key '" + key + "' is out of range");
                    slot = type.insertInt(address, k);
                } else {
                    slot = type.insertText(address, key);
                }
                ReadValue(*type.element, slot, it.value(), refs, where.Key(key));
            }
            return;
        }
        case ValueKind::Record: {
            const TypeInfo& t = RequireType(type.targetType, where);
            if (!v.is_object()) Fail(where.Text(), "expected an object, got " + JsonKindName(v));
            ReadFields(t, address, v, refs, where);
            return;
        }
        case ValueKind::Polymorphic: {
            if (v.is_null()) {
                type.reset(address);
                return;
            }
            PolymorphicParts p = NewPolymorphic(type.targetType, v, where);
            ReadFields(*p.type, p.object.get(), v, refs, where, {"type"});
            void* base = p.type->Upcast(p.object.get(), type.targetType);
            type.assign(address, p.object, base);
            return;
        }
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef:
            if (!v.is_null() && !v.is_number_integer() && !v.is_string())
                Fail(where.Text(), "expected a reference (null, a local id or a path), got " + JsonKindName(v));
            refs.Read(type, address, v, where);
            return;
        case ValueKind::ResourceRef: {
            if (v.is_null()) {
                type.setResource(address, nullptr);
                return;
            }
            if (!v.is_string()) Fail(where.Text(), "expected a resource path, got " + JsonKindName(v));
            const std::string& path = v.get_ref<const std::string&>();
            std::shared_ptr<Resource> r;
            try {
                r = Resources::LoadResource(path);
            } catch (const std::exception& e) {
                Fail(where.Text(), "cannot load resource '" + path + "': " + e.what());
            }
            if (!r) Fail(where.Text(), "resource '" + path + "' not found");
            std::shared_ptr<void> scratch;
            if (!refs.KeepsResources()) {
                scratch = type.create();
                address = scratch.get();
            }
            if (!type.setResource(address, r))
                Fail(where.Text(), "resource '" + path + "' is not a '" + TypeDisplayName(type.targetType) + "'");
            return;
        }
        case ValueKind::SpriteRef: *static_cast<SpriteRef*>(address) = ReadSprite(v, where); return;
    }
}

void ReadFields(const TypeInfo& type, void* object, const Json& file, ReferenceReader& refs, const Where& where,
                const std::vector<std::string>& reserved) {
    if (!file.is_object()) Fail(where.Text(), "expected an object, got " + JsonKindName(file));
    const Json stored = ToStored(type, file, where);
    const Json& v = stored;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& name = it.key();
        if (std::find(reserved.begin(), reserved.end(), name) != reserved.end()) continue;
        const FieldInfo* f = type.FindField(name);
        if (!f) Fail(where.Member(name).Text(), "no such field in '" + type.Name() + "'");
        ReadValue(*f->type, type.FieldAddress(object, *f), it.value(), refs, where.Member(name));
    }
}

// ---------------------------------------------------------------- writing

namespace {
struct MapWriteContext {
    const ValueType* type;
    Json* out;
    ReferenceWriter* refs;
    const Where* where;
};
}  // namespace

Json WriteValue(const ValueType& type, const void* address, ReferenceWriter& refs, const Where& where) {
    switch (type.kind) {
        case ValueKind::Bool: return type.getBool(address);
        case ValueKind::Int:
            if (type.layerMask) return WriteLayerMask(type, address);
            if (type.isSigned) return type.getInt(address);
            return type.getUInt(address);
        case ValueKind::Enum: return WriteEnum(type, address);
        case ValueKind::Float: return WriteFloat(static_cast<float>(type.getReal(address)));
        case ValueKind::Double: return WriteDouble(type.getReal(address));
        case ValueKind::String: return *static_cast<const std::string*>(address);
        case ValueKind::Vec2: {
            auto& p = *static_cast<const Vec2*>(address);
            return Json::array({WriteFloat(p.x), WriteFloat(p.y)});
        }
        case ValueKind::Vec3: {
            auto& p = *static_cast<const Vec3*>(address);
            return Json::array({WriteFloat(p.x), WriteFloat(p.y), WriteFloat(p.z)});
        }
        case ValueKind::Color: {
            auto& c = *static_cast<const Color*>(address);
            return Json::array({WriteFloat(c.r), WriteFloat(c.g), WriteFloat(c.b), WriteFloat(c.a)});
        }
        case ValueKind::Rect: {
            auto& r = *static_cast<const Rect*>(address);
            return Json::array({WriteFloat(r.x), WriteFloat(r.y), WriteFloat(r.width), WriteFloat(r.height)});
        }
        case ValueKind::List: {
            Json out = Json::array();
            size_t n = type.size(address);
            for (size_t i = 0; i < n; ++i)
                out.push_back(WriteValue(*type.element, type.atConst(address, i), refs, where.Index(i)));
            return out;
        }
        case ValueKind::Map: {
            Json out = Json::object();
            MapWriteContext ctx{&type, &out, &refs, &where};
            type.forEach(
                address,
                [](void* c, const std::string* text, int64_t key, const void* value) {
                    auto& x = *static_cast<MapWriteContext*>(c);
                    std::string k = text ? *text : MapKeyText(*x.type, key);
                    (*x.out)[k] = WriteValue(*x.type->element, value, *x.refs, x.where->Key(k));
                },
                &ctx);
            return out;
        }
        case ValueKind::Record: return WriteFields(RequireType(type.targetType, where), address, refs, where);
        case ValueKind::Polymorphic: {
            if (type.isNull(address)) return nullptr;
            const TypeInfo& t = RequireType(type.dynamicType(address), where);
            Json out = Json::object();
            out["type"] = t.Name();
            Json fields = WriteFields(t, type.mostDerived(address), refs, where);
            for (auto it = fields.begin(); it != fields.end(); ++it) out[it.key()] = it.value();
            return out;
        }
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef: return refs.Write(type, type.getObject(address));
        case ValueKind::ResourceRef: {
            std::shared_ptr<Resource> r = type.getResource(address);
            if (!r) return nullptr;
            if (r->ResourcePath().empty())
                Fail(where.Text(), "the resource was made in code and has no resource path to write");
            return r->ResourcePath();
        }
        case ValueKind::SpriteRef: return WriteSprite(*static_cast<const SpriteRef*>(address), where);
    }
    return nullptr;
}

Json WriteFields(const TypeInfo& type, const void* object, ReferenceWriter& refs, const Where& where) {
    Json out = Json::object();
    for (const FieldInfo* f : type.AllFields())
        out[f->name] = WriteValue(*f->type, type.FieldAddress(object, *f), refs, where.Member(f->name));
    if (FileFormFunction rewrite = type.ToReadableForm()) {
        JsonValue value = JsonValue::Parse(out.dump());
        rewrite(value);
        out = Json::parse(value.Dump());
    }
    return out;
}

// ---------------------------------------------------------------- copying

namespace {
struct MapCopyContext {
    const ValueType* type;
    void* to;
    const CopyMap* remap;
    const Where* where;
};
}  // namespace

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
            std::shared_ptr<void> object = t.CreateShared();
            CopyAllFields(t, object.get(), type.mostDerived(from), remap, where);
            type.assign(to, object, t.Upcast(object.get(), type.targetType));
            return;
        }
        case ValueKind::ObjectRef:
        case ValueKind::ComponentRef: {
            Object* o = type.getObject(from);
            if (remap && o)
                if (auto it = remap->find(o); it != remap->end()) o = it->second;
            type.setObject(to, o);
            return;
        }
        case ValueKind::ResourceRef: type.setResource(to, type.getResource(from)); return;
        case ValueKind::SpriteRef: *static_cast<SpriteRef*>(to) = *static_cast<const SpriteRef*>(from); return;
    }
}

void CopyAllFields(const TypeInfo& type, void* to, const void* from, const CopyMap* remap, const Where& where) {
    for (const FieldInfo* f : type.AllFields())
        CopyValue(*f->type, type.FieldAddress(to, *f), type.FieldAddress(from, *f), remap, where.Member(f->name));
}

}  // namespace Engine::SerializationDetail
