/*
 * Checks the service that holds the layout of the touch controls: its mode, the touch mode to fall
 * back to, two positions and a share of the screen. A write goes to the service's memory, to the
 * options database and to the change listeners, and the tests compare the three because the
 * remembered fallback may differ from the written one. Requests for animations, functionality and
 * adjustment go out on the event bus instead. The requirement classes take no service as an
 * argument, so a test has to register one with Core before it asks them. The last part covers the
 * null service for platforms without touch controls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MenusFixture.hpp"
#include "engine/Json.hpp"
#include "engine/SceneObject.hpp"
#include "menus/touch/UIInput.hpp"
#include "menus/touch/UIInputProvider.hpp"
#include "menus/touch/UIInputRequirements.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"

using namespace Brem;
using namespace Brem::Services;

namespace {

/// The touch-control service over the fixture's options database, with what its change listeners
/// and the event bus are told.
class TouchServiceTest : public MenusTest::MenusFixture {
protected:
    // Puts an event controller into the world for the tests that subscribe to events, and fixes
    // the frame time at a sixtieth of a second.
    TouchServiceTest() {
        dt = 1.0f / 60;
        world->CreateObject("Events")->AddComponent<SimpleEventController>();
    }

    // Registers the service with Core as well as returning it, because the requirements find it
    // there. The lambda holds a shared pointer, so the service stays alive as long as it is
    // registered.
    std::shared_ptr<UIInputProvider> Make() {
        auto service = std::make_shared<UIInputProvider>();
        Core::Provide<IUIInputService>([service] { return service; });
        service->AddOnDataChanged(IUIInputService::DataChangedListener(
            [this](const UIInputDataChangeEvent& e) { changes.push_back(e); }));
        return service;
    }
    static UIInputData Record(UIInputMode mode, UIInputMode fallback, float axes = 10, float buttons = -20,
                              float proportion = 0.3f) {
        return UIInputData{mode, fallback, axes, buttons, proportion};
    }
    // Parses the text in the database instead of asking the service, whose own copy may carry a
    // different fallback.
    UIInputData Stored() const { return Engine::FromJsonText<UIInputData>(options->Text(UIInputProvider::DATA_KEY)); }

    // One entry for each write to a service from Make, in the order of the writes.
    std::vector<UIInputDataChangeEvent> changes;
};

// Pins down the stored text, since saved options must stay readable: modes are written as numbers
// (Transparent is 1, Bottom is 0), whole floats keep a decimal (-3 becomes -3.0) and 0.3 is
// written in its short form. Renumbering the modes or renaming a member would change the meaning
// of records already stored.
TEST_F(TouchServiceTest, TheLayoutIsStoredAsItsFiveMembersInOrderAndReadsBack) {
    const UIInputData data = Record(UIInputMode::Transparent, UIInputMode::Bottom, 12.5f, -3, 0.3f);
    const std::string text = Engine::ToJsonText(data);
    EXPECT_EQ(text,
              "{\"mode\":1,\"modeFallback\":0,\"axesPosition\":12.5,\"buttonsPosition\":-3.0,"
              "\"controlsScreenProportion\":0.3}");
    EXPECT_EQ(Engine::FromJsonText<UIInputData>(text), data);
    UIInputData other = data;
    // A single differing member must be enough to make two layouts unequal and, for this pair, to
    // change the hash.
    other.buttonsPosition = -3.5f;
    EXPECT_NE(other, data);
    EXPECT_EQ(UIInputData(data).Hash(), data.Hash());
    EXPECT_NE(other.Hash(), data.Hash());
}

// Gamepad mode (2) may be stored but must not be the mode at start, so the fallback takes its
// place: mode 2 with fallback 0 starts as Bottom, and mode 2 with fallback 1 as Transparent. The
// records leave out both positions and are still accepted, as the 0.2 they carry shows.
TEST_F(TouchServiceTest, TheGameStartsInTheStoredTouchModeAndNeverInGamepadMode) {
    struct Case {
        const char* name;
        std::string stored;  // empty: nothing stored yet
        UIInputMode mode;
        UIInputMode fallback;
        float proportion;
    } cases[] = {
        {"nothing stored", "", UIInputMode::Transparent, UIInputMode::Transparent, 0.25f},
        {"bottom", "{\"mode\":0,\"modeFallback\":0,\"controlsScreenProportion\":0.2}", UIInputMode::Bottom,
         UIInputMode::Bottom, 0.2f},
        {"transparent", "{\"mode\":1,\"modeFallback\":1,\"controlsScreenProportion\":0.2}", UIInputMode::Transparent,
         UIInputMode::Transparent, 0.2f},
        {"gamepad after transparent", "{\"mode\":2,\"modeFallback\":1,\"controlsScreenProportion\":0.2}",
         UIInputMode::Transparent, UIInputMode::Transparent, 0.2f},
        {"gamepad after bottom", "{\"mode\":2,\"modeFallback\":0,\"controlsScreenProportion\":0.2}",
         UIInputMode::Bottom, UIInputMode::Bottom, 0.2f},
        // The default layout's fallback (transparent) when the stored one has none.
        {"gamepad twice", "{\"mode\":2,\"modeFallback\":2,\"controlsScreenProportion\":0.2}",
         UIInputMode::Transparent, UIInputMode::Transparent, 0.2f},
        {"unreadable", "{\"mode\":\"sideways\"}", UIInputMode::Transparent, UIInputMode::Transparent, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an empty database, registered before the provider is created, so no
        // record leaks from one case into the next.
        options = std::make_shared<MenusTest::CountingDatabase>();
        Core::Provide<IOptionsDatabase>([db = options] { return db; });
        if (!c.stored.empty()) options->Store(UIInputProvider::DATA_KEY, c.stored);
        // Counted after the case's own Store, so only writes by the provider could raise the
        // number.
        const int before = options->writes;
        auto service = std::make_shared<UIInputProvider>();
        EXPECT_EQ(service->Mode(), c.mode);
        EXPECT_EQ(service->Data().modeFallback, c.fallback);
        EXPECT_FLOAT_EQ(service->Data().controlsScreenProportion, c.proportion);
        EXPECT_EQ(options->writes, before) << "starting writes nothing back";
    }
    // The console gathers messages over all the cases, so this is checked once after the loop.
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "mobileControlsData")) << "the unreadable record is logged";
}

// With a controller the modes cycle Bottom, Transparent, Gamepad and back to Bottom; without one,
// Transparent goes straight to Bottom. Leaving Gamepad leads to Bottom in both situations, so a
// player whose controller is gone is not stuck there.
TEST_F(TouchServiceTest, NextModeSkipsGamepadWhileNoControllerIsConnected) {
    auto service = Make();
    struct Case {
        bool pad;
        UIInputMode from;
        UIInputMode to;
    } cases[] = {
        {false, UIInputMode::Bottom, UIInputMode::Transparent}, {false, UIInputMode::Transparent, UIInputMode::Bottom},
        {false, UIInputMode::Gamepad, UIInputMode::Bottom},     {true, UIInputMode::Bottom, UIInputMode::Transparent},
        {true, UIInputMode::Transparent, UIInputMode::Gamepad}, {true, UIInputMode::Gamepad, UIInputMode::Bottom},
    };
    for (const Case& s : cases) {
        // The controller is connected once and stays connected, so the cases without a pad have to
        // come first in the table. The step lets the input service notice it.
        if (s.pad && !input->ControllersConnected()) {
            rawInput->State().Script().ConnectJoystick(0);
            Step();
            ASSERT_TRUE(input->ControllersConnected());
        }
        service->SetMode(s.from);
        service->NextMode();
        EXPECT_EQ(service->Mode(), s.to) << "from " << static_cast<int>(s.from) << (s.pad ? " with" : " without")
                                         << " a pad";
    }
}

// Writing mode Transparent with fallback Bottom shows the split: the service remembers Transparent
// as its fallback, so that it can return there from gamepad mode, while the listeners and the
// database receive Bottom as given.
TEST_F(TouchServiceTest, AWriteKeepsTheTouchModeAsFallbackWhileListenersAndTheFileGetTheRecordAsWritten) {
    auto service = Make();
    const UIInputData written = Record(UIInputMode::Transparent, UIInputMode::Bottom);
    service->SetData(written);
    EXPECT_EQ(service->Data().modeFallback, UIInputMode::Transparent);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].data, written);
    EXPECT_FALSE(changes[0].isDefaultData);
    EXPECT_EQ(Stored(), written);
    EXPECT_EQ(options->persists, 0) << "the options file is written at the next persist, not now";

    // Gamepad is no touch mode and cannot become the fallback, so the one in the record is kept.
    service->SetData(Record(UIInputMode::Gamepad, UIInputMode::Transparent));
    EXPECT_EQ(service->Data().modeFallback, UIInputMode::Transparent) << "gamepad keeps the record's fallback";

    // These bring the writes to six: the first record, the gamepad record, the default twice, the
    // first record again and the reset. The flags follow the content and not the method used, so
    // writing the default through SetData counts as default just as the reset does.
    service->SetData(service->DefaultData());
    service->SetData(service->DefaultData());
    service->SetData(written);
    service->ResetToDefault();
    ASSERT_EQ(changes.size(), 6u) << "every write is told, an unchanged one too";
    const bool expected[] = {false, false, true, true, false, true};
    for (size_t i = 0; i < changes.size(); ++i) EXPECT_EQ(changes[i].isDefaultData, expected[i]) << "write " << i;
    EXPECT_EQ(Stored(), service->DefaultData());
}

// The requests reach their listeners during the call itself, as the checks follow without a step.
TEST_F(TouchServiceTest, RequestsGoOutAsEventsAndTheAdjustmentModeIsAnnouncedEveryTime) {
    auto service = Make();
    Engine::SceneObject* listener = world->CreateObject("Listener");
    std::vector<bool> adjustments;
    std::vector<E_UIInputActivateAnimation> animations;
    std::vector<E_UIInputFunctionality> functionalities;
    Events::Subscribe<E_UIInputAdjustmentModeChanged>(
        listener, [&](const E_UIInputAdjustmentModeChanged& e) { adjustments.push_back(e.active); });
    Events::Subscribe<E_UIInputActivateAnimation>(
        listener, [&](const E_UIInputActivateAnimation& e) { animations.push_back(e); });
    // This event arrives as a shared pointer, unlike the two above, so the listener copies the
    // record out of it.
    Events::Subscribe<E_UIInputFunctionality>(
        listener, [&](const std::shared_ptr<E_UIInputFunctionality>& e) { functionalities.push_back(*e); });

    // Switching off is announced even on a new service, so listeners must cope with hearing a
    // state they already have.
    service->SetAdjustmentMode(false);
    service->SetAdjustmentMode(true);
    EXPECT_EQ(adjustments, (std::vector<bool>{false, true}));
    EXPECT_TRUE(service->AdjustmentMode());
    // A requirement made on the spot sees the mode only because Make registered the service with
    // Core.
    EXPECT_TRUE(UIInputAdjustmentActivated().CheckRequirement());

    service->Animate(UIInputType::Pause, UIInputAnimation::FadeIn);
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(animations[0].inputType, UIInputType::Pause);
    EXPECT_EQ(animations[0].animation, UIInputAnimation::FadeIn);
    service->SetFunctionality(UIInputType::Controls, UIInputFunctionality::Disable);
    ASSERT_EQ(functionalities.size(), 1u);
    EXPECT_EQ(functionalities[0].inputType, UIInputType::Controls);
    EXPECT_EQ(functionalities[0].functionality, UIInputFunctionality::Disable);
}

// The service is given a plain pointer to a component that belongs to a scene object and can
// vanish with it, so callers have to ask through TryGetInput each time instead of keeping the
// result.
TEST_F(TouchServiceTest, TheTouchSourceIsGoneOnceItsObjectIsDestroyed) {
    auto service = Make();
    UIInput* found = nullptr;
    EXPECT_FALSE(service->TryGetInput(found));
    Engine::SceneObject* hero = world->CreateObject("Hero input");
    UIInput* touch = hero->AddComponent<UIInput>();
    service->SetInput(touch);
    ASSERT_TRUE(service->TryGetInput(found));
    EXPECT_EQ(found, touch);
    world->Destroy(hero);
    // Lets the destruction take effect before the service is asked again.
    Step();
    EXPECT_FALSE(service->TryGetInput(found));
    // The variable still held the old component, so a failed lookup must also clear it, or the
    // caller would be left with a pointer to a destroyed object.
    EXPECT_EQ(found, nullptr);
}

// The null service splits its operations: availability, data, the adjustment flag and listener
// registration answer harmlessly, and the rest throw. Callers therefore have to check Available()
// before using the others.
TEST_F(TouchServiceTest, TheNullServiceReadsAllZeroIgnoresWritesAndRefusesTheRest) {
    auto dummy = std::make_shared<DummyUIInputProvider>();
    Core::Provide<IUIInputService>([dummy] { return dummy; });
    EXPECT_FALSE(dummy->Available());
    dummy->SetData(Record(UIInputMode::Transparent, UIInputMode::Transparent));
    EXPECT_EQ(dummy->Data(), UIInputData{});
    EXPECT_FALSE(dummy->AdjustmentMode());
    // Registering still returns a token other than 0, so code that keeps the token needs no
    // special case.
    EXPECT_NE(dummy->AddOnDataChanged([] {}), 0u);
    UIInput* none = nullptr;
    // Each operation is wrapped in a lambda so that one loop can try them all. One that does not
    // throw is reported by its index, counted from 0, and the loop goes on to the next.
    const std::vector<std::function<void()>> refused = {
        [&] { (void)dummy->Mode(); },
        [&] { dummy->SetMode(UIInputMode::Bottom); },
        [&] { dummy->NextMode(); },
        [&] { dummy->Animate(UIInputType::All, UIInputAnimation::Hide); },
        [&] { dummy->SetFunctionality(UIInputType::All, UIInputFunctionality::Enable); },
        [&] { dummy->ResetToDefault(); },
        [&] { dummy->SetAdjustmentMode(true); },
        [&] { dummy->SetInput(nullptr); },
        [&] { (void)dummy->TryGetInput(none); },
    };
    for (size_t i = 0; i < refused.size(); ++i) {
        try {
            refused[i]();
            ADD_FAILURE() << "operation " << i << " did not refuse";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "UIInput is not available on this platform");
        }
    }
    // The requirements of trigger areas answer instead of stopping the area.
    UIInputModeRequirement mode;
    // Bottom is the telling choice because its number is 0, the same as the mode in the null
    // service's empty data. A requirement that compared that data would wrongly be met.
    mode.mode = UIInputMode::Bottom;
    EXPECT_FALSE(mode.CheckRequirement());
    UIInputAvailableRequirement available;
    // The field names the wanted state, so asking for unavailable is met here and asking for
    // available is not.
    available.available = false;
    EXPECT_TRUE(available.CheckRequirement());
    available.available = true;
    EXPECT_FALSE(available.CheckRequirement());
    EXPECT_FALSE(UIInputAdjustmentActivated().CheckRequirement());
}

// The requirement keeps no copy of the mode: the same object changes its answer from false to true
// once the service switches to Bottom.
TEST_F(TouchServiceTest, TheModeRequirementFollowsTheServicesMode) {
    auto service = Make();
    UIInputModeRequirement requirement;
    requirement.mode = UIInputMode::Bottom;
    EXPECT_FALSE(requirement.CheckRequirement());
    service->SetMode(UIInputMode::Bottom);
    EXPECT_TRUE(requirement.CheckRequirement());
    // Log is handed the result to report and writes it to the console as the word True.
    requirement.Log(true);
    EXPECT_TRUE(console.Contains("True"));
}

}  // namespace
