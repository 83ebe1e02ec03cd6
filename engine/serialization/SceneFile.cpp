/*
 * Turns scene-file text into objects of the current world and turns objects back into that text.
 * Reading checks the outer shape in ParseSceneText, hands the array to ParseObjects and calls
 * BuildObjects once the whole text has passed, so a faulty file creates nothing. Writing takes
 * three passes that share one id table: Collect notes what will be written, WriteObject makes the
 * JSON while IdWriter numbers the targets of references, and PlaceIds adds those numbers to the
 * finished JSON. The passes must keep this order, because the full set of ids is known only after
 * the last reference is written.
 */
#include "engine/serialization/SceneFile.hpp"

#include <map>
#include <system_error>

#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/SceneFormat.hpp"

namespace Engine {

using namespace SerializationDetail;

namespace {

std::shared_ptr<FileNodes> ParseSceneText(const JsonValue& j, const std::string& display) {
    if (!j.IsObject()) Fail(display, "expected {\"objects\": [...]}, got " + JsonKindName(j));
    // A missing "objects" counts as an empty scene, so a misspelled member has to be refused here
    // or the file would load as nothing without an error.
    for (const JsonValue::Member& m : j.GetObject())
        if (m.first != "objects") Fail(display, "unknown member '" + m.first + "'");
    const JsonValue* objects = j.Find("objects");
    return ParseObjects(objects ? *objects : JsonValue::Array(), display);
}

/// Writes references to written objects as local ids, handing out a new id at the first
/// reference to each target; others as paths.
class IdWriter : public ReferenceWriter {
public:
    // The set is held by reference, so it must be complete before the first Write and must outlive
    // the writer.
    explicit IdWriter(const std::map<const Object*, bool>& written) : written_(written) {}

    JsonValue Write(const ValueType& type, const Object* target) override {
        if (!target) return nullptr;
        if (!written_.count(target)) return ReferenceWriter::Write(type, target);
        // The size is taken before the insertion, so ids start at 1, and a target already in the
        // map keeps its number: references to A, B, A are written as 1, 2, 1.
        auto [it, fresh] = ids_.emplace(target, static_cast<int64_t>(ids_.size() + 1));
        return WriteInteger(it->second);
    }
    const std::map<const Object*, int64_t>& Ids() const { return ids_; }

private:
    const std::map<const Object*, bool>& written_;
    std::map<const Object*, int64_t> ids_;
};

// The map serves as a set, holding objects and their components alike because a reference can
// target either.
void Collect(const SceneObject& o, std::map<const Object*, bool>& out) {
    out[&o] = true;
    for (const auto& c : o.Components()) out[c.get()] = true;
    for (const Transform* child : o.GetTransform().Children()) Collect(child->Owner(), out);
}

/// `object` with an "id" member after its first member ("name" or "type").
JsonValue WithId(const JsonValue& object, int64_t id) {
    JsonValue out = JsonValue::Object();
    bool placed = false;
    for (const auto& [name, value] : object.GetObject()) {
        out.Set(name, value);
        if (!placed) {
            out.Set("id", WriteInteger(id));
            placed = true;
        }
    }
    // An object without members has no first member to follow, so the id is set here.
    if (!placed) out.Set("id", WriteInteger(id));
    return out;
}

// Writes the object and its descendants, leaving out members that hold their usual value. The
// reader leaves a node's field untouched when the member is absent, so the values tested here must
// match the ones a new ObjectNode starts with.
JsonValue WriteObject(const SceneObject& o, IdWriter& refs) {
    JsonValue j = JsonValue::Object();
    j.Set("name", JsonValue::String(o.Name()));
    if (!o.ActiveSelf()) j.Set("active", JsonValue::Bool(false));
    if (o.Layer() != 0) {
        const std::string& layer = LayerMask::LayerToName(o.Layer());
        // A layer without a name is written as its number; Parser::ReadLayer accepts both forms.
        if (layer.empty()) j.Set("layer", WriteInteger(o.Layer()));
        else j.Set("layer", JsonValue::String(layer));
    }
    if (o.Tag() != "Untagged") j.Set("tag", JsonValue::String(o.Tag()));
    const Transform& t = o.GetTransform();
    const std::string where = "object '" + ObjectPath(o) + "'";
    const Vec3 p = t.LocalPosition();
    if (p.x != 0 || p.y != 0 || p.z != 0) j.Set("position", WriteValue(ValueTypeOf<Vec3>(), &p, refs, {where, ""}));
    const float r = t.LocalRotation();
    if (r != 0) j.Set("rotation", WriteValue(ValueTypeOf<float>(), &r, refs, {where, ""}));
    const Vec3 s = t.LocalScale();
    if (s.x != 1 || s.y != 1 || s.z != 1) j.Set("scale", WriteValue(ValueTypeOf<Vec3>(), &s, refs, {where, ""}));
    if (!o.Components().empty()) {
        JsonValue components = JsonValue::Array();
        for (const auto& c : o.Components()) {
            const TypeInfo* type = TypeRegistry::TypeOf(*c);
            // The reader finds component types by registered name, so a component without one
            // could not be loaded back.
            if (!type) Fail(where, "component '" + c->TypeName() + "' is not of a registered type");
            JsonValue cj = JsonValue::Object();
            cj.Set("type", JsonValue::String(type->Name()));
            if (!c->Enabled()) cj.Set("enabled", JsonValue::Bool(false));
            JsonValue fields = WriteFields(*type, FieldAccess::MostDerived(*c), refs,
                                      {where + ": component '" + type->Name() + "'", ""});
            for (auto& [name, value] : fields.GetObject()) cj.Set(name, std::move(value));
            components.GetArray().push_back(std::move(cj));
        }
        j.Set("components", std::move(components));
    }
    if (!t.Children().empty()) {
        JsonValue children = JsonValue::Array();
        // One entry per child, in order and without gaps: PlaceIds pairs entries with children by
        // index.
        for (const Transform* child : t.Children()) children.GetArray().push_back(WriteObject(child->Owner(), refs));
        j.Set("children", std::move(children));
    }
    return j;
}

JsonValue* FindMember(JsonValue& object, std::string_view name) {
    for (auto& [k, v] : object.GetObject())
        if (k == name) return &v;
    return nullptr;
}

/// Gives the objects and components that references name their ids, walking the written form
/// alongside the objects it was written from.
void PlaceIds(const SceneObject& o, JsonValue& j, const std::map<const Object*, int64_t>& ids) {
    // WriteObject leaves the member out when there are no components, so it may be absent; when
    // present, entry i belongs to component i.
    if (JsonValue* it = FindMember(j, "components")) {
        size_t i = 0;
        for (const auto& c : o.Components()) {
            JsonValue& cj = it->GetArray()[i++];
            if (auto id = ids.find(c.get()); id != ids.end()) cj = WithId(cj, id->second);
        }
    }
    if (JsonValue* it = FindMember(j, "children")) {
        size_t i = 0;
        for (const Transform* child : o.GetTransform().Children()) PlaceIds(child->Owner(), it->GetArray()[i++], ids);
    }
    // Done last, because WithId builds a new object: the copy then includes the ids already placed
    // further down, and no pointer into the old members is still in use.
    if (auto id = ids.find(&o); id != ids.end()) j = WithId(j, id->second);
}

}  // namespace

std::vector<SceneObject*> SceneFile::Build(const std::string& text, const std::string& display, Transform* parent) {
    JsonValue j;
    try {
        j = JsonValue::Parse(text);
    } catch (const JsonError&) { throw SerializationError(display + ": malformed JSON"); }
    std::shared_ptr<FileNodes> nodes = ParseSceneText(j, display);
    // The world is looked up after parsing, so a faulty text reports its own error even when there
    // is no world.
    World* world = World::Current();
    if (!world) throw SerializationError(display + ": no current world to build in");
    return BuildObjects(*world, *nodes, parent);
}

std::vector<SceneObject*> SceneFile::BuildScene(const std::string& sceneName, Transform* parent) {
    // A path that would leave the content folder throws std::invalid_argument here, which passes
    // through to the caller unchanged.
    const std::filesystem::path file = Resources::FileOf(sceneName);
    const std::string display = Resources::DisplayName(file);
    // With an error code the check does not throw on a file-system error but gives false, which is
    // reported as not found.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw SerializationError("Scene '" + sceneName + "' not found (" + display + ")");
    std::shared_ptr<FileNodes> nodes = ParseSceneText(ReadJsonFile(file, display), display);
    World* world = World::Current();
    if (!world) throw SerializationError(display + ": no current world to build in");
    return BuildObjects(*world, *nodes, parent);
}

std::string SceneFile::Write(const std::vector<SceneObject*>& roots) {
    std::map<const Object*, bool> written;
    // Covers the roots together before any is written, so a reference from one root into another
    // gets an id instead of a path. The roots must be distinct, with none below another: a
    // referenced object written twice would carry its id twice, which the reader refuses.
    for (const SceneObject* o : roots) Collect(*o, written);
    IdWriter refs(written);
    JsonValue objects = JsonValue::Array();
    for (const SceneObject* o : roots) objects.GetArray().push_back(WriteObject(*o, refs));
    // Runs after the last root is written, since that root may hold the first reference to
    // something in an earlier one.
    for (size_t i = 0; i < roots.size(); ++i) PlaceIds(*roots[i], objects.GetArray()[i], refs.Ids());
    JsonValue file = JsonValue::Object();
    file.Set("objects", std::move(objects));
    return JsonFileText(file);
}

}  // namespace Engine
