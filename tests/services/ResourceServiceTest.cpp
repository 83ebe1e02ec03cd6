/*
 * Checks how the resource provider finds item templates and colour palettes. Each test works in a
 * temporary content folder: it writes small JSON files or builds palettes in memory, then asks the
 * provider for them by kind or milestone. Content path, cache and type names are shared by the
 * process, so the fixture sets them up before each test and puts path and cache back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ContainerTestFixture.hpp"
#include "engine/Application.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/util/ResourceProvider.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

// Stand-ins of the carried items: the base kind and one derived from it.
class TestItem : public Engine::Component {
public:
    ItemTypes itemType = ItemTypes::None;
};
// Adds no field of its own; its itemType is read through the base type it is registered with.
class TestSword : public TestItem {};
// Has the same field as TestItem but does not derive from it, which shows that the component's
// type decides what counts as an item, not the field.
class NotAnItem : public Engine::Component {
public:
    ItemTypes itemType = ItemTypes::None;
};

// Points the content path at the test's temporary folder, so that only files written by the test
// are found.
class ResourceServiceTest : public ServicesTest::ServicesFixture {
protected:
    ResourceServiceTest() {
        // The test types are registered under the names that the JSON files use in their "type"
        // entries.
        Engine::TypeRegistry::Component<TestItem>("CharacterItem").Field("itemType", &TestItem::itemType);
        Engine::TypeRegistry::Component<TestSword, TestItem>("CharacterItem_TestSword");
        Engine::TypeRegistry::Component<NotAnItem>("NotAnItem").Field("itemType", &NotAnItem::itemType);
        RegisterResourceTypes();
        previousContent_ = Engine::Application::ContentPath();
        Engine::Application::SetContentPath(TempDir());
        // Anything loaded under the previous path has to be dropped, or it could be handed out in
        // place of the test's own files.
        Engine::Resources::ClearCache();
    }
    ~ResourceServiceTest() override {
        Engine::Application::SetContentPath(previousContent_);
        Engine::Resources::ClearCache();
    }
    // Writes an object template with one component. The tests call this before they make the
    // provider, so that the files are there when it reads the folder.
    void Item(const std::string& file, const std::string& type, int kind) {
        std::filesystem::create_directories(TempDir() / "Items/Prefabs");
        std::ofstream(TempDir() / "Items/Prefabs" / (file + ".json"))
            << R"({"name": ")" << file << R"(", "components": [{"type": ")" << type << R"(", "itemType": )" << kind
            << "}]}";
    }
    static std::shared_ptr<PaletteObject> Palette(PaletteTypes type, MilestoneTypes milestone, const std::string& lut) {
        auto p = std::make_shared<PaletteObject>();
        p->paletteType = type;
        p->milestoneAssociated = milestone;
        p->lutInfo.LutTexture = lut;
        return p;
    }

private:
    std::filesystem::path previousContent_;
};

// The sword kind has two templates, A_Sword and C_Sword, and the later name wins. D_Other is
// skipped for its component type, so four files leave two items.
TEST_F(ResourceServiceTest, ItemTemplatesAreKeptByKindTheLaterOfTwoWinning) {
    Item("A_Sword", "CharacterItem_TestSword", 1);
    Item("B_Bomb", "CharacterItem", 3);
    Item("C_Sword", "CharacterItem", 1);
    Item("D_Other", "NotAnItem", 4);
    ResourceProvider resources;
    EXPECT_EQ(resources.ItemCount(), 2u);
    EXPECT_EQ(resources.GetItem(ItemTypes::Sword)->RootName(), "C_Sword");
    EXPECT_EQ(resources.GetItem(ItemTypes::Bomb)->RootName(), "B_Bomb");
    EXPECT_THROW((void)resources.GetItem(ItemTypes::Shovel), std::out_of_range) << "only item components count";
}

TEST_F(ResourceServiceTest, NoItemFolderMeansNoItems) {
    ResourceProvider resources;
    EXPECT_EQ(resources.ItemCount(), 0u);
    EXPECT_THROW((void)resources.GetItem(ItemTypes::Sword), std::out_of_range);
}

TEST_F(ResourceServiceTest, PalettesByKindAndMilestone) {
    ResourceProvider resources;
    // This palette's grading is never used: the Default kind answers with the built-in grading
    // whatever is registered.
    resources.RegisterPallete(Palette(PaletteTypes::Default, MilestoneTypes::KillOrvel, "ignored"));
    resources.RegisterPallete(Palette(PaletteTypes::GreenBoy, MilestoneTypes::GotEarthGem, "green"));
    // Two palettes of one kind: the second registration replaces the first, so "old" must not come
    // back.
    resources.RegisterPallete(Palette(PaletteTypes::Spectre, MilestoneTypes::KillAllCats, "old"));
    resources.RegisterPallete(Palette(PaletteTypes::Spectre, MilestoneTypes::KillAllCats, "spectre"));
    EXPECT_EQ(&resources.GetLut(PaletteTypes::Default), &resources.DefaultLut());
    EXPECT_EQ(resources.GetLut(PaletteTypes::Spectre).LutTexture, "spectre") << "replaced";
    EXPECT_THROW((void)resources.GetLut(PaletteTypes::Upwell), std::out_of_range);

    // The None milestone gives Default without needing a registered palette.
    EXPECT_EQ(resources.GetPaletteTypeByMilestone(MilestoneTypes::None), PaletteTypes::Default);
    EXPECT_EQ(resources.GetPaletteTypeByMilestone(MilestoneTypes::GotEarthGem), PaletteTypes::GreenBoy);
    EXPECT_THROW((void)resources.GetPaletteTypeByMilestone(MilestoneTypes::KillOrvel), std::runtime_error)
        << "the Default palette was never registered";
    // GreenBoy already belongs to this milestone. A second palette makes the answer ambiguous, so
    // the lookup that worked above now throws.
    resources.RegisterPallete(Palette(PaletteTypes::Outline, MilestoneTypes::GotEarthGem, "outline"));
    EXPECT_THROW((void)resources.GetPaletteTypeByMilestone(MilestoneTypes::GotEarthGem), std::runtime_error)
        << "two palettes";
}

TEST_F(ResourceServiceTest, TheDefaultGradingAndAPalettesGradingFromItsFile) {
    ResourceProvider resources;
    const LutInfo& none = resources.GetLut(PaletteTypes::Default);
    EXPECT_EQ(none.LutTexture, "");
    EXPECT_EQ(none.Exposure, 1.0f);
    EXPECT_EQ(none.BlendAmount, 0.5f);
    EXPECT_EQ(none.EnterBlendTime, 1.0f);
    EXPECT_EQ(none.Priority, 0);
    EXPECT_TRUE(none.ShowInSceneView);
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.owner.Get(), nullptr);
    EXPECT_EQ(none.effect.Get(), nullptr);

    // The fixture has registered these types already, so a repeated registration has to be
    // accepted.
    RegisterResourceTypes();
    std::filesystem::create_directories(TempDir() / "Palettes");
    // The file gives the kind as a number, 2 for Spectre, and leaves out Exposure, which must then
    // keep its default of 1.
    std::ofstream(TempDir() / "Palettes/Spectre.json")
        << R"({"type": "PaletteObject", "paletteType": 2, "lutInfo": {"LutTexture": "Sprites/Luts/Spectre.png",
              "BlendAmount": 1, "EnterBlendTime": 0.35, "Priority": 3, "name": "spectre"}})";
    auto palette = Engine::Resources::Load<PaletteObject>("Palettes/Spectre");
    ASSERT_NE(palette, nullptr);
    resources.RegisterPallete(palette);
    const LutInfo& spectre = resources.GetLut(PaletteTypes::Spectre);
    EXPECT_EQ(spectre.LutTexture, "Sprites/Luts/Spectre.png");
    EXPECT_EQ(spectre.BlendAmount, 1.0f);
    EXPECT_EQ(spectre.EnterBlendTime, 0.35f);
    EXPECT_EQ(spectre.Priority, 3);
    EXPECT_EQ(spectre.Exposure, 1.0f) << "not in the file: the default";
    EXPECT_EQ(spectre.name, "spectre");
}

TEST_F(ResourceServiceTest, ResourceInitializerRegistersItsPalettesWhenItWakes) {
    auto resources = std::make_shared<ResourceProvider>();
    // The factory hands out the test's own provider, so what the initializer registers can be seen
    // through the local pointer.
    Core::Provide<IResourceService>([resources] { return resources; });
    // The batch holds back the component's waking until EndBatch. Without it the initializer could
    // wake before its palettes are set.
    world->BeginBatch();
    auto* init = world->CreateObject("Palettes")->AddComponent<ResourceInitializer>();
    init->palettes = {Palette(PaletteTypes::Pala8, MilestoneTypes::GotFireGem, "pala8")};
    world->EndBatch();
    EXPECT_EQ(resources->GetLut(PaletteTypes::Pala8).LutTexture, "pala8");
}

TEST_F(ResourceServiceTest, LoadByClassNameFailsWithItsMessage) {
    // The temporary folder has no file named after the class yet, so this load must fail.
    try {
        (void)ResourcesUtils::Load<PaletteObject>();
        FAIL() << "no error";
    } catch (const NullReferenceError& e) {
        EXPECT_STREQ(e.what(), "Resource PaletteObject not found, add it to resources root folder");
    }
    // The file name is the class name and it lies in the content root, which is where Load without
    // a path looks. Kind 5 reads as Upwell.
    std::ofstream(TempDir() / "PaletteObject.json") << R"({"type": "PaletteObject", "paletteType": 5})";
    Engine::Resources::ClearCache();
    EXPECT_EQ(ResourcesUtils::Load<PaletteObject>()->paletteType, PaletteTypes::Upwell);
    EXPECT_EQ(ResourcesUtils::LoadAll<PaletteObject>().size(), 1u);
}

}  // namespace
