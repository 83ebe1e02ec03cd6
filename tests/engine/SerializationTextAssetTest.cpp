/*
 * Loads text files through Resources from a temporary content folder and checks which file a path
 * picks, how long a loaded text is kept and which paths are refused. The content path and the
 * resource cache are shared by the whole process, so the fixture swaps them in its constructor and
 * puts them back in its destructor. Tests write their files first and then load them by a path
 * without an extension.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TextAsset.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

class TextAssetTest : public TestSupport::EngineFixture {
protected:
    // The old path is read before it is replaced, so that the destructor can restore it. Clearing
    // the cache keeps an asset loaded from the former folder from answering for the same path
    // here.
    TextAssetTest() {
        previous_ = Application::ContentPath();
        Application::SetContentPath(TempDir());
        Resources::ClearCache();
    }
    ~TextAssetTest() override {
        Application::SetContentPath(previous_);
        Resources::ClearCache();
    }
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = TempDir() / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps "\r\n" unchanged on every platform. The temporary stream closes at the
        // end of the statement, so the file is complete before a load.
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path previous_;
};

TEST_F(TextAssetTest, APathNamesItsTextFileByExtensionRule) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> files;
        const char* expected;  // nullptr: no text resource
    };
    const Case cases[] = {
        {"a .txt file", {{"Input/A.txt", "plain\r\ntext\n"}}, "plain\r\ntext\n"},
        {"an .xml file", {{"Input/A.xml", "<x/>"}}, "<x/>"},
        {".txt before .xml", {{"Input/A.txt", "txt"}, {"Input/A.xml", "xml"}}, "txt"},
        {"a JSON resource hides the text", {{"Input/A.json", R"({"name": "A"})"}, {"Input/A.txt", "txt"}}, nullptr},
        {"an empty file is an empty text", {{"Input/A.txt", ""}}, ""},
        {"other extensions are not text resources", {{"Input/A.md", "md"}, {"Input/A", "bare"}}, nullptr},
        {"nothing there", {}, nullptr},
    };
    for (const Case& c : cases) {
        // All cases load the same path, so both the files and the cache of the previous case must
        // go; a leftover A.txt would win over A.xml in the second case.
        std::filesystem::remove_all(TempDir() / "Input");
        Resources::ClearCache();
        for (auto& [file, text] : c.files) Write(file, text);
        auto asset = Resources::Load<TextAsset>("Input/A");
        // Only nullptr means no resource; the empty file has "" here and goes on to the checks
        // below.
        if (!c.expected) {
            EXPECT_EQ(asset, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(asset, nullptr) << c.name;
        EXPECT_EQ(asset->Text(), c.expected) << c.name;
        EXPECT_EQ(asset->ResourcePath(), "Input/A") << c.name;
        EXPECT_EQ(asset->ResourceName(), "A") << c.name;
    }
}

TEST_F(TextAssetTest, TextResourcesAreCachedUntilTheCacheIsCleared) {
    Write("Notes/Readme.txt", "first");
    auto a = Resources::Load<TextAsset>("Notes/Readme");
    // The file changes on disk while its first text is still cached, so the next load must return
    // the same object with "first".
    Write("Notes/Readme.txt", "second");
    auto b = Resources::Load<TextAsset>("Notes/Readme");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->Text(), "first");
    Resources::ClearCache();
    EXPECT_EQ(Resources::Load<TextAsset>("Notes/Readme")->Text(), "second");
    // A text resource is not a data asset or a template.
    EXPECT_EQ(Resources::Load<DataAsset>("Notes/Readme"), nullptr);
    EXPECT_EQ(Resources::Load<ObjectTemplate>("Notes/Readme"), nullptr);
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Notes").empty());
}

TEST_F(TextAssetTest, APathLeavingTheContentFolderIsRefused) {
    Write("Inside.txt", "in");
    for (const char* path : {"../Inside", "Notes/../../Inside", "/Inside"})
        EXPECT_THROW(Resources::Load<TextAsset>(path), std::invalid_argument) << path;
}

}  // namespace
