#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/serialization/Resource.hpp"
#include "engine/serialization/SerializationError.hpp"

// The registry of serialized types: component types, data-asset types and plain records, each
// with its serialized fields given as member pointers. Scenes, object templates and data assets
// are read and written through it, fields can be read and changed by name at run time, and
// scene objects are cloned through it.
//
//   TypeRegistry::Component<Door>("Door").Field("speed", &Door::speed).Field("target", &Door::target);
//   TypeRegistry::Asset<GameModeData>("GameModeData").Field("lives", &GameModeData::lives);
//   TypeRegistry::Record<SceneData>("SceneData").Field("name", &SceneData::name);
//   TypeRegistry::Record<StepWait, CinematicStepBase>("StepWait").Field("seconds", &StepWait::seconds);
//
// How each field kind is written in JSON:
//   bool, integers, float, double, std::string    JSON booleans, numbers and strings
//   enums                                           the value's name when the enumeration declares
//                                                   names (EnumInfo, engine/EnumNames.hpp), a list of
//                                                   names for a flags enumeration; else the integer.
//                                                   Integers are always accepted on read
//   LayerMask                                       a list of layer names (["Ground", "Ladders"]),
//                                                   "Everything" for every layer; an integer when a
//                                                   set bit has no name. Integers are always read
//   Vec2 / Vec3 / Color / Rect                      arrays [x, y] / [x, y, z] / [r, g, b, a] /
//                                                   [x, y, width, height]; a Vec3 may be given
//                                                   as [x, y] (z = 0), a Color as [r, g, b] (a = 1)
//   std::vector<X>                                  an array
//   std::map<std::string, X>, std::map<int, X>      an object; integer keys as decimal text, enum
//                                                   keys by name (decimal text is still read)
//   a registered record                             an object of its fields; missing members keep
//                                                   their defaults, unknown members are an error
//   std::shared_ptr<Base> (Base polymorphic)        null, or an object whose "type" member names a
//                                                   registered record derived from Base
//   Handle<SceneObject>, Handle<T> (T a component)  null, a local id (integer "id" of an object
//                                                   or component in the same file) or a path of
//                                                   names from a root of the scene or template
//                                                   ("Level/Door"); a component reference to an
//                                                   object takes its first component of type T
//   std::shared_ptr<T> (T a DataAsset or            null or the resource path, loaded through
//   ObjectTemplate)                                 Resources
//   SpriteRef (std::shared_ptr<const Sprite>)       null; the content path of an image, whose whole
//                                                   picture is the sprite ("Sprites/Hero.png", pivot
//                                                   at its centre, 8 pixels per unit); or an object,
//                                                   either {"image": path, "rect": [x, y, w, h],
//                                                   "pivot": [x, y], "pixelsPerUnit": n} (a part of
//                                                   an image, rect in pixels from its top left; all
//                                                   but "image" optional) or {"solid": [r, g, b, a],
//                                                   "size": [w, h], "pivot": [x, y], "pixelsPerUnit": n}
//                                                   (a placeholder of one colour, size in pixels).
//                                                   The same text gives the same shared sprite, and
//                                                   a sprite is written back as it was read; one
//                                                   made in code cannot be written
//
// A type may describe its fields in its own class with `static void Describe(TypeBuilder<T>&)`;
// registering it (Component/Asset/Record) then takes that description, so a folder's list of
// registrations names only the types:
//
//   class Door : public Engine::Component {
//   public:
//       float speed = 1;
//       static void Describe(Engine::TypeBuilder<Door>& t) { t.Field("speed", &Door::speed); }
//   };
//   TypeRegistry::Component<Door>("Door");
//
// A type may also let files give its fields in a second, readable form (the character engine's
// movement parameters by name instead of by index): TypeBuilder::FileForm names two functions,
// one turning a file's object into the stored form before its fields are read, one turning a
// written object into the readable form. Types registered with it as their base inherit them.
//
// Registration is meant to happen once at start-up, on the main thread. Registering the same
// type under the same name again replaces its field list.

namespace Engine {

class ObjectTemplate;
class TypeInfo;
struct Sprite;

enum class ValueKind {
    Bool,
    Int,
    Enum,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Color,
    Rect,
    List,
    Map,
    Record,
    Polymorphic,   // std::shared_ptr<Base> of a registered record hierarchy
    ObjectRef,     // Handle<SceneObject>
    ComponentRef,  // Handle<T>, T a component
    ResourceRef,   // std::shared_ptr<T>, T a data asset or an object template
    SpriteRef,     // std::shared_ptr<const Sprite>, a sprite by content path or placeholder
};

/// Describes one C++ value type that a field may have, with type-erased operations on a value
/// of it (the `void*` arguments point at such a value). Made by ValueTypeOf<T>().
struct ValueType {
    ValueKind kind = ValueKind::Bool;
    std::type_index cppType = typeid(void);
    /// The C++ type behind a record, a polymorphic base, a component or resource reference.
    std::type_index targetType = typeid(void);
    /// A new default value, and moving one value over another (both of this type).
    std::shared_ptr<void> (*create)() = nullptr;
    void (*moveAssign)(void* to, void* from) = nullptr;

    // Bool
    bool (*getBool)(const void*) = nullptr;
    void (*setBool)(void*, bool) = nullptr;
    // Int and Enum: signed values through the int64 pair, unsigned through the uint64 pair.
    bool isSigned = true;
    int64_t minValue = 0;
    uint64_t maxValue = 0;
    int64_t (*getInt)(const void*) = nullptr;
    void (*setInt)(void*, int64_t) = nullptr;
    uint64_t (*getUInt)(const void*) = nullptr;
    void (*setUInt)(void*, uint64_t) = nullptr;
    /// Enum: the names of its values (nullptr when the enumeration declares none).
    const EnumNameTable* enumNames = nullptr;
    /// Int: a LayerMask, written as the names of its layers.
    bool layerMask = false;
    // Float and Double
    double (*getReal)(const void*) = nullptr;
    void (*setReal)(void*, double) = nullptr;

    // List (element) and Map (value)
    const ValueType* element = nullptr;
    size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, size_t) = nullptr;
    void* (*at)(void*, size_t) = nullptr;
    const void* (*atConst)(const void*, size_t) = nullptr;
    // Map: keys are text, or integers (ints and enums) when keyIsInt.
    bool keyIsInt = false;
    /// Map with enum keys: the key enumeration's names (nullptr when it declares none).
    bool keyIsEnum = false;
    const EnumNameTable* keyNames = nullptr;
    int64_t keyMin = 0;
    int64_t keyMax = 0;
    void (*clear)(void*) = nullptr;
    void* (*insertText)(void*, const std::string&) = nullptr;
    void* (*insertInt)(void*, int64_t) = nullptr;
    using MapVisitor = void (*)(void* context, const std::string* textKey, int64_t intKey, const void* value);
    void (*forEach)(const void*, MapVisitor, void* context) = nullptr;
    using MutableMapVisitor = void (*)(void* context, void* value);
    void (*forEachMutable)(void*, MutableMapVisitor, void* context) = nullptr;

    // Polymorphic (std::shared_ptr<Base>)
    bool (*isNull)(const void*) = nullptr;
    void (*reset)(void*) = nullptr;
    std::type_index (*dynamicType)(const void*) = nullptr;
    void* (*mostDerived)(const void*) = nullptr;
    /// Stores `object` (which owns the value) as a Base pointing at `basePointer`.
    void (*assign)(void*, std::shared_ptr<void> object, void* basePointer) = nullptr;

    // ObjectRef and ComponentRef
    Object* (*getObject)(const void*) = nullptr;
    /// False when the object is of the wrong kind (a component of another type).
    bool (*setObject)(void*, Object*) = nullptr;
    Component* (*findOn)(const SceneObject&) = nullptr;

    // ResourceRef
    bool isTemplate = false;
    std::shared_ptr<Resource> (*getResource)(const void*) = nullptr;
    bool (*setResource)(void*, std::shared_ptr<Resource>) = nullptr;
};

template <class T> const ValueType& ValueTypeOf();

/// One serialized field of a registered type.
struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    /// The registered type that declares the field (a base's fields are declared by the base).
    const TypeInfo* declaringType = nullptr;
    /// Marks given at registration (the character engine's tagged properties).
    std::vector<std::string> tags;
    /// The field's address in an object of the declaring type.
    std::function<void*(void*)> address;

    bool HasTag(std::string_view tag) const;
    template <class V> bool Is() const { return type->cppType == std::type_index(typeid(V)); }
};

enum class TypeCategory { Component, Asset, Record };

class JsonValue;
/// Turns one form of a type's JSON object into the other (see TypeBuilder::FileForm).
using FileFormFunction = void (*)(JsonValue& object);

/// A registered type: its name, category, base and fields.
class TypeInfo {
public:
    const std::string& Name() const { return name_; }
    TypeCategory Category() const { return category_; }
    std::type_index CppType() const { return cppType_; }
    /// The registered base type (nullptr for none, or while the base is not registered yet).
    const TypeInfo* Base() const;
    /// True for this type and types derived from it through registered bases.
    bool IsA(const TypeInfo& other) const;
    bool IsA(std::type_index other) const;
    bool CanCreate() const;
    /// For component types: the type's execution order value (see Component).
    int ExecutionOrder() const { return executionOrder_; }

    /// Fields declared by this type alone, in registration order.
    const std::vector<FieldInfo>& OwnFields() const { return fields_; }
    /// Every field, bases first, in registration order.
    std::vector<const FieldInfo*> AllFields() const;
    const FieldInfo* FindField(std::string_view name) const;

    /// The address of a field in an object of this type (`object` points at this type; fields
    /// of a base are reached through the base).
    void* FieldAddress(void* object, const FieldInfo& field) const;
    const void* FieldAddress(const void* object, const FieldInfo& field) const {
        return FieldAddress(const_cast<void*>(object), field);
    }
    /// Typed access; nullptr when the field is of another C++ type.
    template <class V> V* Get(void* object, const FieldInfo& field) const {
        return field.Is<V>() ? static_cast<V*>(FieldAddress(object, field)) : nullptr;
    }

    /// The file-form functions of this type or its nearest registered base that has them
    /// (nullptr for none).
    FileFormFunction ToStoredForm() const;
    FileFormFunction ToReadableForm() const;

    /// Converts a pointer to this type into a pointer to `ancestor` (nullptr when it is not one).
    void* Upcast(void* object, std::type_index ancestor) const;

    // --- creation (for types that are not abstract and can be made by default) ---
    std::unique_ptr<Engine::Component> CreateComponent() const;
    std::shared_ptr<DataAsset> CreateAsset() const;
    /// A new record as a shared object; the pointer is to this type.
    std::shared_ptr<void> CreateShared() const;

private:
    friend class TypeRegistry;
    friend void SetRegisteredFileForm(TypeInfo& info, FileFormFunction toStored, FileFormFunction toReadable);
    template <class T> friend class TypeBuilder;
    std::string name_;
    TypeCategory category_ = TypeCategory::Record;
    std::type_index cppType_ = typeid(void);
    bool hasBase_ = false;
    std::type_index baseType_ = typeid(void);
    void* (*toBase_)(void*) = nullptr;
    int executionOrder_ = 0;
    std::vector<FieldInfo> fields_;
    FileFormFunction toStored_ = nullptr;
    FileFormFunction toReadable_ = nullptr;
    std::unique_ptr<Engine::Component> (*createComponent_)() = nullptr;
    std::shared_ptr<DataAsset> (*createAsset_)() = nullptr;
    std::shared_ptr<void> (*createShared_)() = nullptr;
};

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

    /// Adds a serialized field. `member` may be declared by T or by a base class of T; `tags`
    /// are free marks read back through FieldInfo::tags.
    template <class M, class C>
    TypeBuilder& Field(const std::string& name, M C::*member, std::initializer_list<const char*> tags = {}) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the registered type or a base");
        FieldInfo f;
        f.name = name;
        f.type = &ValueTypeOf<M>();
        f.declaringType = info_;
        for (const char* t : tags) f.tags.emplace_back(t);
        f.address = [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); };
        AddField(std::move(f));
        return *this;
    }
    /// Lets files give this type's fields in a second form: `toStored` rewrites a file's object
    /// into the form the fields read before they are read; `toReadable` rewrites an object as
    /// written into the readable form (and leaves it as it is when that form would lose anything).
    TypeBuilder& FileForm(FileFormFunction toStored, FileFormFunction toReadable) {
        SetRegisteredFileForm(*info_, toStored, toReadable);
        return *this;
    }
    const TypeInfo& Info() const { return *info_; }

private:
    void AddField(FieldInfo field);
    TypeInfo* info_;
};

void AddRegisteredField(TypeInfo& info, FieldInfo field);
void SetRegisteredFileForm(TypeInfo& info, FileFormFunction toStored, FileFormFunction toReadable);
template <class T> void TypeBuilder<T>::AddField(FieldInfo field) { AddRegisteredField(*info_, std::move(field)); }

class TypeRegistry {
public:
    /// A component type (T derives from Engine::Component). Scene files name it in "type".
    template <class T, class Base = void> static TypeBuilder<T> Component(const std::string& name);
    /// A data-asset type (T derives from DataAsset). Asset files name it in "type".
    template <class T, class Base = void> static TypeBuilder<T> Asset(const std::string& name);
    /// A plain record: a nested field, a list element, or (with a polymorphic Base) an element
    /// of a std::shared_ptr<Base> list whose "type" names it.
    template <class T, class Base = void> static TypeBuilder<T> Record(const std::string& name);

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    template <class T> static const TypeInfo* Find() { return Find(std::type_index(typeid(T))); }
    /// The registered type of an object's own (dynamic) class; nullptr when not registered.
    template <class T> static const TypeInfo* TypeOf(const T& object) {
        if constexpr (std::is_polymorphic_v<T>) return Find(std::type_index(typeid(object)));
        else return Find(std::type_index(typeid(T)));
    }
    /// Every registered type, sorted by name.
    static std::vector<const TypeInfo*> All();

private:
    template <class T, class Base> static TypeBuilder<T> Register(const std::string& name, TypeCategory category);
    static TypeInfo& Declare(const std::string& name, TypeCategory category, std::type_index type);
};

/// Reads and changes fields by name at run time. `object` is any object of a registered type
/// (a component, a data asset, a record); its own class decides which fields it has.
class FieldAccess {
public:
    /// The field's value as JSON text (the same form as in files). Throws SerializationError
    /// for an unregistered type or an unknown field.
    template <class T> static std::string GetJson(const T& object, std::string_view field) {
        auto [info, ptr] = Resolve(object);
        return GetJson(*info, ptr, field);
    }
    /// Sets the field from JSON text; on a bad value the field is left unchanged and
    /// SerializationError is thrown. References by path are looked up in the current world.
    template <class T> static void SetJson(T& object, std::string_view field, const std::string& json) {
        auto [info, ptr] = Resolve(object);
        SetJson(*info, const_cast<void*>(ptr), field, json);
    }
    /// Typed access: the field when it exists and is exactly of type V, else nullptr.
    template <class V, class T> static V* Get(T& object, std::string_view field) {
        const TypeInfo* info = TypeRegistry::TypeOf(object);
        if (!info) return nullptr;
        const FieldInfo* f = info->FindField(field);
        if (!f) return nullptr;
        return info->Get<V>(MostDerived(object), *f);
    }
    /// Typed set: false (and nothing changed) when there is no such field of type V.
    template <class V, class T> static bool Set(T& object, std::string_view field, const V& value) {
        V* p = Get<V>(object, field);
        if (!p) return false;
        *p = value;
        return true;
    }

    static std::string GetJson(const TypeInfo& type, const void* object, std::string_view field);
    static void SetJson(const TypeInfo& type, void* object, std::string_view field, const std::string& json);
    /// A value of any described type as JSON text, and back.
    static std::string ToJson(const ValueType& type, const void* value);
    static void FromJson(const ValueType& type, void* value, const std::string& json);
    /// Every serialized field of the object as one JSON object text, and back (missing members
    /// keep their values).
    static std::string ObjectToJson(const TypeInfo& type, const void* object);
    static void ObjectFromJson(const TypeInfo& type, void* object, const std::string& json);

    /// Copies every serialized field of `from` into `to` (both of `type`), deeply: polymorphic
    /// elements are copied, not shared; assets and templates are shared.
    static void CopyFields(const TypeInfo& type, void* to, const void* from);

    template <class T> static void* MostDerived(T& object) {
        if constexpr (std::is_polymorphic_v<T>) return const_cast<void*>(dynamic_cast<const void*>(&object));
        else return const_cast<void*>(static_cast<const void*>(&object));
    }

private:
    template <class T> static std::pair<const TypeInfo*, const void*> Resolve(const T& object) {
        const TypeInfo* info = TypeRegistry::TypeOf(object);
        if (!info) ThrowUnregistered(typeid(object).name());
        return {info, MostDerived(const_cast<T&>(object))};
    }
    [[noreturn]] static void ThrowUnregistered(const char* cppName);
};

// ------------------------------------------------------------------ implementation details

namespace SerializationDetail {

template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type { using Element = E; };
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {
    using Key = K;
    using Value = V;
};
template <class T> struct IsSharedPtr : std::false_type {};
template <class P> struct IsSharedPtr<std::shared_ptr<P>> : std::true_type { using Pointee = P; };
template <class T> struct IsHandle : std::false_type {};
template <class P> struct IsHandle<Handle<P>> : std::true_type { using Pointee = P; };

template <class T> constexpr bool IsIntegerKind = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class I> void DescribeInteger(ValueType& v) {
    v.isSigned = std::is_signed_v<I>;
    v.minValue = static_cast<int64_t>(std::numeric_limits<I>::min());
    v.maxValue = static_cast<uint64_t>(std::numeric_limits<I>::max());
    if constexpr (std::is_signed_v<I>) {
        v.getInt = [](const void* p) { return static_cast<int64_t>(*static_cast<const I*>(p)); };
        v.setInt = [](void* p, int64_t x) { *static_cast<I*>(p) = static_cast<I>(x); };
    } else {
        v.getUInt = [](const void* p) { return static_cast<uint64_t>(*static_cast<const I*>(p)); };
        v.setUInt = [](void* p, uint64_t x) { *static_cast<I*>(p) = static_cast<I>(x); };
    }
}

template <class E> void DescribeEnum(ValueType& v) {
    using U = std::underlying_type_t<E>;
    v.isSigned = std::is_signed_v<U>;
    v.minValue = static_cast<int64_t>(std::numeric_limits<U>::min());
    v.maxValue = static_cast<uint64_t>(std::numeric_limits<U>::max());
    if constexpr (std::is_signed_v<U>) {
        v.getInt = [](const void* p) { return static_cast<int64_t>(static_cast<U>(*static_cast<const E*>(p))); };
        v.setInt = [](void* p, int64_t x) { *static_cast<E*>(p) = static_cast<E>(static_cast<U>(x)); };
    } else {
        v.getUInt = [](const void* p) { return static_cast<uint64_t>(static_cast<U>(*static_cast<const E*>(p))); };
        v.setUInt = [](void* p, uint64_t x) { *static_cast<E*>(p) = static_cast<E>(static_cast<U>(x)); };
    }
}

template <class K> int64_t KeyToInt(const K& k) {
    if constexpr (std::is_enum_v<K>) return static_cast<int64_t>(static_cast<std::underlying_type_t<K>>(k));
    else return static_cast<int64_t>(k);
}
template <class K> K KeyFromInt(int64_t x) {
    if constexpr (std::is_enum_v<K>) return static_cast<K>(static_cast<std::underlying_type_t<K>>(x));
    else return static_cast<K>(x);
}

template <class T> ValueType Describe() {
    ValueType v;
    v.cppType = typeid(T);
    v.targetType = typeid(T);
    v.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    v.moveAssign = [](void* to, void* from) { *static_cast<T*>(to) = std::move(*static_cast<T*>(from)); };
    if constexpr (std::is_same_v<T, bool>) {
        v.kind = ValueKind::Bool;
        v.getBool = [](const void* p) { return *static_cast<const bool*>(p); };
        v.setBool = [](void* p, bool x) { *static_cast<bool*>(p) = x; };
    } else if constexpr (std::is_enum_v<T>) {
        v.kind = ValueKind::Enum;
        DescribeEnum<T>(v);
        v.enumNames = EnumNameTableOf<T>();
    } else if constexpr (IsIntegerKind<T>) {
        v.kind = ValueKind::Int;
        DescribeInteger<T>(v);
    } else if constexpr (std::is_same_v<T, LayerMask>) {
        v.kind = ValueKind::Int;
        v.layerMask = true;
        v.isSigned = true;
        v.minValue = std::numeric_limits<int32_t>::min();
        v.maxValue = std::numeric_limits<int32_t>::max();
        v.getInt = [](const void* p) { return static_cast<int64_t>(static_cast<const LayerMask*>(p)->value); };
        v.setInt = [](void* p, int64_t x) { static_cast<LayerMask*>(p)->value = static_cast<int32_t>(x); };
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        v.kind = std::is_same_v<T, float> ? ValueKind::Float : ValueKind::Double;
        v.getReal = [](const void* p) { return static_cast<double>(*static_cast<const T*>(p)); };
        v.setReal = [](void* p, double x) { *static_cast<T*>(p) = static_cast<T>(x); };
    } else if constexpr (std::is_same_v<T, std::string>) {
        v.kind = ValueKind::String;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        v.kind = ValueKind::Vec2;
    } else if constexpr (std::is_same_v<T, Vec3>) {
        v.kind = ValueKind::Vec3;
    } else if constexpr (std::is_same_v<T, Color>) {
        v.kind = ValueKind::Color;
    } else if constexpr (std::is_same_v<T, Rect>) {
        v.kind = ValueKind::Rect;
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        static_assert(!std::is_same_v<E, bool>, "std::vector<bool> cannot be a serialized field");
        v.kind = ValueKind::List;
        v.element = &ValueTypeOf<E>();
        v.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
        v.resize = [](void* p, size_t n) { static_cast<T*>(p)->resize(n); };
        v.at = [](void* p, size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
        v.atConst = [](const void* p, size_t i) -> const void* { return &(*static_cast<const T*>(p))[i]; };
    } else if constexpr (IsMap<T>::value) {
        using K = typename IsMap<T>::Key;
        using V = typename IsMap<T>::Value;
        static_assert(std::is_same_v<K, std::string> || IsIntegerKind<K> || std::is_enum_v<K>,
                      "dictionary keys must be std::string, integers or enums");
        v.kind = ValueKind::Map;
        v.element = &ValueTypeOf<V>();
        v.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
        v.clear = [](void* p) { static_cast<T*>(p)->clear(); };
        if constexpr (std::is_same_v<K, std::string>) {
            v.insertText = [](void* p, const std::string& k) -> void* { return &(*static_cast<T*>(p))[k]; };
            v.forEach = [](const void* p, ValueType::MapVisitor fn, void* ctx) {
                for (const auto& [k, x] : *static_cast<const T*>(p)) fn(ctx, &k, 0, &x);
            };
        } else {
            v.keyIsInt = true;
            if constexpr (std::is_enum_v<K>) {
                v.keyIsEnum = true;
                v.keyNames = EnumNameTableOf<K>();
            }
            using KI =
                typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
            v.keyMin = static_cast<int64_t>(std::numeric_limits<KI>::min());
            v.keyMax = static_cast<uint64_t>(std::numeric_limits<KI>::max()) > static_cast<uint64_t>(INT64_MAX)
                           ? INT64_MAX
                           : static_cast<int64_t>(std::numeric_limits<KI>::max());
            v.insertInt = [](void* p, int64_t k) -> void* { return &(*static_cast<T*>(p))[KeyFromInt<K>(k)]; };
            v.forEach = [](const void* p, ValueType::MapVisitor fn, void* ctx) {
                for (const auto& [k, x] : *static_cast<const T*>(p)) fn(ctx, nullptr, KeyToInt(k), &x);
            };
        }
        v.forEachMutable = [](void* p, ValueType::MutableMapVisitor fn, void* ctx) {
            for (auto& [k, x] : *static_cast<T*>(p)) fn(ctx, &x);
        };
    } else if constexpr (std::is_same_v<T, std::shared_ptr<const Sprite>>) {
        v.kind = ValueKind::SpriteRef;
    } else if constexpr (IsSharedPtr<T>::value) {
        using P = typename IsSharedPtr<T>::Pointee;
        v.targetType = typeid(P);
        if constexpr (std::is_base_of_v<Resource, P>) {
            v.kind = ValueKind::ResourceRef;
            v.isTemplate = std::is_same_v<P, ObjectTemplate>;
            v.getResource = [](const void* p) -> std::shared_ptr<Resource> { return *static_cast<const T*>(p); };
            v.setResource = [](void* p, std::shared_ptr<Resource> r) {
                if (!r) {
                    static_cast<T*>(p)->reset();
                    return true;
                }
                auto typed = std::dynamic_pointer_cast<P>(r);
                if (!typed) return false;
                *static_cast<T*>(p) = std::move(typed);
                return true;
            };
        } else {
            static_assert(std::is_polymorphic_v<P>,
                          "a std::shared_ptr field must point at a data asset, an object template or a "
                          "polymorphic record base");
            v.kind = ValueKind::Polymorphic;
            v.isNull = [](const void* p) { return !*static_cast<const T*>(p); };
            v.reset = [](void* p) { static_cast<T*>(p)->reset(); };
            v.dynamicType = [](const void* p) { return std::type_index(typeid(**static_cast<const T*>(p))); };
            v.mostDerived = [](const void* p) -> void* {
                return const_cast<void*>(dynamic_cast<const void*>(static_cast<const T*>(p)->get()));
            };
            v.assign = [](void* p, std::shared_ptr<void> object, void* base) {
                *static_cast<T*>(p) = std::shared_ptr<P>(std::move(object), static_cast<P*>(base));
            };
        }
    } else if constexpr (IsHandle<T>::value) {
        using P = typename IsHandle<T>::Pointee;
        v.targetType = typeid(P);
        v.getObject = [](const void* p) -> Object* { return static_cast<const T*>(p)->Get(); };
        if constexpr (std::is_same_v<P, SceneObject>) {
            v.kind = ValueKind::ObjectRef;
            v.setObject = [](void* p, Object* o) {
                if (!o) {
                    static_cast<T*>(p)->Reset();
                    return true;
                }
                auto* so = dynamic_cast<SceneObject*>(o);
                if (!so) return false;
                *static_cast<T*>(p) = Handle<SceneObject>(so);
                return true;
            };
        } else {
            static_assert(std::is_base_of_v<Engine::Component, P>,
                          "a Handle field must name a scene object or a component");
            v.kind = ValueKind::ComponentRef;
            v.setObject = [](void* p, Object* o) {
                if (!o) {
                    static_cast<T*>(p)->Reset();
                    return true;
                }
                auto* c = dynamic_cast<P*>(o);
                if (!c) return false;
                *static_cast<T*>(p) = Handle<P>(c);
                return true;
            };
            v.findOn = [](const SceneObject& o) -> Engine::Component* { return o.GetComponent<P>(); };
        }
    } else {
        static_assert(
            std::is_class_v<T> && std::is_default_constructible_v<T>,
            "unsupported field type: use bool, integers, enums, float, double, std::string, "
            "Vec2, Vec3, Color, Rect, std::vector, std::map, Handle, std::shared_ptr, SpriteRef or a registered record");
        v.kind = ValueKind::Record;
    }
    return v;
}

}  // namespace SerializationDetail

template <class T> const ValueType& ValueTypeOf() {
    static const ValueType type = SerializationDetail::Describe<T>();
    return type;
}

template <class T, class Base> TypeBuilder<T> TypeRegistry::Register(const std::string& name, TypeCategory category) {
    TypeInfo& info = Declare(name, category, typeid(T));
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of the registered type");
        info.hasBase_ = true;
        info.baseType_ = typeid(Base);
        info.toBase_ = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
    }
    if constexpr (std::is_base_of_v<Engine::Component, T>) info.executionOrder_ = ExecutionOrderOf<T>();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        if constexpr (std::is_base_of_v<Engine::Component, T>)
            info.createComponent_ = []() -> std::unique_ptr<Engine::Component> { return Engine::NewComponent<T>(); };
        else if constexpr (std::is_base_of_v<DataAsset, T>)
            info.createAsset_ = []() -> std::shared_ptr<DataAsset> { return std::make_shared<T>(); };
        else info.createShared_ = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    TypeBuilder<T> builder(info);
    // A type describes its own serialized fields next to its class:
    //   static void Describe(Engine::TypeBuilder<Door>& t) { t.Field("speed", &Door::speed); }
    // A base's Describe takes a builder of the base and is not picked up for a derived type.
    if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) T::Describe(builder);
    return builder;
}

template <class T, class Base> TypeBuilder<T> TypeRegistry::Component(const std::string& name) {
    static_assert(std::is_base_of_v<Engine::Component, T>, "a component type derives from Engine::Component");
    return Register<T, Base>(name, TypeCategory::Component);
}

template <class T, class Base> TypeBuilder<T> TypeRegistry::Asset(const std::string& name) {
    static_assert(std::is_base_of_v<DataAsset, T>, "a data-asset type derives from Engine::DataAsset");
    return Register<T, Base>(name, TypeCategory::Asset);
}

template <class T, class Base> TypeBuilder<T> TypeRegistry::Record(const std::string& name) {
    static_assert(!std::is_base_of_v<Engine::Component, T> && !std::is_base_of_v<Resource, T>,
                  "components and data assets have their own registration");
    return Register<T, Base>(name, TypeCategory::Record);
}

}  // namespace Engine
