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

std::shared_ptr<FileNodes> ParseSceneText(const Json& j, const std::string& display) {
    if (!j.is_object()) Fail(display, "expected {\"objects\": [...]}, got " + JsonKindName(j));
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "objects") Fail(display, "unknown member '" + it.key() + "'");
    auto objects = j.find("objects");
    return ParseObjects(objects == j.end() ? Json::array() : *objects, display);
}

/// Writes references to written objects as local ids, handing out a new id at the first
/// reference to each target; others as paths.
class IdWriter : public ReferenceWriter {
public:
    explicit IdWriter(const std::map<const Object*, bool>& written) : written_(written) {}

    Json Write(const ValueType& type, const Object* target) override {
        if (!target) return nullptr;
        if (!written_.count(target)) return ReferenceWriter::Write(type, target);
        auto [it, fresh] = ids_.emplace(target, static_cast<int64_t>(ids_.size() + 1));
        return it->second;
    }
    const std::map<const Object*, int64_t>& Ids() const { return ids_; }

private:
    const std::map<const Object*, bool>& written_;
    std::map<const Object*, int64_t> ids_;
};

void Collect(const SceneObject& o, std::map<const Object*, bool>& out) {
    out[&o] = true;
    for (const auto& c : o.Components()) out[c.get()] = true;
    for (const Transform* child : o.GetTransform().Children()) Collect(child->Owner(), out);
}

/// `object` with an "id" member after its first member ("name" or "type").
Json WithId(const Json& object, int64_t id) {
    Json out = Json::object();
    bool placed = false;
    for (auto it = object.begin(); it != object.end(); ++it) {
        out[it.key()] = it.value();
        if (!placed) {
            out["id"] = id;
            placed = true;
        }
    }
    if (!placed) out["id"] = id;
    return out;
}

Json WriteObject(const SceneObject& o, IdWriter& refs) {
    Json j = Json::object();
    j["name"] = o.Name();
    if (!o.ActiveSelf()) j["active"] = false;
    if (o.Layer() != 0) {
        const std::string& layer = LayerMask::LayerToName(o.Layer());
        if (layer.empty()) j["layer"] = o.Layer();
        else j["layer"] = layer;
    }
    if (o.Tag() != "Untagged") j["tag"] = o.Tag();
    const Transform& t = o.GetTransform();
    const std::string where = "object '" + ObjectPath(o) + "'";
    const Vec3 p = t.LocalPosition();
    if (p.x != 0 || p.y != 0 || p.z != 0) j["position"] = WriteValue(ValueTypeOf<Vec3>(), &p, refs, {where, ""});
    const float r = t.LocalRotation();
    if (r != 0) j["rotation"] = WriteValue(ValueTypeOf<float>(), &r, refs, {where, ""});
    const Vec3 s = t.LocalScale();
    if (s.x != 1 || s.y != 1 || s.z != 1) j["scale"] = WriteValue(ValueTypeOf<Vec3>(), &s, refs, {where, ""});
    if (!o.Components().empty()) {
        Json components = Json::array();
        for (const auto& c : o.Components()) {
            const TypeInfo* type = TypeRegistry::TypeOf(*c);
            if (!type) Fail(where, "component '" + c->TypeName() + "' is not of a registered type");
            Json cj = Json::object();
            cj["type"] = type->Name();
            if (!c->Enabled()) cj["enabled"] = false;
            Json fields = WriteFields(*type, FieldAccess::MostDerived(*c), refs,
                                      {where + ": component '" + type->Name() + "'", ""});
            for (auto it = fields.begin(); it != fields.end(); ++it) cj[it.key()] = it.value();
            components.push_back(std::move(cj));
        }
        j["components"] = std::move(components);
    }
    if (!t.Children().empty()) {
        Json children = Json::array();
        for (const Transform* child : t.Children()) children.push_back(WriteObject(child->Owner(), refs));
        j["children"] = std::move(children);
    }
    return j;
}

/// Gives the objects and components that references name their ids, walking the written form
/// alongside the objects it was written from.
void PlaceIds(const SceneObject& o, Json& j, const std::map<const Object*, int64_t>& ids) {
    if (auto it = j.find("components"); it != j.end()) {
        size_t i = 0;
        for (const auto& c : o.Components()) {
            Json& cj = (*it)[i++];
            if (auto id = ids.find(c.get()); id != ids.end()) cj = WithId(cj, id->second);
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        size_t i = 0;
        for (const Transform* child : o.GetTransform().Children()) PlaceIds(child->Owner(), (*it)[i++], ids);
    }
    if (auto id = ids.find(&o); id != ids.end()) j = WithId(j, id->second);
}

}  // namespace

std::vector<SceneObject*> SceneFile::Build(const std::string& text, const std::string& display, Transform* parent) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) throw SerializationError(display + ": malformed JSON");
    std::shared_ptr<FileNodes> nodes = ParseSceneText(j, display);
    World* world = World::Current();
    if (!world) throw SerializationError(display + ": no current world to build in");
    return BuildObjects(*world, *nodes, parent);
}

std::vector<SceneObject*> SceneFile::BuildScene(const std::string& sceneName, Transform* parent) {
    const std::filesystem::path file = Resources::FileOf(sceneName);
    const std::string display = Resources::DisplayName(file);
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
    for (const SceneObject* o : roots) Collect(*o, written);
    IdWriter refs(written);
    Json objects = Json::array();
    for (const SceneObject* o : roots) objects.push_back(WriteObject(*o, refs));
    for (size_t i = 0; i < roots.size(); ++i) PlaceIds(*roots[i], objects[i], refs.Ids());
    Json file = Json::object();
    file["objects"] = std::move(objects);
    return file.dump(2);
}

}  // namespace Engine
