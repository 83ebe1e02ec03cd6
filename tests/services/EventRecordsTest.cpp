/*
 * Checks the event records themselves rather than the bus that carries them. A helper template
 * subscribes to and triggers whole lists of record types, proving that each is delivered under its
 * own name and to no other type's listeners. Other tests send filled records, including ones that
 * carry callbacks or an exception, and look at what a newly made record contains. The world needs
 * its controller before the first subscription, which the fixture takes care of.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "ContainerTestFixture.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

class EventRecordsTest : public ServicesTest::ServicesFixture {
protected:
    // The service is provided first and the controller created next; without a controller the
    // subscriptions made by the tests would be dropped.
    void SetUp() override {
        ProvideEvents();
        world->CreateObject("Events")->AddComponent<SimpleEventController>();
    }

    /// Each record travels the bus as a value under its own name: a default trigger reaches
    /// its listeners, and no other record's.
    template <class... T> void ExpectEachTravelsAlone(const std::vector<std::string>& names) {
        // Collects names in the order of delivery. The handlers write here during the triggers,
        // which return only after their listeners have run.
        std::vector<std::string> heard;
        // One object owns all subscriptions of the call and stays alive to its end, so no entry is
        // skipped as dead.
        Engine::SceneObject* listener = world->CreateObject("Listener");
        (Events::Subscribe<T>(listener, [&heard] { heard.push_back(TypeOf<T>().Name()); }), ...);
        (Events::Trigger<T>(), ...);
        // The folds above run left to right, so the names must stand in the same order as the
        // types. A record that reached another type's listener would add an extra name, and one
        // that was not delivered would leave a gap.
        EXPECT_EQ(heard, names);
        // A set drops duplicates, so two records sharing a name would make it smaller than the
        // number of types.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), sizeof...(T)) << "the names differ";
        // Decided while compiling: adding a record that travels by shared pointer to one of the
        // lists stops the build. Such records are tested elsewhere with handlers that take a
        // shared_ptr.
        static_assert((!ReferenceEvent<T> && ...), "value records");
    }
};

TEST_F(EventRecordsTest, EveryDeclaredRecordTravelsTheBusUnderItsName) {
    // To add a record, put its type and its name at the same position in both lists. The three
    // calls have no record in common, so listeners left over from an earlier call are not run by a
    // later one.
    ExpectEachTravelsAlone<E_EndingTriggered, E_ItemPicked, E_SetItemPicked, E_CancelAction, E_CompassPicked,
                           E_MapPicked, E_ShotgunPicked, E_HintPicked, E_GottaGoFast, E_DeactivateCurrentPedestal,
                           E_ActivateTornado, E_TriggerInitialCinematic, E_TriggerRespawnCinematic,
                           E_InitialCinematicEnded, E_PauseAvailabilityChanged, E_UITimer_SetTime, E_UITimer_Hide>(
        {"E_EndingTriggered", "E_ItemPicked", "E_SetItemPicked", "E_CancelAction", "E_CompassPicked", "E_MapPicked",
         "E_ShotgunPicked", "E_HintPicked", "E_GottaGoFast", "E_DeactivateCurrentPedestal", "E_ActivateTornado",
         "E_TriggerInitialCinematic", "E_TriggerRespawnCinematic", "E_InitialCinematicEnded",
         "E_PauseAvailabilityChanged", "E_UITimer_SetTime", "E_UITimer_Hide"});
    ExpectEachTravelsAlone<E_StopNarration, E_VanishNarration, E_NarrationFinished, E_ShowInteraction,
                           E_CinematicTriggered, E_CinematicEnded, E_SkipCinematic, E_SetSkipButton, E_WaitingInput,
                           E_StartFinalCinematic, E_CameraTransitionExit, E_CameraTransitionEnter,
                           E_CameraPrepareForCredits, E_CameraShake, E_CameraShakeComplete, E_CameraOnRoomEnter,
                           E_VisibleCameraZone, E_MinionKilled, E_DestroyGame, E_LoweredBridge>(
        {"E_StopNarration",
         "E_VanishNarration",
         "E_NarrationFinished",
         "E_ShowInteraction",
         "E_CinematicTriggered",
         "E_CinematicEnded",
         "E_SkipCinematic",
         "E_SetSkipButton",
         "E_WaitingInput",
         "E_StartFinalCinematic",
         "E_CameraTransitionExit",
         "E_CameraTransitionEnter",
         "E_CameraPrepareForCredits",
         "E_CameraShake",
         "E_CameraShakeComplete",
         "E_CameraOnRoomEnter",
         "E_VisibleCameraZone",
         "E_MinionKilled",
         "E_DestroyGame",
         "E_LoweredBridge"});
    // Some records here lack the E_ prefix. The expected text is the type's own name, so they are
    // listed exactly as declared.
    ExpectEachTravelsAlone<E_OnOptionsOpened, E_OnGamePaused, E_OnGameUnpaused, E_PointerVisibilityChanged,
                           E_UIInputActivateAnimation, E_UIInputAdjustmentModeChanged, E_SkinSelectionOpened,
                           E_SpriteModChanged, E_SwitchStreamerUI, E_StreamerModeConnection, E_StreamerModeError,
                           E_StreamHeroChange, E_OnBitsReceived, E_UpdateJoinedHeroes, CardGameCampaign_OnDeadDeveloper,
                           DevsShotgunPassURLEvent, DevsShotgunBadEndEvent, DevsShotgunPacificEndEvent,
                           E_FTUXControllerDataRetrieved, E_PauseProto>({"E_OnOptionsOpened",
                                                                         "E_OnGamePaused",
                                                                         "E_OnGameUnpaused",
                                                                         "E_PointerVisibilityChanged",
                                                                         "E_UIInputActivateAnimation",
                                                                         "E_UIInputAdjustmentModeChanged",
                                                                         "E_SkinSelectionOpened",
                                                                         "E_SpriteModChanged",
                                                                         "E_SwitchStreamerUI",
                                                                         "E_StreamerModeConnection",
                                                                         "E_StreamerModeError",
                                                                         "E_StreamHeroChange",
                                                                         "E_OnBitsReceived",
                                                                         "E_UpdateJoinedHeroes",
                                                                         "CardGameCampaign_OnDeadDeveloper",
                                                                         "DevsShotgunPassURLEvent",
                                                                         "DevsShotgunBadEndEvent",
                                                                         "DevsShotgunPacificEndEvent",
                                                                         "E_FTUXControllerDataRetrieved",
                                                                         "E_PauseProto"});
    // The full name adds the enclosing namespaces, joined with dots; the short name compared in
    // the lists above is only its last part.
    EXPECT_EQ(TypeOf<E_ItemPicked>().FullName(), "Brem.Services.E_ItemPicked");
}

// Each listener copies the record into a local, because the reference it gets is valid only during
// the call. The locals can be read right after the trigger, since delivery has finished when it
// returns.
TEST_F(EventRecordsTest, PayloadsReachTheListenersAsTriggered) {
    Engine::SceneObject* listener = world->CreateObject("Listener");
    E_EndingTriggered ending;
    Events::Subscribe<E_EndingTriggered>(listener, [&](const E_EndingTriggered& e) { ending = e; });
    Events::Trigger<E_EndingTriggered>({EndingTypes::HugDragon});
    EXPECT_EQ(ending.ending, EndingTypes::HugDragon);

    E_UIInputActivateAnimation fade;
    Events::Subscribe<E_UIInputActivateAnimation>(listener, [&](const E_UIInputActivateAnimation& e) { fade = e; });
    // The values fill the record in the order its fields are declared, so swapping two fields
    // would break such calls or change their meaning.
    Events::Trigger<E_UIInputActivateAnimation>({UIInputAnimation::FadeOut, UIInputType::Controls});
    EXPECT_EQ(fade.animation, UIInputAnimation::FadeOut);
    EXPECT_EQ(fade.inputType, UIInputType::Controls);

    E_CameraOnRoomEnter room;
    Events::Subscribe<E_CameraOnRoomEnter>(listener, [&](const E_CameraOnRoomEnter& e) { room = e; });
    Events::Trigger<E_CameraOnRoomEnter>({4, "Cave"});
    EXPECT_EQ(room.id, 4);
    EXPECT_EQ(room.name, "Cave");

    // Callbacks travel with the record, for the hearer to call.
    int arrived = 0;
    // The listener calls the function it finds in the record, and the lambda adds to the
    // publisher's counter. Only this one callback is invoked; the other is passed as null and must
    // not be called without a check.
    Events::Subscribe<E_ActivateTornado>(listener, [](const E_ActivateTornado& e) { e.tornadoOnPointAction(); });
    Events::Trigger<E_ActivateTornado>({{1, 2, 3}, [&] { ++arrived; }, nullptr});
    EXPECT_EQ(arrived, 1);

    std::string error;
    Events::Subscribe<E_StreamerModeError>(listener, [&](const E_StreamerModeError& e) {
        try {
            // An exception_ptr cannot be read directly, so the handler throws it again and catches
            // it to reach its text. The catch stays inside the handler, so nothing escapes into
            // the bus and stops its walk.
            std::rethrow_exception(e.exception);
        } catch (const std::exception& x) { error = std::string(x.what()) + " / " + e.localizedMessageKey; }
    });
    // The exception is wrapped without being thrown first. The copy inside the pointer lives as
    // long as the record refers to it.
    Events::Trigger<E_StreamerModeError>(
        {std::make_exception_ptr(std::runtime_error("no token")), "", "streamer/errors/token"});
    EXPECT_EQ(error, "no token / streamer/errors/token");
}

// Guards the defaults that a trigger without arguments sends: a listener then sees None, empty
// lists and unset callbacks, not leftover values.
TEST_F(EventRecordsTest, NewRecordsHoldNothingAndTwoCarryTheEventMarker) {
    EXPECT_EQ(E_EndingTriggered{}.ending, EndingTypes::None);
    EXPECT_EQ(E_ItemPicked{}.item, ItemTypes::None);
    EXPECT_FALSE(E_CameraTransitionExit{}.blocked);
    // An unset callback tests as false, which lets a listener check it before calling.
    EXPECT_FALSE(E_CameraTransitionExit{}.OnTransitionExitEnded);
    EXPECT_EQ(E_CameraPrepareForCredits{}.target, Engine::Rect{});
    EXPECT_TRUE(E_UpdateJoinedHeroes{}.joinedHeroes.empty());
    // A new error record has a null exception pointer. Rethrowing a null pointer is undefined
    // behaviour, so a listener has to test it first.
    EXPECT_FALSE(E_StreamerModeError{}.exception);
    static_assert(std::is_base_of_v<IEvent, E_UIInputAdjustmentModeChanged>);
    static_assert(std::is_base_of_v<IEvent, CardGameCampaign_OnDeadDeveloper>);
    // The marker base is not required for travelling the bus: this record lacks it, yet it is
    // delivered like the others in the third list above.
    static_assert(!std::is_base_of_v<IEvent, E_PointerVisibilityChanged>);
}

}  // namespace
