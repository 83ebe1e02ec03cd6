/*
 * Checks how endings map to achievement ids and how the store services behave where their store is
 * not available. The ids are derived from the enum names, and the two id tables are compared with
 * the same spelling. The service tests read the console of the engine fixture, since a warning is
 * the one effect a store service has here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "services/util/SharedTypes.hpp"
#include "skins/platform/AchievementsProviders.hpp"
#include "skins/platform/AchievementsUtils.hpp"
#include "skins/platform/GPGSIds.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Brem;

TEST(AchievementsUtilsTest, TheNameIsTheEndingInUpperSnakeCase) {
    // An underscore goes before each inner capital, the letters are raised and "ACH_" is put in
    // front: PickupAnvil becomes PICKUP_ANVIL.
    EXPECT_EQ(AchievementsUtils::ToAchievementID(EndingTypes::PickupAnvil), "ACH_PICKUP_ANVIL");
    EXPECT_EQ(AchievementsUtils::ToAchievementID(EndingTypes::ThankYouForPlaying), "ACH_THANK_YOU_FOR_PLAYING");
}

TEST(GPGSIdsTest, BothTablesHoldEveryEndingButNone) {
    for (const auto* table : {&GPGSIds::achievements(), &GPGSIdsFree::achievements()}) {
        // A new ending needs an entry in both tables, and this count has to rise with it.
        EXPECT_EQ(table->size(), 101u);
        EXPECT_EQ(table->count(EndingTypes::None), 0u);
        EXPECT_EQ(table->at(EndingTypes::ThankYouForPlaying), "ACH_THANK_YOU_FOR_PLAYING");
    }
}

class StoreAchievementsTest : public TestSupport::EngineFixture {};

TEST_F(StoreAchievementsTest, EachStoreWarnsOnceNamingItselfAndTheNullServiceAndThenDoesNothing) {
    struct Case {
        std::string name;
        std::function<std::shared_ptr<Services::IAchievementService>()> make;
    };
    // Factories rather than finished services, so that each service is made after console.Clear()
    // and a warning from its constructor would count too.
    const Case cases[] = {
        {"SteamAchievementsProvider", [] { return std::make_shared<SteamAchievementsProvider>(); }},
        {"GOGAchievementsProvider", [] { return std::make_shared<GOGAchievementsProvider>(); }},
        {"GPGSStandarAchievementsProvider", [] { return std::make_shared<GPGSStandarAchievementsProvider>(); }},
        {"GPGSFreeModeAchievementsProvider", [] { return std::make_shared<GPGSFreeModeAchievementsProvider>(); }},
        {"GPGSAchievementsProvider", [] { return std::make_shared<GPGSAchievementsProvider>(); }},
    };
    for (const Case& c : cases) {
        console.Clear();
        auto service = c.make();
        service->UnlockAchievement(EndingTypes::PickupAnvil);
        service->SynchronizeEndingAchievements({EndingTypes::PickupAnvil, EndingTypes::ThankYouForPlaying});
        service->ClearAll();
        // An assertion rather than an expectation, because Entries()[0] is read next. Three calls
        // were made, so one entry shows that the warning does not repeat.
        ASSERT_EQ(console.Entries().size(), 1u) << c.name;
        // Compared letter for letter, so the wording here and in the providers has to change
        // together.
        EXPECT_EQ(console.Entries()[0].text, "You are using " + c.name +
                                                    " in incompatible platform! Using DummyAchievementsProvider insthead")
            << c.name;
    }
}

TEST_F(StoreAchievementsTest, TheIOSServiceAndTheNullServiceSayNothing) {
    IOSAchievementsProvider ios;
    Services::DummyAchievementsProvider none;
    ios.UnlockAchievement(EndingTypes::PickupAnvil);
    ios.ClearAll();
    none.UnlockAchievement(EndingTypes::PickupAnvil);
    none.ClearAll();
    EXPECT_TRUE(console.Entries().empty());
}

}  // namespace
