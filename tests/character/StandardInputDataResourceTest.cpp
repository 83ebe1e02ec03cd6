/*
 * Checks that input bindings can be loaded from text resources by name, and that a failed load
 * gives an empty result and a logged error. The fixture points the content path at a temporary
 * folder, the tests write files there, and LoadFromResource reads them back through the resource
 * cache.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "character/input/StandardInputData.hpp"
#include "engine/Application.hpp"
#include "engine/serialization/Resources.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using Engine::KeyCode;

namespace {

class StandardInputDataResourceTest : public TestSupport::EngineFixture {
protected:
    // The old content path is kept before it is replaced, so the destructor can restore it. The
    // cache is cleared on both changes, since an entry loaded under one folder would otherwise
    // answer for the same name under another.
    StandardInputDataResourceTest() {
        previous_ = Engine::Application::ContentPath();
        Engine::Application::SetContentPath(TempDir());
        Engine::Resources::ClearCache();
    }
    ~StandardInputDataResourceTest() override {
        Engine::Application::SetContentPath(previous_);
        Engine::Resources::ClearCache();
    }
    // The path given here carries the file extension, while the tests load by the name without it.
    // Folders are created first because opening a stream does not create them.
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = TempDir() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path previous_;
};

TEST_F(StandardInputDataResourceTest, ReadsARecordFromATextResource) {
    StandardInputData layout;
    layout.enableKeyboard = true;
    layout.jump = KeyCode::Space;
    layout.actionButtons = {KeyCode::C, KeyCode::None};
    Write("Input/Layouts/Arcade.xml", StandardInputData::ToXml(layout));
    // A hand-written resource: absent elements keep the new-record values.
    Write("Input/Layouts/Sparse.txt", "<StandardInputData><run>LeftShift</run></StandardInputData>");

    auto arcade = StandardInputData::LoadFromResource("Input/Layouts/Arcade");
    ASSERT_TRUE(arcade);
    EXPECT_EQ(*arcade, layout);
    auto sparse = StandardInputData::LoadFromResource("Input/Layouts/Sparse");
    ASSERT_TRUE(sparse);
    StandardInputData expected;
    expected.run = KeyCode::LeftShift;
    EXPECT_EQ(*sparse, expected);
    EXPECT_TRUE(console.Entries().empty());
}

TEST_F(StandardInputDataResourceTest, NoTextResourceOfThatNameIsLoggedAndGivesNone) {
    Write("Input/Template.json", R"({"name": "Template"})");  // a resource, but not a text one
    // The names cover an absent file, a resource of another kind, a path leading out of the
    // content folder, and no name.
    for (const char* name : {"Input/Missing", "Input/Template", "../Outside", ""}) {
        console.Clear();
        EXPECT_FALSE(StandardInputData::LoadFromResource(name)) << name;
        EXPECT_TRUE(console.Contains(
            Engine::ConsoleLevel::Error,
            std::string("Tried to load an input file but the resource named ") + name + " was not found:"))
            << name;
    }
}

TEST_F(StandardInputDataResourceTest, ATextThatIsNoRecordIsLoggedAndGivesNone) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"not xml at all", "Tried to load an input file but it could not be read: "},
        {"<Other/>", "The root element is Other, not StandardInputData."},
        {"<StandardInputData><jump>NoSuchKey</jump></StandardInputData>", "is not a key name"},
    };
    for (const Case& c : cases) {
        // Each row rewrites the same file, so without clearing the cache a later row could be
        // given an earlier text.
        Engine::Resources::ClearCache();
        Write("Input/Bad.txt", c.text);
        console.Clear();
        EXPECT_FALSE(StandardInputData::LoadFromResource("Input/Bad")) << c.text;
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, c.reason)) << c.text;
    }
}

}  // namespace
