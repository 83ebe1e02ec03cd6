/*
 * Exercises the standard edition's hero skin service against real progression, localization and
 * save slots. Wearing a skin changes the current skin, announces its sprites and, except for the
 * super forms, writes its id and source to the current slot; loading a slot reads them back.
 * Unlocked endings widen the list of available skins, and requests about user-made skins are
 * rejected. Tests act through Skins(), Slots() and Progression(), then compare what is worn,
 * stored and announced.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeroSkinsFixture.hpp"
#include "run/endings/EndingData.hpp"
#include "skins/skins/HeroSkinUnlockable.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using SkinsTests::RejectionOf;

class HeroSkinsService : public SkinsTests::SkinsFixture {
protected:
    HeroSkinsService() { UseStandardSkins(); }

    /// Counts the sprite changes the service announces, keeping the last sprites.
    void Watch() {
        // Counting starts here, so tests that dress the hero first call Watch() afterwards to
        // leave that change out.
        Skins().AddOnSpritesChange([this](const SpriteDictionary& sprites) {
            ++changes;
            lastSprites = sprites;
        });
    }
    int changes = 0;
    SpriteDictionary lastSprites;
};

TEST_F(HeroSkinsService, FreshSlotListsOnlyNormalWearsItAndStoresNoSkin) {
    EXPECT_EQ(AvailableIds(), std::vector<std::uint64_t>{0});
    EXPECT_EQ(Skins().Current().HeroSkinTypesID(), HeroSkinTypes::Normal);
    EXPECT_NE(Skins().Current().data, nullptr) << "the current skin carries its record";
    // Wearing Normal by default is not a choice, so nothing is written until a skin is set.
    EXPECT_FALSE(HasStored("heroSkinSelected"));
    EXPECT_FALSE(HasStored("heroSkinSource"));
}

TEST_F(HeroSkinsService, SetStoresTheSkinAndSourceAndAnnouncesItsSpritesOnce) {
    Watch();
    Skins().Set(HeroSkinTypes::Plumber);

    EXPECT_EQ(Skins().Current().HeroSkinTypesID(), HeroSkinTypes::Plumber);
    // The fallbacks 999 and -1 match no expected value, so a missing entry fails instead of
    // passing as a stored one; 0 would not do for the source, since 0 is what gets stored.
    EXPECT_EQ(Stored<std::uint64_t>("heroSkinSelected", 999), Id(HeroSkinTypes::Plumber));
    EXPECT_EQ(Stored<int>("heroSkinSource", -1), 0);
    ASSERT_EQ(changes, 1);
    // Asserted, not just expected, because the at() below would throw on a missing name.
    ASSERT_TRUE(lastSprites.count("Viri_Stand")) << "the skin's sheet is cut into the hero's sprite names";
    EXPECT_EQ(lastSprites.at("Viri_Stand"), Skins().Current().Sprites()->at("Viri_Stand"));
}

TEST_F(HeroSkinsService, SuperFormsChangeTheSpritesButStoreNothing) {
    Skins().Set(HeroSkinTypes::Pirate);
    Watch();
    for (HeroSkinTypes super : {HeroSkinTypes::Super, HeroSkinTypes::SuperDark}) {
        // Reset for each form, so that every one has to announce exactly one change.
        changes = 0;
        Skins().Set(super);
        EXPECT_EQ(changes, 1) << EnumUtils<HeroSkinTypes>::ToString(super);
        EXPECT_EQ(Skins().Current().HeroSkinTypesID(), super);
        // The slot keeps Pirate, the last ordinary skin, while the super form is worn.
        EXPECT_EQ(Stored<std::uint64_t>("heroSkinSelected", 999), Id(HeroSkinTypes::Pirate));
    }
}

TEST_F(HeroSkinsService, ASkinItsCollectionCannotFindFallsBackToNormal) {
    Skins().Set(HeroSkinTypes::Pirate);
    // The source is supported but no skin has id 4000, so Normal replaces Pirate both on the hero
    // and in the slot. An unsupported source, by contrast, leaves the worn skin alone.
    Skins().Set(SkinDataInfo(SkinSourceType::Unlockable, 4000));
    EXPECT_EQ(Skins().Current().HeroSkinTypesID(), HeroSkinTypes::Normal);
    EXPECT_EQ(Stored<std::uint64_t>("heroSkinSelected", 999), 0u);
}

TEST_F(HeroSkinsService, ASlotSavedWithAUserMadeSkinLoadsNormal) {
    // A slot written by the edition with user-made skins, read by the standard edition.
    Slots().Save<std::uint64_t>("heroSkinSelected", 77);
    Slots().Save<int>("heroSkinSource", static_cast<int>(SkinSourceType::Subscribed));
    Watch();
    Slots().SetCurrentSlot(Slots().CurrentSlot());  // the slot is loaded again

    EXPECT_EQ(Skins().Current().source, SkinSourceType::Unlockable);
    EXPECT_EQ(Skins().Current().HeroSkinTypesID(), HeroSkinTypes::Normal);
    EXPECT_GE(changes, 1) << "the hero is dressed in Normal";
}

TEST_F(HeroSkinsService, TheSlotsStoredSkinIsWornWhenTheSlotLoads) {
    Slots().Save<std::uint64_t>("heroSkinSelected", Id(HeroSkinTypes::Cook));
    Slots().Save<int>("heroSkinSource", 0);
    Slots().SetCurrentSlot(Slots().CurrentSlot());
    EXPECT_EQ(Skins().Current().HeroSkinTypesID(), HeroSkinTypes::Cook);

    // Shows that a skin belongs to its slot: Cook does not carry over, and loading an empty slot
    // writes nothing to it.
    Slots().SetCurrentSlot(Slots().CurrentSlot() + 1);  // an empty slot
    EXPECT_EQ(Skins().Current().HeroSkinTypesID(), HeroSkinTypes::Normal);
    EXPECT_FALSE(HasStored("heroSkinSelected"));
}

TEST_F(HeroSkinsService, StandardEditionRefusesUserMadeSkinsAtOnce) {
    struct Case {
        const char* name;
        std::function<Engine::Promise<void>()> call;
        const char* message;
    };
    // Turns promises of different value types into Promise<void> so that they fit one table; a
    // rejection passes through Then() with its error intact.
    auto drop = [](auto promise) { return promise.Then([](const auto&) {}); };
    // Each call is wrapped in a function, so it runs in the loop below, once Pirate is worn, and
    // not while the table is built.
    const std::vector<Case> cases = {
        {"random new", [&] { return drop(Skins().RandomNew()); }, "Random new skins is not suported"},
        {"find created", [&] { return drop(Skins().Find(SkinDataInfo(SkinSourceType::Created, 5))); },
         "Created is not supported"},
        {"find unsubscribed", [&] { return drop(Skins().Find(SkinDataInfo(SkinSourceType::Unsubscribed, 5))); },
         "Unsubscribed is not supported"},
        {"set subscribed", [&] { return Skins().Set(SkinDataInfo(SkinSourceType::Subscribed, 5)); },
         "Subscribed is not supported"},
        {"subscribe", [&] { return drop(Skins().Subscribe(5)); }, "Subscription is not supported"},
        {"unsubscribe", [&] { return Skins().Unsubscribe(5); }, "Unsubscription is not supported"},
    };
    Skins().Set(HeroSkinTypes::Pirate);
    for (const Case& c : cases) {
        Engine::Promise<void> result = c.call();
        // No step is taken before this check, and RejectionOf gives "" for a pending promise, so a
        // late refusal would fail here.
        EXPECT_EQ(RejectionOf(result), c.message) << c.name;
        // Pirate, not the default Normal, is worn beforehand, so that a refusal falling back to
        // Normal would be noticed.
        EXPECT_EQ(Skins().Current().HeroSkinTypesID(), HeroSkinTypes::Pirate) << c.name;
    }
    const Engine::Promise<SkinDataInfo> random = Skins().RandomNew();
    EXPECT_TRUE(Engine::ErrorIs<NotSupportedError>(random.Error()));
}

TEST_F(HeroSkinsService, StandardRefreshChangesNothing) {
    Progression().UnlockEnding(EndingTypes::GetIntoThePipe);
    Progression().UnlockEnding(EndingTypes::CaughtByOwnBomb);
    const auto before = AvailableIds();  // Normal, then the later unlock first
    int notices = 0;
    // Added after both unlocks, so only notices raised by Refresh() are counted.
    Skins().AllAvailable().onChanged.Add([&](ListChange, std::size_t, const SkinDataInfo*) { ++notices; });
    Skins().Refresh();
    EXPECT_EQ(AvailableIds(), before);
    EXPECT_EQ(notices, 0);
}

TEST_F(HeroSkinsService, FindGivesABuiltInSkinWithItsRecord) {
    // No ending has been unlocked here, so Find() works for a skin that is not yet available.
    const Engine::Promise<SkinDataInfo> found = Skins().Find(HeroSkinTypes::Queen);
    ASSERT_TRUE(found.IsResolved());
    EXPECT_EQ(found.Value().HeroSkinTypesID(), HeroSkinTypes::Queen);
    EXPECT_EQ(found.Value().Name(), "Queen");
    EXPECT_FALSE(found.Value().Sprites()->empty());
}

TEST_F(HeroSkinsService, ChangingTheLanguageRenamesTheSkinsAndKeepsTheirSprites) {
    const SkinDataInfo plumber = Skins().Find(HeroSkinTypes::Plumber).Value();
    // A copy of the dictionary itself, so the comparison after the language change is with the
    // earlier contents.
    const SpriteDictionary sprites = *plumber.Sprites();
    Core::Get<ILocalizationService>()->SetCurrentLanguage("es");
    // The skin was fetched before the switch, yet its name follows the new language; holders need
    // not look it up again.
    EXPECT_EQ(plumber.Name(), "Fontanero");
    EXPECT_EQ(plumber.ID, Id(HeroSkinTypes::Plumber));
    EXPECT_EQ(*plumber.Sprites(), sprites);
}

TEST_F(HeroSkinsService, SetRandomAvailableWearsAnAvailableSkin) {
    Progression().UnlockEnding(EndingTypes::GetIntoThePipe);
    // The choice is random, so twenty draws check only that each stays within the two available
    // ids, 0 and Plumber's; they do not demand that both turn up.
    for (int i = 0; i < 20; ++i) {
        Skins().SetRandomAvailable();
        const std::uint64_t id = Skins().Current().ID;
        EXPECT_TRUE(id == 0 || id == Id(HeroSkinTypes::Plumber)) << id;
    }
}

// --- the options menu's skin rows ---

TEST_F(HeroSkinsService, SkinRowIsUnlockedByItsEnding) {
    // With no ending assigned, a row is unlocked from the start.
    HeroSkinUnlockable always;
    always.skin = HeroSkinTypes::Normal;
    EXPECT_TRUE(always.Unlocked());

    HeroSkinUnlockable plumber;
    plumber.descriptionKey = "ui/options/skin/viri/plumber";
    plumber.endingToUnlock = EndingTypes::GetIntoThePipe;
    plumber.skin = HeroSkinTypes::Plumber;
    EXPECT_FALSE(plumber.Unlocked());
    Progression().UnlockEnding(EndingTypes::GetIntoThePipe);
    // The same row object changes its answer, so Unlocked() follows the progression and is not
    // fixed when the row is made.
    EXPECT_TRUE(plumber.Unlocked());
    EXPECT_EQ(plumber.Value(), 12);
    EXPECT_EQ(plumber.DescriptionKey(), "ui/options/skin/viri/plumber");
}

}  // namespace
