/*
 * Checks how resources are found by type and by path in a content folder on disk. The fixture
 * registers three asset types, writes small JSON files into a temporary directory and points the
 * application at it, and the tests then query that folder through static calls. Content path and
 * resource cache are process-wide, so both are set up before a test and reset after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/FileSystem.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/SerializationError.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

class Goals : public DataAsset {
public:
    int worth = 0;
    static void Describe(TypeBuilder<Goals>& t) { t.Field("worth", &Goals::worth); }
};
// Declares no fields of its own, so the `worth` of 5 in its file is read through the description
// of `Goals`.
class SecretGoals : public Goals {};
class Music : public DataAsset {};

/// A content folder holding assets of several types and a template whose component no one
/// registered.
class ResourcesLoadAll : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TypeRegistry::Asset<Goals>("LoadAllGoals");
        // The second type argument names the base. The first test relies on that link: a search
        // for `Goals` must return this type as well.
        TypeRegistry::Asset<SecretGoals, Goals>("LoadAllSecretGoals");
        TypeRegistry::Asset<Music>("LoadAllMusic");
        Write("Data/b.json", R"({"type": "LoadAllGoals", "worth": 2})");
        Write("Data/Deep/a.json", R"({"type": "LoadAllSecretGoals", "worth": 5})");
        Write("Data/music.json", R"({"type": "LoadAllMusic"})");
        // The component type is deliberately left unregistered, so building this template throws.
        // A search that built every file it met would fail here.
        Write("Characters/Hero.json", R"({"name": "Hero", "components": [{"type": "NobodyRegisteredThis"}]})");
        Write("Scenes/Level.json", R"({"objects": []})");
        Write("Notes/readme.txt", "not a resource");
        Application::SetContentPath(TempDir());
        Resources::ClearCache();
    }
    void TearDown() override {
        Application::SetContentPath({});
        Resources::ClearCache();
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((TempDir() / path).parent_path());
        FileSystem::WriteAllText(TempDir() / path, text);
    }
};

TEST_F(ResourcesLoadAll, AssetsOfATypeAreFoundAcrossTheContentWithoutBuildingOtherFiles) {
    std::vector<int> worth;
    for (const auto& g : Resources::LoadAll<Goals>("")) worth.push_back(g->worth);
    // Paths are compared with case: "Data/Deep/a" precedes "Data/b" because 'D' sorts before 'b',
    // hence 5 before 2.
    EXPECT_EQ(worth, (std::vector<int>{5, 2})) << "derived types too, ordered by path";
    EXPECT_EQ(Resources::LoadAll<SecretGoals>("").size(), 1u);
    EXPECT_EQ(Resources::LoadAll<Music>("Data").size(), 1u);
    // The template with an unknown component was never built; asked for, it is an error.
    EXPECT_THROW(Resources::LoadAll<ObjectTemplate>(""), SerializationError);
}

TEST_F(ResourcesLoadAll, ResourcePathsListsTheJsonFilesInOrder) {
    // Paths are relative to the content folder, with forward slashes and no extension. The text
    // file under Notes is left out.
    EXPECT_EQ(Resources::ResourcePaths(""),
              (std::vector<std::string>{"Characters/Hero", "Data/Deep/a", "Data/b", "Data/music", "Scenes/Level"}));
    EXPECT_EQ(Resources::ResourcePaths("Data/b"), (std::vector<std::string>{"Data/b"}));
    EXPECT_TRUE(Resources::ResourcePaths("Nothing").empty());
}

}  // namespace
