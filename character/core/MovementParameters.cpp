/*
 * Keeps a process-wide map from type name to movement data table, and converts the "movementData"
 * of JSON objects between a list of entries and an object keyed by parameter name. Both
 * conversions collect the parameters along the registered base chain of the object's
 * "movementType", so the tables must be registered first; with none found, one direction throws
 * and the other leaves the list alone. Enumerations and masks pass through a temporary of the
 * member's type to change between name and int. Reading entries into a live movement is separate
 * and uses just the one table it is called on.
 */
#include "character/core/MovementParameters.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/Json.hpp"
#include "engine/serialization/SerializationError.hpp"

namespace Stridekit {

namespace {

// The map is built on first use, so tables may be registered during static initialisation in
// whatever order files run. It holds bare pointers, so a registered table must outlive every
// lookup; the macro's function-local static does.
std::map<std::string, const MovementDataTable*, std::less<>>& Tables() {
    static std::map<std::string, const MovementDataTable*, std::less<>> tables;
    return tables;
}

}  // namespace

// Indexes without a bounds check, relying on the length check ReadMovementData makes first. Each
// read casts `movement` to the table's own class, so an object of another class must not be
// passed.
void MovementDataTable::ReadAll(Movement& movement, const MovementData& data) const {
    for (const MovementParameter& p : parameters_) p.read(movement, data[static_cast<size_t>(p.index)]);
}

void MovementDataTable::Register(const std::string& typeName, const MovementDataTable& table) {
    // Registering a name again replaces its earlier table.
    Tables()[typeName] = &table;
}

std::vector<std::pair<std::string, const MovementDataTable*>> MovementDataTable::Registered() {
    return {Tables().begin(), Tables().end()};
}

std::vector<MovementParameter> MovementDataTable::ParametersOf(std::string_view typeName) {
    std::vector<MovementParameter> out;
    // Goes from the derived type towards its bases. A type without a table is skipped rather than
    // ending the walk, and a name the registry doesn't find gives an empty result.
    for (const Engine::TypeInfo* t = Engine::TypeRegistry::Find(typeName); t; t = t->Base()) {
        auto it = Tables().find(t->Name());
        if (it == Tables().end()) continue;
        for (const MovementParameter& p : it->second->Parameters()) {
            // The derived entry is already in the list when its base is reached, so it hides the
            // base's: "speed" at index 3 in the derived class drops a base "speed" at index 0.
            const bool known =
                std::any_of(out.begin(), out.end(), [&](const MovementParameter& q) { return q.name == p.name; });
            if (!known) out.push_back(p);
        }
    }
    // Stable, so where different names share an index the derived class's parameter stays ahead of
    // the base's.
    std::stable_sort(out.begin(), out.end(),
                     [](const MovementParameter& a, const MovementParameter& b) { return a.index < b.index; });
    return out;
}

void MovementDataDetail::Report(const char* text, Engine::ConsoleLevel level) { Engine::Console::Write(level, text); }

// ------------------------------------------------------------------ movement data by name

namespace {

using Engine::JsonValue;

// These strings must match the field names MovementVariable::Describe registers, because
// ToReadable looks them up in a serialized entry and dereferences the result.
const char* FieldKey(MovementVariableField field) {
    switch (field) {
        case MovementVariableField::Float: return "floatValue";
        case MovementVariableField::Int: return "intValue";
        case MovementVariableField::String: return "stringValue";
        case MovementVariableField::Bool: return "boolValue";
        case MovementVariableField::Vector2: return "vector2Value";
        case MovementVariableField::SceneObject: return "sceneObjectValue";
        case MovementVariableField::Curve: return "curveValue";
    }
    return "floatValue";
}

// Values the int field holds by name in files: enumerations with names and layer masks.
bool Named(const Engine::ValueType& type) {
    return (type.kind == Engine::ValueKind::Enum && type.enumNames) || type.layerMask;
}

// A parameter's value from its readable form to the int its entry holds.
JsonValue ToEntryValue(const MovementParameter& p, const JsonValue& value) {
    if (p.field != MovementVariableField::Int || !Named(*p.valueType)) return value;
    // The type's own JSON reader does the name lookup on a temporary, from which the int is then
    // taken.
    std::shared_ptr<void> scratch = p.valueType->create();
    Engine::FieldAccess::FromJson(*p.valueType, scratch.get(), value.Dump());
    return JsonValue::Integer(p.valueType->getInt(scratch.get()));
}

// The int an entry holds to the parameter's readable form.
JsonValue FromEntryValue(const MovementParameter& p, const JsonValue& value) {
    if (p.field != MovementVariableField::Int || !Named(*p.valueType)) return value;
    std::shared_ptr<void> scratch = p.valueType->create();
    p.valueType->setInt(scratch.get(), value.GetInteger());
    return JsonValue::Parse(Engine::FieldAccess::ToJson(*p.valueType, scratch.get()));
}

// The written form of an entry's untouched fields.
const JsonValue& EmptyEntry() {
    // Serialized once and kept. MovementVariable must be in the type registry before the first
    // call, since the lookup is dereferenced.
    static const JsonValue empty = JsonValue::Parse(Engine::FieldAccess::ObjectToJson(
        *Engine::TypeRegistry::Find<MovementVariable>(), &static_cast<const MovementVariable&>(MovementVariable{})));
    return empty;
}

std::string KnownNames(const std::vector<MovementParameter>& parameters) {
    std::string out;
    for (const MovementParameter& p : parameters) out += (out.empty() ? "" : ", ") + std::string(p.name);
    return out;
}

int CountOf(const std::vector<MovementParameter>& parameters) {
    int count = 0;
    // One past the highest index, not the number of parameters: indices 0, 1 and 4 give 5, and no
    // parameters give 0.
    for (const MovementParameter& p : parameters) count = std::max(count, p.index + 1);
    return count;
}

}  // namespace

void MovementDataForms::ToStored(JsonValue& object) {
    if (object.GetKind() != JsonValue::Kind::Object) return;
    const JsonValue* named = object.Find("movementData");
    // Data that is absent or already a list is left as it is, so converting twice does no harm.
    if (!named || named->GetKind() != JsonValue::Kind::Object) return;
    const JsonValue* type = object.Find("movementType");
    if (!type || type->GetKind() != JsonValue::Kind::String)
        throw Engine::SerializationError("movement data given by name needs the \"movementType\" it belongs to");
    const std::vector<MovementParameter> parameters = MovementDataTable::ParametersOf(type->GetString());
    if (parameters.empty())
        throw Engine::SerializationError("'" + type->GetString() + "' has no movement data given by name");
    // Starts with an empty object per index. With float parameters at 0 and 2 and just the second
    // named as 5, the result is [{}, {}, {"floatValue": 5}].
    JsonValue::ArrayType entries(static_cast<size_t>(CountOf(parameters)), JsonValue::Object());
    for (const auto& [name, value] : named->GetObject()) {
        auto p = std::find_if(parameters.begin(), parameters.end(),
                              [&](const MovementParameter& q) { return q.name == name; });
        if (p == parameters.end())
            throw Engine::SerializationError("movement data: '" + type->GetString() + "' has no parameter '" + name +
                                             "' (" + KnownNames(parameters) + ")");
        // Conversion errors are rethrown with the parameter's name, so the message tells which
        // value failed.
        try {
            entries[static_cast<size_t>(p->index)].Set(FieldKey(p->field), ToEntryValue(*p, value));
        } catch (const std::exception& e) {
            throw Engine::SerializationError("movement data '" + name + "': " + e.what());
        }
    }
    // `named` points into the value replaced here, so this must come after the loop over it.
    object.Set("movementData", JsonValue::Array(std::move(entries)));
}

void MovementDataForms::ToReadable(JsonValue& object) {
    if (object.GetKind() != JsonValue::Kind::Object) return;
    const JsonValue* stored = object.Find("movementData");
    const JsonValue* type = object.Find("movementType");
    if (!stored || stored->GetKind() != JsonValue::Kind::Array || !type || type->GetKind() != JsonValue::Kind::String)
        return;
    const std::vector<MovementParameter> parameters = MovementDataTable::ParametersOf(type->GetString());
    const JsonValue::ArrayType& entries = stored->GetArray();
    // Only data of the class's own length, holding nothing outside its parameters, reads back the
    // same from names; anything else stays a list.
    if (parameters.empty() || entries.size() != static_cast<size_t>(CountOf(parameters))) return;
    JsonValue::ObjectType named;
    // Checks every entry before anything is converted; `object` is written only at the end, so an
    // early return leaves it unchanged.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].GetKind() != JsonValue::Kind::Object) return;
        for (const auto& [key, value] : entries[i].GetObject()) {
            const bool held = std::any_of(parameters.begin(), parameters.end(), [&](const MovementParameter& p) {
                return static_cast<size_t>(p.index) == i && key == FieldKey(p.field);
            });
            const JsonValue* empty = EmptyEntry().Find(key);
            // A key no parameter uses at this index may be dropped only if it has its default
            // value: beside a float parameter, "intValue": 0 passes but 7 keeps the list. An
            // unknown key has no default and keeps it too.
            if (!held && !(empty && *empty == value)) return;
        }
    }
    for (const MovementParameter& p : parameters) {
        const JsonValue* value = entries[static_cast<size_t>(p.index)].Find(FieldKey(p.field));
        const JsonValue* empty = EmptyEntry().Find(FieldKey(p.field));
        // A parameter whose key is missing gets the blank entry's value, so {} for a float reads
        // as 0, not as the table's starting value.
        named.emplace_back(std::string(p.name), FromEntryValue(p, value ? *value : *empty));
    }
    object.Set("movementData", JsonValue::Object(std::move(named)));
}

}  // namespace Stridekit
