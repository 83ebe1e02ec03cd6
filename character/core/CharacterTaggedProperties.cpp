// Tagged properties: movement fields registered with a tag are changed by the tag's name on
// every movement of the character that has them, without knowing the movement classes.
#include <algorithm>
#include <typeinfo>

#include "character/core/Character.hpp"
#include "character/core/Movement.hpp"
#include "engine/Console.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {
// WalkTaggedFields calls this once for each field and movement whose callback returned false, so a
// single call on a tag can log several warnings. It only logs: the walk goes on, and fields
// already changed stay changed.
void WrongKind(const std::string& name) {
    Engine::Console::Warning("Tried to set wrong value type for named attribute " + name +
                             " this may cause crashes in builds");
}

// Compares the exact run-time class, because typeid on a polymorphic reference yields the most
// derived type. Listing a base class therefore does not exclude movements of classes derived from
// it. A null list excludes nothing.
bool IsExcluded(const Movement& m, const std::vector<std::type_index>* excluded) {
    if (!excluded) return false;
    const std::type_index type(typeid(m));
    return std::find(excluded->begin(), excluded->end(), type) != excluded->end();
}

/// Sets a field to a value of the kind it holds; false when the value is of another kind.
bool Assign(const Engine::ValueType& type, void* field, const TaggedValue& value) {
    switch (type.kind) {
        case Engine::ValueKind::Bool: {
            // Anything but an integer 0 or a false flag switches a flag on.
            bool on = true;
            // A float or a string matches neither test and leaves the flag on, so even 0.0f
            // switches it on. This kind never reports a mismatch.
            if (const auto* i = std::get_if<int32_t>(&value)) on = *i != 0;
            else if (const auto* b = std::get_if<bool>(&value)) on = *b;
            type.setBool(field, on);
            return true;
        }
        case Engine::ValueKind::Float:
        case Engine::ValueKind::Double:
            // An integer is accepted for a real field, so 3 is stored as 3.0; a bool or a string
            // is refused and the field keeps its value.
            if (const auto* f = std::get_if<float>(&value)) type.setReal(field, *f);
            else if (const auto* i = std::get_if<int32_t>(&value)) type.setReal(field, *i);
            else return false;
            return true;
        case Engine::ValueKind::Int:
            // The lower bound is tested on the signed value. The upper bound is unsigned, so
            // negatives are raised to 0 first; otherwise -5 would convert to a huge number and
            // fail. With limits -128 and 127, -5 is stored and 200 is refused. Unsigned fields are
            // refused whatever the value.
            if (const auto* i = std::get_if<int32_t>(&value);
                i && type.isSigned && *i >= type.minValue && static_cast<uint64_t>(std::max(*i, 0)) <= type.maxValue) {
                type.setInt(field, *i);
                return true;
            }
            return false;
        case Engine::ValueKind::String:
            if (const auto* s = std::get_if<std::string>(&value)) {
                *static_cast<std::string*>(field) = *s;
                return true;
            }
            return false;
        default: return false;
    }
}
}  // namespace

// Builds the tag index from the movements present now, so it has to run again when a movement of a
// new class joins the list; until then that class's own fields are not found. The index holds
// pointers to field descriptions, not addresses inside movements, which WalkTaggedFields works out
// on each call.
void Character::CreateNamedPropertiesDictionary() {
    namedProperties.clear();
    for (const auto& handle : movements) {
        const Movement* m = handle.Get();
        if (!m) continue;
        const Engine::TypeInfo* info = Engine::TypeRegistry::TypeOf(*m);
        if (!info) continue;
        for (const Engine::FieldInfo* field : info->AllFields()) {
            for (const std::string& tag : field->tags) {
                auto& fields = namedProperties[tag];
                // Two movements of one class share their fields: each field is listed once, so
                // that adding or multiplying changes every movement exactly once.
                if (std::find(fields.begin(), fields.end(), field) == fields.end()) fields.push_back(field);
            }
        }
    }
}

// Calls fn for each pair of a field listed under the tag and a movement that has that field. An
// unknown tag does nothing and logs nothing. fn receives the field and its address in that
// movement, and returns false to have the mismatch logged.
template <class F>
void Character::WalkTaggedFields(const std::string& name, const std::vector<std::type_index>* excluded, F&& fn) {
    const auto entry = namedProperties.find(name);
    if (entry == namedProperties.end()) return;
    for (const Engine::FieldInfo* field : entry->second) {
        for (const auto& handle : movements) {
            Movement* m = handle.Get();
            if (!m || IsExcluded(*m, excluded)) continue;
            const Engine::TypeInfo* info = Engine::TypeRegistry::TypeOf(*m);
            // The list under a tag can mix fields of unrelated classes. A movement is touched only
            // if its class is, or derives from, the class that declares the field; the others are
            // skipped without a warning, since lacking the field is normal.
            if (!info || !field->declaringType || !info->IsA(*field->declaringType)) continue;
            void* address = info->FieldAddress(Engine::FieldAccess::MostDerived(*m), *field);
            if (!fn(*field, address)) WrongKind(name);
        }
    }
}

// The null list means no movement is excluded. Fields that cannot take the value are reported and
// skipped while the rest are still set.
void Character::SetTaggedProperty(const std::string& name, const TaggedValue& value) {
    WalkTaggedFields(name, nullptr,
                     [&](const Engine::FieldInfo& f, void* address) { return Assign(*f.type, address, value); });
}

void Character::SetTaggedProperty(const std::string& name, const TaggedValue& value,
                                  const std::vector<std::type_index>& excludedTypes) {
    WalkTaggedFields(name, &excludedTypes,
                     [&](const Engine::FieldInfo& f, void* address) { return Assign(*f.type, address, value); });
}

namespace {
// Wraps an arithmetic operation as a callback for WalkTaggedFields. Fields that are neither Float
// nor Double are left untouched and give false, which makes the walk log a warning. The operation
// is captured by copy because the returned callback outlives this function's parameter.
template <class Op> auto FloatChange(Op op) {
    return [op](const Engine::FieldInfo& f, void* address) {
        const Engine::ValueType& type = *f.type;
        if (type.kind != Engine::ValueKind::Float && type.kind != Engine::ValueKind::Double) return false;
        type.setReal(address, op(type.getReal(address)));
        return true;
    };
}
}  // namespace

// The sum is worked out in float even for a Double field, so digits beyond float precision are
// lost: adding 0 to 16777217.0 stores 16777216.0.
void Character::AddToTaggedProperty(const std::string& name, float value) {
    WalkTaggedFields(name, nullptr,
                     FloatChange([value](double v) { return static_cast<double>(static_cast<float>(v) + value); }));
}

void Character::AddToTaggedProperty(const std::string& name, float value,
                                    const std::vector<std::type_index>& excludedTypes) {
    WalkTaggedFields(name, &excludedTypes,
                     FloatChange([value](double v) { return static_cast<double>(static_cast<float>(v) + value); }));
}

// Also computed in float. A factor can be undone by its reciprocal (0.5, then 2), but a factor of
// 0 wipes the old value for good.
void Character::MultiplyTaggedProperty(const std::string& name, float value) {
    WalkTaggedFields(name, nullptr,
                     FloatChange([value](double v) { return static_cast<double>(static_cast<float>(v) * value); }));
}

void Character::MultiplyTaggedProperty(const std::string& name, float value,
                                       const std::vector<std::type_index>& excludedTypes) {
    WalkTaggedFields(name, &excludedTypes,
                     FloatChange([value](double v) { return static_cast<double>(static_cast<float>(v) * value); }));
}

}  // namespace Stridekit
