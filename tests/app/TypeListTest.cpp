/*
 * Checks the game's JSON content against the type registry. CollectTypes walks a parsed file for
 * the type names it uses, and the first test looks each one up after App::RegisterAllTypes has
 * filled the registry. UnnamedEnums walks the registered fields instead, following elements and
 * records, and the second test fails for each enumeration it finds without names. Both tests
 * register the types themselves, so neither depends on the other having run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/TypeList.hpp"
#include "engine/Application.hpp"
#include "engine/Json.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace {

namespace fs = std::filesystem;

// Every "type" that a value of the file names, anywhere in it.
void CollectTypes(const Engine::JsonValue& value, std::set<std::string>& out) {
    if (value.GetKind() == Engine::JsonValue::Kind::Array) {
        for (const Engine::JsonValue& item : value.GetArray()) CollectTypes(item, out);
    } else if (value.GetKind() == Engine::JsonValue::Kind::Object) {
        for (const auto& [name, member] : value.GetObject()) {
            // A string member called type is a name to check. The walk goes on into the member
            // either way, so types nested in fields and lists are found too.
            if (name == "type" && member.GetKind() == Engine::JsonValue::Kind::String) out.insert(member.GetString());
            CollectTypes(member, out);
        }
    }
}

TEST(TypeList, EveryTypeTheGamesFilesNameIsRegisteredOnceForAll) {
    App::RegisterAllTypes();
    const size_t registered = Engine::TypeRegistry::All().size();
    int files = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(Engine::Application::ContentPath())) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        ++files;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        std::set<std::string> types;
        CollectTypes(Engine::JsonValue::Parse(text.str()), types);
        for (const std::string& t : types)
            EXPECT_NE(Engine::TypeRegistry::Find(t), nullptr) << e.path().filename().string() << " names " << t;
    }
    // Without this a content folder with no JSON in it would pass, as the loop would have checked
    // nothing.
    EXPECT_GT(files, 10) << "the game's files were found";
    App::RegisterAllTypes();
    EXPECT_EQ(Engine::TypeRegistry::All().size(), registered) << "registering again adds nothing";
}

// The enumerations in a value type (its elements, keys and values too) that have no names.
void UnnamedEnums(const Engine::ValueType& type, std::set<std::string>& out, std::set<const Engine::ValueType*>& seen) {
    // A record can lead back to itself through its fields; the set of visited value types ends
    // that recursion and saves repeated work.
    if (!seen.insert(&type).second) return;
    if (type.kind == Engine::ValueKind::Enum && !type.enumNames) out.insert(type.cppType.name());
    if (type.kind == Engine::ValueKind::Map && type.keyIsEnum && !type.keyNames)
        out.insert(std::string(type.cppType.name()) + " (its keys)");
    if (type.element) UnnamedEnums(*type.element, out, seen);
    if (type.kind == Engine::ValueKind::Record)
        if (const Engine::TypeInfo* record = Engine::TypeRegistry::Find(type.targetType))
            for (const Engine::FieldInfo* f : record->AllFields()) UnnamedEnums(*f->type, out, seen);
}

TEST(TypeList, EveryEnumerationAFileCanHoldIsWrittenByName) {
    App::RegisterAllTypes();
    std::set<std::string> unnamed;
    std::set<const Engine::ValueType*> seen;
    for (const Engine::TypeInfo* t : Engine::TypeRegistry::All())
        for (const Engine::FieldInfo* f : t->AllFields()) UnnamedEnums(*f->type, unnamed, seen);
    for (const std::string& e : unnamed) ADD_FAILURE() << "no EnumInfo for " << e;
}

}  // namespace
