/*
 * Walks the content folder and puts each .json file through the engine's loaders and writers. A
 * file is sorted by its shape: the build list and the physics settings by path, then a scene by
 * its "objects", a data asset by a text "type", and anything else as an object template. NameCheck
 * follows the JSON side by side with the registered type descriptions and gathers fault paths,
 * which the fixture turns into test failures. Types and layer names must be registered before
 * that, because a type the registry doesn't know is passed over without a fault. The second test
 * uses no field descriptions and searches the raw JSON for movement class names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSystems.hpp"
#include "app/TypeList.hpp"
#include "character/core/BaseMovement.hpp"
#include "character/core/Movement.hpp"
#include "character/core/MovementParameters.hpp"
#include "engine/Application.hpp"
#include "engine/Json.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsSettings.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/SceneFile.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "support/EngineFixture.hpp"

// Every file of the game's content loads, and is written by name: its enumerations, layers and
// movement data in words. What the engine writes of a loaded scene, template or asset names them
// too, and loads back to the same objects.

namespace {

namespace fs = std::filesystem;
using Engine::JsonValue;

// The whole stream buffer is copied at once, so line breaks and blanks reach the parser as they
// stand in the file.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The places of a file's JSON that hold a number where a name belongs.
class NameCheck {
public:
    // Paths to the faulty values, in the order they were met. They are gathered instead of
    // reported at once, so one pass names every fault of a file.
    std::vector<std::string> faults;

    // Goes down through components and children, lengthening the path on the way. An object with a
    // "template" member is left at once, so its layer, components and children are not looked at.
    void Object(const JsonValue& o, const std::string& where) {
        if (o.Find("template")) return;
        // A layer the project leaves unnamed can only be given by its number.
        if (const JsonValue* layer = o.Find("layer");
            layer && layer->IsNumber() &&
            !Engine::LayerMask::LayerToName(static_cast<int>(layer->GetInteger())).empty())
            Fault(where + ": layer");
        if (const JsonValue* components = o.Find("components"))
            for (const JsonValue& c : components->GetArray()) {
                // Null for a type that isn't registered; such a component is skipped, since
                // without a description there is no telling which members are enumerations.
                const Engine::TypeInfo* t = Engine::TypeRegistry::Find(c.Find("type")->GetString());
                if (t) Fields(*t, c, where + ": " + t->Name());
            }
        if (const JsonValue* children = o.Find("children"))
            for (const JsonValue& child : children->GetArray()) {
                // A child need not have a name: under "Level" it then shows in the path as
                // "Level/?".
                const JsonValue* name = child.Find("name");
                Object(child, where + "/" + (name ? name->GetString() : "?"));
            }
    }

    // Members that match no field of the type are passed over. The rest are judged by the field's
    // declared type, not by how the JSON value looks.
    void Fields(const Engine::TypeInfo& t, const JsonValue& o, const std::string& where) {
        for (const auto& [name, value] : o.GetObject())
            if (const Engine::FieldInfo* f = t.FindField(name)) Value(*f->type, value, where + "." + name);
        const JsonValue* data = o.Find("movementData");
        const JsonValue* type = o.Find("movementType");
        // Movement data is judged against its neighbour "movementType", which Value can't see.
        // Only when that class has known parameters is an array a fault; for a class without any,
        // a list is accepted.
        if (t.IsA(typeid(Stridekit::BaseMovementCore)) && data && type && data->GetKind() == JsonValue::Kind::Array &&
            !Stridekit::MovementDataTable::ParametersOf(type->GetString()).empty())
            Fault(where + ".movementData (a list of entries)");
    }

    // Recurses until it reaches a value that can carry a name. Plain numbers, texts and the like
    // end in the default case and are never faults.
    void Value(const Engine::ValueType& type, const JsonValue& v, const std::string& where) {
        // An enumeration without a name table falls through to the switch and may stay a number,
        // as there is no word to write instead. A layer mask is recognised by its flag, whatever
        // its kind.
        if ((type.kind == Engine::ValueKind::Enum && type.enumNames) || type.layerMask) {
            if (v.IsNumber()) Fault(where);
            return;
        }
        switch (type.kind) {
            case Engine::ValueKind::List:
                // A value of another shape than the declared one isn't reported here; only arrays
                // are opened. The second element of a field "steps" gets the path "steps[1]".
                if (v.GetKind() == JsonValue::Kind::Array)
                    for (size_t i = 0; i < v.GetArray().size(); ++i)
                        Value(*type.element, v.GetArray()[i], where + "[" + std::to_string(i) + "]");
                return;
            case Engine::ValueKind::Map:
                if (v.GetKind() != JsonValue::Kind::Object) return;
                for (const auto& [key, value] : v.GetObject()) {
                    int64_t ignored = 0;
                    // Only whether the key is a known name counts; the number it stands for is
                    // thrown away. Maps without key names take any key, and the value is checked
                    // in either case.
                    if (type.keyNames && !type.keyNames->ValueOf(key, ignored)) Fault(where + " key " + key);
                    Value(*type.element, value, where + "[" + key + "]");
                }
                return;
            case Engine::ValueKind::Record:
                // A record's class is fixed by the field itself, so the value needs no "type" of
                // its own.
                if (v.GetKind() == JsonValue::Kind::Object)
                    if (const Engine::TypeInfo* t = Engine::TypeRegistry::Find(type.targetType)) Fields(*t, v, where);
                return;
            case Engine::ValueKind::Polymorphic:
                // Here the value names its own class, so two values of the same field may be
                // checked against different descriptions. Without a "type" nothing is checked.
                if (v.GetKind() == JsonValue::Kind::Object)
                    if (const JsonValue* name = v.Find("type"))
                        if (const Engine::TypeInfo* t = Engine::TypeRegistry::Find(name->GetString()))
                            Fields(*t, v, where);
                return;
            default: return;
        }
    }

private:
    void Fault(const std::string& where) { faults.push_back(where); }
};

class ContentFiles : public TestSupport::EngineFixture {
protected:
    // Types come first, because loading and checking both look them up. The cache is emptied so
    // that each file is read anew and not taken from an earlier test in the same process.
    ContentFiles() {
        App::RegisterAllTypes();
        App::ApplyPhysicsSettings();
        Engine::Resources::ClearCache();
    }
    ~ContentFiles() override {
        // The cache and the layers are reached by static calls and not through the world, so they
        // would outlast this test and leak into the next one.
        Engine::Resources::ClearCache();
        Engine::LayerMask::ResetToDefaults();
    }

    /// An inactive object to build under: nothing built below it wakes, so what is written is
    /// what the file holds.
    Engine::Transform* Holder() {
        // Each call makes a new holder, so the first build and the rebuild don't become siblings.
        Engine::SceneObject* holder = world->CreateObject("Holder");
        holder->SetActive(false);
        return &holder->GetTransform();
    }

    // Chooses by shape in the same order as the test below, so a file and its written form are
    // read by one rule. Failures are non-fatal: all faults of a file are listed and the loading
    // still gets its turn.
    static void ExpectNamed(const JsonValue& file, const std::string& where) {
        NameCheck check;
        if (const JsonValue* objects = file.Find("objects")) {
            for (const JsonValue& o : objects->GetArray()) check.Object(o, where + ": " + o.Find("name")->GetString());
        } else if (const JsonValue* type = file.Find("type"); type && type->GetKind() == JsonValue::Kind::String) {
            if (const Engine::TypeInfo* t = Engine::TypeRegistry::Find(type->GetString()))
                check.Fields(*t, file, where);
        } else {
            check.Object(file, where);
        }
        for (const std::string& f : check.faults) ADD_FAILURE() << f << ": a number where a name belongs";
    }

    /// Writes objects built from a file, builds what was written and writes that again.
    void ExpectWrittenFormLoadsTheSame(const std::vector<Engine::SceneObject*>& built, const std::string& where) {
        // The first written text is the yardstick, not the file, so spacing, member order or
        // left-out values in the file can't fail the test. What must hold is that building from
        // the text and writing again changes nothing.
        const std::string written = Engine::SceneFile::Write(built);
        ExpectNamed(JsonValue::Parse(written), where + " as written");
        const std::vector<Engine::SceneObject*> again =
            Engine::SceneFile::Build(written, where + " as written", Holder());
        EXPECT_EQ(Engine::SceneFile::Write(again), written) << where;
    }
};

TEST_F(ContentFiles, EveryFileLoadsNamesItsValuesInWordsAndIsWrittenBackTheSame) {
    const fs::path root = Engine::Application::ContentPath();
    int scenes = 0, templates = 0, assets = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        // The generic form has forward slashes on every platform, which the comparisons with
        // "Settings/Physics.json" below rely on.
        const std::string relative = fs::relative(e.path(), root).generic_string();
        // Cuts the five characters of ".json", as the loaders are given paths without it:
        // "Settings/Physics.json" would become "Settings/Physics".
        const std::string path = relative.substr(0, relative.size() - 5);
        SCOPED_TRACE(relative);
        const JsonValue file = JsonValue::Parse(ReadText(e.path()));
        // This file and the physics settings have loaders of their own and must be taken out
        // before the sorting by shape, which has no case for them.
        if (relative == "BuildList.json") {
            EXPECT_FALSE(Engine::JsonSceneSource::LoadBuildList().empty());
            continue;
        }
        if (relative == "Settings/Physics.json") {
            EXPECT_NO_THROW(Engine::PhysicsSettings::LoadFile(e.path().string()));
            continue;
        }
        ExpectNamed(file, relative);
        if (file.Find("objects")) {
            ++scenes;
            ExpectWrittenFormLoadsTheSame(Engine::SceneFile::BuildScene(path, Holder()), relative);
        } else if (const JsonValue* type = file.Find("type"); type && type->GetKind() == JsonValue::Kind::String) {
            ++assets;
            auto asset = Engine::Resources::Load<Engine::DataAsset>(path);
            ASSERT_NE(asset, nullptr);
            // The asset was asked for by its base class, so its concrete type has to be found from
            // the object before its fields can be written.
            const Engine::TypeInfo* info = Engine::TypeRegistry::TypeOf(*asset);
            ASSERT_NE(info, nullptr);
            const std::string written =
                Engine::FieldAccess::ObjectToJson(*info, Engine::FieldAccess::MostDerived(*asset));
            JsonValue named = JsonValue::Parse(written);
            // ExpectNamed knows an asset by its "type". Without this member the text would be
            // taken for a template object and its fields would go unchecked.
            named.Set("type", JsonValue::String(info->Name()));
            ExpectNamed(named, relative + " as written");
            // A second, newly created object is filled from the text, so a field that is written
            // but not read back shows up as a difference.
            std::shared_ptr<Engine::DataAsset> again = info->CreateAsset();
            Engine::FieldAccess::ObjectFromJson(*info, Engine::FieldAccess::MostDerived(*again), written);
            EXPECT_EQ(Engine::FieldAccess::ObjectToJson(*info, Engine::FieldAccess::MostDerived(*again)), written);
        } else {
            ++templates;
            auto tpl = Engine::Resources::Load<Engine::ObjectTemplate>(path);
            ASSERT_NE(tpl, nullptr);
            ExpectWrittenFormLoadsTheSame({Engine::Templates::Instantiate(*tpl, Holder())}, relative);
        }
    }
    // An empty folder, or a kind of file no longer recognised, would otherwise let the loop pass
    // without having tested anything.
    EXPECT_GT(scenes, 0);
    EXPECT_GT(templates, 0);
    EXPECT_GT(assets, 0);
}

// Searches at every depth, and so also inside objects built from templates, which NameCheck leaves
// out.
TEST_F(ContentFiles, EveryMovementClassAFileNamesIsAMovement) {
    const fs::path root = Engine::Application::ContentPath();
    int named = 0;
    // Holds pointers into the file parsed in the current pass. The inner loop runs until the stack
    // is empty, so none is left when that file goes out of scope.
    std::vector<const JsonValue*> stack;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        const JsonValue file = JsonValue::Parse(ReadText(e.path()));
        stack.assign({&file});
        while (!stack.empty()) {
            const JsonValue* v = stack.back();
            stack.pop_back();
            if (v->GetKind() == JsonValue::Kind::Array)
                for (const JsonValue& item : v->GetArray()) stack.push_back(&item);
            if (v->GetKind() != JsonValue::Kind::Object) continue;
            for (const auto& [name, member] : v->GetObject()) {
                // Pushed before the name is looked at, so that the continue lines below can't cut
                // off the search beneath a member.
                stack.push_back(&member);
                if (name != "movementType") continue;
                // Other components have a field of that name too (a scroll view's movement type).
                const JsonValue* owner = v->Find("type");
                const Engine::TypeInfo* ownerType = owner && owner->GetKind() == JsonValue::Kind::String
                                                        ? Engine::TypeRegistry::Find(owner->GetString())
                                                        : nullptr;
                if (!ownerType || !ownerType->IsA(typeid(Stridekit::BaseMovementCore))) continue;
                ++named;
                const Engine::TypeInfo* t = Engine::TypeRegistry::Find(member.GetString());
                // Being registered isn't enough: the class must also derive from Movement and be
                // one the registry can create.
                EXPECT_TRUE(t && t->IsA(typeid(Stridekit::Movement)) && t->CanCreate())
                    << e.path().filename().string() << " names " << member.GetString();
            }
        }
    }
    EXPECT_GT(named, 0) << "the hero's files name movement classes";
}

}  // namespace
