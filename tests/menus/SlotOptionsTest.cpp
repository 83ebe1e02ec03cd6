/*
 * Checks how the text speed of a save slot and the machine-wide screamer option are read, stored
 * and announced. The slot provider reads the current slot when it is created and again at each
 * slot change, and falls back to 1.2 when nothing usable is stored. The tests prepare values
 * through the slot service or straight in the database, then compare what the provider returns
 * with what its listeners heard.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MenusFixture.hpp"
#include "menus/options/MainDatabaseOptionsProvider.hpp"
#include "menus/options/SlotOptionsProvider.hpp"

namespace {

using namespace Brem;

class SlotOptionsTest : public MenusTest::MenusFixture {
protected:
    std::shared_ptr<Services::ISaveSlotService> Slots() { return Core::Get<Services::ISaveSlotService>(); }
};

TEST_F(SlotOptionsTest, ASlotWithoutAStoredSpeedReadsTheDefault) {
    SlotOptionsProvider options;
    EXPECT_FLOAT_EQ(options.TextSpeedScale(), 1.2f);
}

TEST_F(SlotOptionsTest, ChangingSlotRereadsTheSpeedAndAnnouncesItToEveryListener) {
    // Saved while slot 2 is not yet current, so only the later slot change can bring 1.5 to the
    // provider.
    Slots()->Save<float>(2, "textSpeedScale", 1.5f);
    SlotOptionsProvider options;
    std::vector<float> first, second;
    options.AddOnDataChanged([&](const Services::SlotOptionsData& d) { first.push_back(d.textSpeedScale); });
    options.AddOnDataChanged([&](const Services::SlotOptionsData& d) { second.push_back(d.textSpeedScale); });
    Slots()->SetCurrentSlot(2);
    EXPECT_FLOAT_EQ(options.TextSpeedScale(), 1.5f);
    // Slot 3 has no stored speed, so the value must return to 1.2 and not keep the 1.5 of slot 2.
    Slots()->SetCurrentSlot(3);
    EXPECT_EQ(first, (std::vector<float>{1.5f, 1.2f}));
    EXPECT_EQ(second, first);
}

TEST_F(SlotOptionsTest, SettingStoresInTheCurrentSlotAndNotifiesOnlyWhenAsked) {
    Slots()->SetCurrentSlot(1);
    SlotOptionsProvider options;
    int heard = 0;
    options.AddOnDataChanged([&](const Services::SlotOptionsData&) { ++heard; });
    // The second argument only decides whether listeners are told; the value is stored and
    // readable either way.
    options.SetTextSpeedScale(0.8f, false);
    EXPECT_EQ(heard, 0);
    EXPECT_FLOAT_EQ(options.TextSpeedScale(), 0.8f);
    float stored = 0;
    // The result is compared right after this without a step, so the load has to settle at once.
    Slots()->Load<float>(1, "textSpeedScale", 0.0f).Then([&](float v) { stored = v; });
    EXPECT_FLOAT_EQ(stored, 0.8f);
    options.SetTextSpeedScale(2.0f, true);
    EXPECT_EQ(heard, 1);
}

TEST_F(SlotOptionsTest, ARejectedLoadKeepsTheDefaultAndStillAnnouncesIt) {
    // The text is valid JSON but a string where a number is expected, so the load is rejected
    // instead of finding nothing. It must be in place before the provider is created, which is
    // when the first read happens.
    main->Store("Slot_0_textSpeedScale", "\"fast\"");
    SlotOptionsProvider options;
    EXPECT_FLOAT_EQ(options.TextSpeedScale(), 1.2f) << "not 0: narrations must still type out";
    std::vector<float> heard;
    options.AddOnDataChanged([&](const Services::SlotOptionsData& d) { heard.push_back(d.textSpeedScale); });
    Slots()->SetCurrentSlot(0);
    // Listeners are told 1.2 even though the load failed; otherwise they would go on using the
    // speed of the slot before.
    EXPECT_EQ(heard, (std::vector<float>{1.2f}));
    EXPECT_TRUE(console.Contains("The text speed of the slot cannot be read"));
}

TEST_F(SlotOptionsTest, ARemovedListenerHearsNothingMore) {
    SlotOptionsProvider options;
    int heard = 0;
    const EventToken token = options.AddOnDataChanged([&](const Services::SlotOptionsData&) { ++heard; });
    // Removal goes by the token that adding returned, and true means that the listener was found.
    EXPECT_TRUE(options.RemoveOnDataChanged(token));
    options.SetTextSpeedScale(1, true);
    EXPECT_EQ(heard, 0);
}

TEST_F(SlotOptionsTest, ScreamersAreNotAllowedUntilThePlayerAllowsThemForEverySlot) {
    auto options = std::make_shared<MainDatabaseOptionsProvider>();
    EXPECT_FALSE(options->ScreamersAllowed());
    std::vector<bool> heard;
    options->AddOnDataChanged([&](const Services::MainDatabaseOptionsData& d) { heard.push_back(d.screamersAllowed); });
    options->SetScreamersAllowed(true, true);
    // Sets the same value silently, so the list below holds one entry and not two.
    options->SetScreamersAllowed(true, false);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_EQ(main->Text("screamersAllowed"), "true");
    Slots()->SetCurrentSlot(4);
    // A second provider, created after the slot change, has to read the option from the database,
    // which shows that its key does not depend on the slot.
    MainDatabaseOptionsProvider again;
    EXPECT_TRUE(again.ScreamersAllowed()) << "machine-wide, not per slot";
}

TEST_F(SlotOptionsTest, AnUnreadableScreamerOptionReadsFalse) {
    // An array is readable JSON but no bool, so the option falls back to false, the value that
    // keeps screamers off.
    main->Store("screamersAllowed", "[1]");
    MainDatabaseOptionsProvider options;
    EXPECT_FALSE(options.ScreamersAllowed());
    EXPECT_TRUE(console.Contains("The screamer option cannot be read"));
}

}  // namespace
