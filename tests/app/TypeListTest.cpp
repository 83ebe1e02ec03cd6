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
    EXPECT_GT(files, 10) << "the game's files were found";
    App::RegisterAllTypes();
    EXPECT_EQ(Engine::TypeRegistry::All().size(), registered) << "registering again adds nothing";
}

}  // namespace
