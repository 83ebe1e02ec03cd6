/*
 * Checks the prototype's service from outside: which scene requests it makes and in what order,
 * when it counts as loaded, and how it drives the registered pause popup. Tests report scenes or
 * press the pause key through the fixture's fakes, then compare the recorded calls, the popup's
 * state and the time scale. The key is polled, so it needs a stepped frame, while scene changes
 * and direct service calls are checked at once. The suite's name is an alias of the fixture, which
 * gives each test a new world and container.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProtoFixture.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Time.hpp"
#include "services/container/ContainerErrors.hpp"

namespace {

using namespace ProtoTest;
using Brem::Services::IPrototypeService;

using PrototypeService = ProtoFixture;

// The suffix carries the check: had the family been switched first, the request would read
// "GoToPrototype in Prototype".
TEST_F(PrototypeService, EnteringAsksForTheLoadingSceneOfTheMainTableBeforeSwitchingTheFamily) {
    Service().Initialize();
    EXPECT_EQ(scenes->calls, (std::vector<std::string>{"GoToPrototype in Main", "family Prototype"}));
}

TEST_F(PrototypeService, LeavingSwitchesBackToMainBeforeAskingForTheFullGallery) {
    // Written straight to the field, because SetSceneFamily would add an entry to the list
    // compared below.
    scenes->family = SceneFamilies::Prototype;
    Service().Shutdown();
    EXPECT_EQ(scenes->calls, (std::vector<std::string>{"family Main", "GoToGallery(full) in Main"}));
    // The fake starts with a read-only gallery, so false here can only come from the request.
    EXPECT_FALSE(scenes->GalleryOnlyView());
}

// The family decides, not the scene's type: the loading scene belongs to the main family and does
// not count.
TEST_F(PrototypeService, LoadedOnlyWhileASceneOfThePrototypeFamilyIsCurrent) {
    struct Case {
        SceneData scene;
        bool loaded;
    };
    const Case cases[] = {
        {{SceneFamilies::Main, SceneTypes::Galery}, false},
        {{SceneFamilies::Main, SceneTypes::ProtoLoading}, false},  // the loading scene
        {{SceneFamilies::Prototype, SceneTypes::Title}, true},
        {{SceneFamilies::Prototype, SceneTypes::Gameplay}, true},
        {{SceneFamilies::Prototype, SceneTypes::Ending}, true},
    };
    // All the cases share one world and service, so each scene change starts from the state the
    // previous case left.
    for (const Case& c : cases) {
        scenes->Change(c.scene);
        EXPECT_EQ(Service().Loaded(), c.loaded) << Engine::EnumUtils<SceneTypes>::ToString(c.scene.type);
    }
}

TEST_F(PrototypeService, ResetAndDisplayPauseDoNothingOutsideThePrototype) {
    Proto::PauseController* popup = MakePopup();
    scenes->Change({SceneFamilies::Main, SceneTypes::ProtoLoading});
    Service().Reset();
    Service().DisplayPause();
    // An empty list shows that Reset asked for no scene while the loading scene was current.
    EXPECT_TRUE(scenes->calls.empty());
    EXPECT_FALSE(popup->Paused());

    // EnterPrototype does not touch this field, and without the line the request below would be
    // recorded as "GoToTitle in Main".
    scenes->family = SceneFamilies::Prototype;
    EnterPrototype(SceneTypes::Gameplay);
    Service().DisplayPause();
    EXPECT_TRUE(popup->Paused());
    Service().Reset();
    // A single entry also shows that DisplayPause makes no scene request of its own.
    EXPECT_EQ(scenes->calls, (std::vector<std::string>{"GoToTitle in Prototype"}));
}

TEST_F(PrototypeService, ThePopupIsActiveExactlyWhileAPrototypeSceneIsCurrent) {
    EnterPrototype();
    Proto::PauseController* popup = MakePopup();
    EXPECT_TRUE(popup->Active()) << "registered inside the prototype";
    scenes->Change({SceneFamilies::Main, SceneTypes::Galery});
    EXPECT_FALSE(popup->Active());
    EnterPrototype(SceneTypes::Gameplay);
    EXPECT_TRUE(popup->Active());

    scenes->Change({SceneFamilies::Main, SceneTypes::Galery});
    // No scene change follows, so this popup's state must be settled during registration, from the
    // scene that is already current.
    Proto::PauseController* outside = MakePopup();
    EXPECT_FALSE(outside->Active()) << "registered elsewhere";
}

TEST_F(PrototypeService, RegisteringAPausedPopupClosesItsPause) {
    EnterPrototype();
    Proto::PauseController* first = MakePopup();
    first->SetPause();
    ASSERT_TRUE(first->Paused());
    // Two different calls share a name: the popup's SetPause opens the pause, the service's
    // SetPause registers a popup.
    Service().SetPause(first);
    EXPECT_FALSE(first->Paused()) << "no pause survives the registration";
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(PrototypeService, ThePauseKeyTogglesThePopupOnlyInsideThePrototype) {
    scenes->Change({SceneFamilies::Main, SceneTypes::ProtoLoading});
    Proto::PauseController* popup = MakePopup();
    PressPause();
    EXPECT_FALSE(popup->Paused()) << "the loading scene";

    EnterPrototype();
    // The two presses run in consecutive frames with no key-up frame between them. Each counts as
    // a separate press, and the second has to get through while the popup is open.
    PressPause();
    EXPECT_TRUE(popup->Paused());
    PressPause();
    EXPECT_FALSE(popup->Paused());
}

// One press does one thing. The first opens the popup; the second finds the options menu on top,
// hides it once and leaves the popup paused, so closing both would take a third.
TEST_F(PrototypeService, ThePauseKeyOverTheOptionsMenuOnlyClosesTheMenu) {
    EnterPrototype();
    Proto::PauseController* popup = MakePopup();
    PressPause();
    popup->DisplayOptions();
    ASSERT_TRUE(options->displayed);
    PressPause();
    EXPECT_FALSE(options->displayed);
    EXPECT_EQ(options->hides, 1);
    EXPECT_TRUE(popup->Paused()) << "the popup stays open behind the closed menu";
}

TEST_F(PrototypeService, WithoutAPopupOrWithADestroyedOneTheKeyAndSceneChangesTouchNothing) {
    EnterPrototype();
    PressPause();  // nothing registered yet
    Proto::PauseController* popup = MakePopup();
    // No frame has run since the destruction when the next line asks for the popup, so the service
    // must already refuse one that is only marked to go. The local pointer must not be used from
    // here on.
    world->Destroy(&popup->Owner());
    EXPECT_EQ(Service().Pause(), nullptr) << "a popup on its way out is not handed back";
    PressPause();
    // Leaving and entering again takes the service through both kinds of scene change while its
    // registered popup is gone.
    scenes->Change({SceneFamilies::Main, SceneTypes::Galery});
    EnterPrototype();
    Service().DisplayPause();
    EXPECT_EQ(Service().Pause(), nullptr);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1) << "nothing paused the clock";
}

TEST_F(PrototypeService, PauseAndUnpauseNotificationsReachTheirListeners) {
    std::vector<std::string> heard;
    Service().NotifyPause();  // nobody listens yet
    // Only this token is kept, since the test removes the pause listener and leaves the other in
    // place.
    const Brem::EventToken p = Service().AddOnPause([&] { heard.push_back("pause"); });
    Service().AddOnUnpause([&] { heard.push_back("unpause"); });
    Service().NotifyPause();
    Service().NotifyUnpause();
    EXPECT_TRUE(Service().RemoveOnPause(p));
    Service().NotifyPause();
    // Pause was notified four times less one before anybody listened and one after the removal,
    // and of these only the call made while listening left a "pause".
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "unpause"}));
}

TEST_F(PrototypeService, CannotBeBuiltWithoutThePerFrameRegistry) {
    // Has to come before the first request for the service, because the provider is built on that
    // request and would otherwise find the registry alive.
    world->Destroy(world->Find("GlobalUpdate"));
    Step();
    try {
        Brem::Core::Get<IPrototypeService>();
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below does not see it.
        FAIL() << "built without a per-frame registry";
    } catch (const Brem::ServiceCreationError& e) {
        EXPECT_NE(std::string(e.what()).find("GlobalUpdate has no live instance"), std::string::npos) << e.what();
    }
    // A constructor that throws never gets its destructor run, so a scene subscription made before
    // the failure would stay in this list unless it was undone.
    EXPECT_EQ(scenes->changed.Count(), 0u) << "no subscription left behind";
}

}  // namespace
