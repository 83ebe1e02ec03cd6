/*
 * Keeps one process-wide table of registered types and uses it to read and change their fields as
 * JSON text. Declare makes or resets a type's entry, then AddRegisteredField and
 * SetRegisteredFileForm fill it. Later queries walk from a type to its base by looking the base up
 * in the table at each step, so a base may be registered after the types derived from it.
 * FieldAccess finds a field, turns the object pointer into the field's address and hands that to
 * the JSON codec. The table has no lock, so registration must not run while another thread looks
 * types up.
 */
#include "engine/serialization/TypeRegistry.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/serialization/JsonCodec.hpp"

namespace Engine {
namespace {

// The name map owns the entries and the type map points at the same ones. Entries sit behind
// unique_ptr, so their addresses hold as the maps grow. The transparent std::less<> lets a
// string_view be looked up without building a string.
struct Registry {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

Registry& TheRegistry() {
    // Made on the first call, so a registration that runs during static initialization still finds
    // a built table.
    static Registry registry;
    return registry;
}

const char* CategoryName(TypeCategory c) {
    switch (c) {
        case TypeCategory::Component: return "component";
        case TypeCategory::Asset: return "data-asset";
        case TypeCategory::Record: return "record";
    }
    return "record";
}

}  // namespace

std::string Resource::ResourceName() const {
    auto slash = resourcePath_.find_last_of('/');
    // "Levels/One" gives "One"; a path without a slash is returned whole.
    return slash == std::string::npos ? resourcePath_ : resourcePath_.substr(slash + 1);
}

bool FieldInfo::HasTag(std::string_view tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

// ---------------------------------------------------------------- TypeInfo

const TypeInfo* TypeInfo::Base() const { return hasBase_ ? TypeRegistry::Find(baseType_) : nullptr; }

bool TypeInfo::IsA(std::type_index other) const {
    for (const TypeInfo* t = this; t; t = t->Base()) {
        if (t->cppType_ == other) return true;
        // The base's type is known from registration even when the base has no entry of its own;
        // without this test the walk would end before comparing it.
        if (t->hasBase_ && t->baseType_ == other) return true;
    }
    return false;
}

bool TypeInfo::IsA(const TypeInfo& other) const { return IsA(other.cppType_); }

// The two file-form functions are searched for separately, so a type that sets one and passes null
// for the other takes the other from its nearest base that has it.
FileFormFunction TypeInfo::ToStoredForm() const {
    for (const TypeInfo* t = this; t; t = t->Base())
        if (t->toStored_) return t->toStored_;
    return nullptr;
}

FileFormFunction TypeInfo::ToReadableForm() const {
    for (const TypeInfo* t = this; t; t = t->Base())
        if (t->toReadable_) return t->toReadable_;
    return nullptr;
}

// Registration sets at most one of the three, by category, and none for a type that is abstract or
// has no default constructor.
bool TypeInfo::CanCreate() const { return createComponent_ || createAsset_ || createShared_; }

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->Base()) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    // The chain runs from derived to base, so it is walked backwards to put base fields first. The
    // pointers returned point into the types' field lists and do not survive a new registration of
    // those types.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields_) out.push_back(&f);
    return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // A derived type's field hides a base field of the same name.
    for (const TypeInfo* t = this; t; t = t->Base())
        for (const FieldInfo& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

// Goes up one base at a time because a base part may lie at another address than the whole object,
// as with multiple inheritance; each toBase_ applies its own shift. Comparing baseType_ after the
// cast also reaches a base that is not registered.
void* TypeInfo::Upcast(void* object, std::type_index ancestor) const {
    const TypeInfo* t = this;
    void* p = object;
    while (t) {
        if (t->cppType_ == ancestor) return p;
        if (!t->hasBase_) return nullptr;
        p = t->toBase_(p);
        if (t->baseType_ == ancestor) return p;
        t = t->Base();
    }
    return nullptr;
}

void* TypeInfo::FieldAddress(void* object, const FieldInfo& field) const {
    // The address function casts its argument straight to the declaring type, so it must be given
    // a pointer to exactly that type.
    void* declaring = Upcast(object, field.declaringType->cppType_);
    if (!declaring)
        throw std::logic_error("field '" + field.name + "' of '" + field.declaringType->name_ +
                               "' does not belong to '" + name_ + "'");
    return field.address(declaring);
}

std::unique_ptr<Engine::Component> TypeInfo::CreateComponent() const {
    if (!createComponent_) throw SerializationError("component type '" + name_ + "' cannot be created (abstract)");
    return createComponent_();
}

std::shared_ptr<DataAsset> TypeInfo::CreateAsset() const {
    if (!createAsset_) throw SerializationError("data-asset type '" + name_ + "' cannot be created (abstract)");
    return createAsset_();
}

std::shared_ptr<void> TypeInfo::CreateShared() const {
    if (!createShared_) throw SerializationError("record type '" + name_ + "' cannot be created (abstract)");
    return createShared_();
}

// ---------------------------------------------------------------- registration

TypeInfo& TypeRegistry::Declare(const std::string& name, TypeCategory category, std::type_index type) {
    if (name.empty()) throw std::logic_error("a registered type needs a name");
    Registry& r = TheRegistry();
    if (auto it = r.byName.find(name); it != r.byName.end()) {
        TypeInfo& existing = *it->second;
        if (existing.cppType_ != type || existing.category_ != category)
            throw std::logic_error("type name '" + name + "' is already registered for another " +
                                   CategoryName(existing.category_) + " type");
        // The entry is reset in place, so TypeInfo pointers already handed out stay valid, while
        // pointers to its old fields do not. The base is cleared because Register sets one only
        // when a base is given.
        existing.fields_.clear();
        existing.toStored_ = nullptr;
        existing.toReadable_ = nullptr;
        existing.hasBase_ = false;
        existing.toBase_ = nullptr;
        return existing;
    }
    // One C++ type has one name; a second would leave the type lookup with two candidates.
    if (auto it = r.byType.find(type); it != r.byType.end())
        throw std::logic_error("type '" + name + "' is already registered as '" + it->second->name_ + "'");
    auto info = std::make_unique<TypeInfo>();
    info->name_ = name;
    info->category_ = category;
    info->cppType_ = type;
    // Taken before the move below, which leaves info empty.
    TypeInfo& ref = *info;
    r.byType[type] = &ref;
    r.byName.emplace(name, std::move(info));
    return ref;
}

void AddRegisteredField(TypeInfo& info, FieldInfo field) {
    if (field.name.empty()) throw std::logic_error("a field of '" + info.Name() + "' has no name");
    // Members that the file formats use themselves.
    static const char* const componentReserved[] = {"type", "id", "enabled"};
    static const char* const otherReserved[] = {"type"};
    // The lists differ in length and so in type; taking them by auto& keeps the array bounds that
    // std::begin and std::end need.
    auto clash = [&](auto& list) {
        return std::any_of(std::begin(list), std::end(list), [&](const char* r) { return field.name == r; });
    };
    // A record may have a field called "id" or "enabled", but a component may not.
    if (info.Category() == TypeCategory::Component ? clash(componentReserved) : clash(otherReserved))
        throw std::logic_error("field name '" + field.name + "' of '" + info.Name() +
                               "' is reserved by the file format");
    // Looks at this type's own fields only, so a derived type may reuse the name of a base field.
    for (const FieldInfo& f : info.OwnFields())
        if (f.name == field.name)
            throw std::logic_error("field '" + field.name + "' of '" + info.Name() + "' is registered twice");
    // The list is private and this function is not a friend; the cast is well defined because info
    // itself is not const.
    const_cast<std::vector<FieldInfo>&>(info.OwnFields()).push_back(std::move(field));
}

void SetRegisteredFileForm(TypeInfo& info, FileFormFunction toStored, FileFormFunction toReadable) {
    info.toStored_ = toStored;
    info.toReadable_ = toReadable;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Registry& r = TheRegistry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    Registry& r = TheRegistry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    // The map is ordered by name, which gives the sorted result.
    for (auto& [name, info] : TheRegistry().byName) out.push_back(info.get());
    return out;
}

// ---------------------------------------------------------------- FieldAccess

using namespace SerializationDetail;

namespace {
const FieldInfo& RequireField(const TypeInfo& type, std::string_view field) {
    const FieldInfo* f = type.FindField(field);
    if (!f) throw SerializationError(type.Name() + ": no field '" + std::string(field) + "'");
    return *f;
}

// Replaces the parser's error with a message naming the type and field being read. Nothing is
// returned after the catch, so this relies on Fail not returning.
JsonValue ParseText(const std::string& json, const Where& where) {
    try {
        return JsonValue::Parse(json);
    } catch (const JsonError&) { Fail(where.Text(), "not valid JSON text"); }
}
}  // namespace

void FieldAccess::ThrowUnregistered(const char* cppName) {
    throw SerializationError("type '" + DemangleName(cppName) + "' is not registered");
}

std::string FieldAccess::GetJson(const TypeInfo& type, const void* object, std::string_view field) {
    const FieldInfo& f = RequireField(type, field);
    ReferenceWriter refs;
    Where where{type.Name(), f.name};
    return JsonText(WriteValue(*f.type, type.FieldAddress(object, f), refs, where));
}

void FieldAccess::SetJson(const TypeInfo& type, void* object, std::string_view field, const std::string& json) {
    const FieldInfo& f = RequireField(type, field);
    Where where{type.Name(), f.name};
    const JsonValue value = ParseText(json, where);
    // Read into a fresh value first so that a bad value leaves the field as it was.
    std::shared_ptr<void> scratch = f.type->create();
    WorldReferences refs;
    ReadValue(*f.type, scratch.get(), value, refs, where);
    // Reached only when the whole value was read. The scratch value starts at its defaults, so
    // record members absent from the text end up at those defaults, not at the field's previous
    // values.
    f.type->moveAssign(type.FieldAddress(object, f), scratch.get());
}

std::string FieldAccess::ToJson(const ValueType& type, const void* value) {
    ReferenceWriter refs;
    return JsonText(WriteValue(type, value, refs, Where{"value", ""}));
}

void FieldAccess::FromJson(const ValueType& type, void* value, const std::string& json) {
    Where where{"value", ""};
    const JsonValue parsed = ParseText(json, where);
    // Scratch value for the same reason as in SetJson: a failed read leaves the caller's value
    // alone.
    std::shared_ptr<void> scratch = type.create();
    WorldReferences refs;
    ReadValue(type, scratch.get(), parsed, refs, where);
    type.moveAssign(value, scratch.get());
}

std::string FieldAccess::ObjectToJson(const TypeInfo& type, const void* object) {
    ReferenceWriter refs;
    return JsonText(WriteFields(type, object, refs, Where{type.Name(), ""}));
}

void FieldAccess::ObjectFromJson(const TypeInfo& type, void* object, const std::string& json) {
    Where where{type.Name(), ""};
    const JsonValue parsed = ParseText(json, where);
    WorldReferences refs;
    // Reads straight into the object, with no scratch value, so callers should not count on an
    // unchanged object after an error as they can with SetJson.
    ReadFields(type, object, parsed, refs, where);
}

void FieldAccess::CopyFields(const TypeInfo& type, void* to, const void* from) {
    CopyAllFields(type, to, from, nullptr, Where{type.Name(), ""});
}

}  // namespace Engine
