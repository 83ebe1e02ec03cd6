#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/SceneObject.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

class Dialogue;  // the dialogue asset of the narration subsystem

namespace Services {

/// Marker of a few event records.
class IEvent {
public:
    virtual ~IEvent() = default;
};

/// How a narration ends.
enum class NarrationBehaviour { Secuential = 0, WithEvents = 1, EndOnInput = 2 };

/// One footer entry of a narration: a prompt or an option. Scenes bind `onSubmit` to calls
/// (an option launcher's choices); code adds listeners to it.
struct NarrationInteractionData {
    std::string textKey;  // localization term of the entry's text
    std::string prefix;   // put before the translation (prompt only)
    std::string suffix;   // put after it (prompt only)
    Engine::SceneEvent onSubmit;

    static void Describe(Engine::TypeBuilder<NarrationInteractionData>& t);
};

/// The footer entries of a narration.
class INarrrationInteraction {
public:
    virtual ~INarrrationInteraction() = default;
    virtual std::vector<NarrationInteractionData> GetInteractions() = 0;
};

/// No footer: a new empty list on every call.
class OnlyNarration : public INarrrationInteraction {
public:
    std::vector<NarrationInteractionData> GetInteractions() override { return {}; }
};

/// One prompt.
class SimplePlayerInteraction : public INarrrationInteraction {
public:
    SimplePlayerInteraction() = default;
    explicit SimplePlayerInteraction(NarrationInteractionData data) : data_(std::move(data)) {}
    std::vector<NarrationInteractionData> GetInteractions() override { return {data_}; }
    void SetInteraction(NarrationInteractionData data) { data_ = std::move(data); }

private:
    NarrationInteractionData data_;
};

/// A list of options to choose from.
class OptionInteraction : public INarrrationInteraction {
public:
    explicit OptionInteraction(std::vector<NarrationInteractionData> options) : options_(std::move(options)) {}
    std::vector<NarrationInteractionData> GetInteractions() override { return options_; }

private:
    std::vector<NarrationInteractionData> options_;
};

/// The narration request (served by the narration box). A class record.
struct E_Narrate {
    static constexpr bool ByReference = true;

    /// The no-entry interaction shared by every narration that sets none (made on first use).
    static const std::shared_ptr<INarrrationInteraction>& SharedOnlyNarration();

    bool hideMapZone = true;
    std::string header;
    std::optional<std::string> text;  // ready text; wins over `key` when set
    NarrationBehaviour behaviour = NarrationBehaviour::Secuential;
    std::shared_ptr<INarrrationInteraction> narrationInteraction = SharedOnlyNarration();
    bool interactionVisible = false;
    bool forceOptions = false;
    bool useLetterBox = false;
    float overrideStayTime = 0;
    std::function<void()> OnNarrationComplete;
    std::optional<std::string> key;  // localization term, used when `text` is not set
};

/// A dialogue to show (class record).
struct E_Dialogue {
    static constexpr bool ByReference = true;
    std::shared_ptr<Dialogue> dialogue;
    bool hideMapZone = true;
};

struct E_DialogueFinished {
    static constexpr bool ByReference = true;
};

PIXELRUN_ENUM(ChildManagerIDs, int, UICanvas = 0)

/// Moves an object under the child manager of `id` at a sibling index (class record).
struct E_PlaceChild {
    static constexpr bool ByReference = true;
    ChildManagerIDs id = ChildManagerIDs::UICanvas;
    Engine::Handle<Engine::SceneObject> transform;  // the object whose transform is moved
    int siblingIndex = 0;
};

struct E_UIInputFunctionality {
    static constexpr bool ByReference = true;
    UIInputFunctionality functionality = UIInputFunctionality::Enable;
    UIInputType inputType = UIInputType{};
};

/// A respawn pedestal to activate (class record).
struct E_WhistlePedestalActivated {
    static constexpr bool ByReference = true;
    int id = 0;
    bool playSound = true;
};

/// A bridge lowered; raised and heard only through scene bindings.
struct E_LoweredBridge {};

// The value records of the bus (each default is all zero, false or empty). What an event means
// belongs to the components that raise and hear it. Declared elsewhere, once each: with the
// service contracts E_OnOptionsClosed, E_SkinSelectionClosed and E_FTUX; with the run
// E_MilestoneAchieved and E_TriggerEndingOnGameplay; with the arena E_CollapseArenaBridge.
// Records whose payload is a type of a later subsystem (the ending markers, particle kinds,
// raffle modes, donor lists) and those that belong to a class of one (the cheat codes, the
// resolution manager, the skin jails) come with them.

// --- run, hero, items and endings ---
struct E_EndingTriggered {
    EndingTypes ending = EndingTypes::None;
};
struct E_ItemPicked {
    ItemTypes item = ItemTypes::None;
};
struct E_SetItemPicked {
    ItemTypes item = ItemTypes::None;
};
struct E_CancelAction {};
struct E_CompassPicked {
    bool picked = false;
};
struct E_MapPicked {
    bool picked = false;
};
struct E_ShotgunPicked {};
/// The ending position marker the hint list marked (an EndingPositionMarker), for the compass
/// and the minimap to point at.
struct E_NewEndingMark {
    Engine::Handle<Engine::Component> marker;
};
struct E_HintPicked {};
struct E_GottaGoFast {};
struct E_DeactivateCurrentPedestal {};
struct E_ActivateTornado {
    Engine::Vec3 point;
    std::function<void()> tornadoOnPointAction;
    std::function<void()> tornadoEndedAction;
};
struct E_TriggerInitialCinematic {};
struct E_TriggerRespawnCinematic {};
struct E_InitialCinematicEnded {};
struct E_PauseAvailabilityChanged {
    bool available = false;
};
struct E_UITimer_SetTime {
    float time = 0;  // seconds
};
struct E_UITimer_Hide {};

// --- cinematics, narration and dialogue ---
struct E_StopNarration {};
struct E_VanishNarration {};
struct E_NarrationFinished {};
struct E_ShowInteraction {};
struct E_CinematicTriggered {};
struct E_CinematicEnded {};
struct E_SkipCinematic {};
struct E_SetSkipButton {
    bool visible = false;
};
struct E_WaitingInput {};
struct E_StartFinalCinematic {};

// --- camera ---
struct E_CameraTransitionExit {
    std::function<void()> OnTransitionExitEnded;
    bool blocked = false;
};
struct E_CameraTransitionEnter {
    std::function<void()> OnTransitionEnterEnded;
    std::function<void()> OnTransitionEnterStarted;
};
struct E_CameraPrepareForCredits {
    float timeToMove = 0;  // seconds
    Engine::Rect target;   // viewport rectangle
};
/// A shake of the camera; scenes pick the preset through a ScreenShakeEvent binding.
struct E_CameraShake {
    Engine::ShakePreset shakePreset;

    static void Describe(Engine::TypeBuilder<E_CameraShake>& t);
};
struct E_CameraShakeComplete {};
struct E_CameraOnRoomEnter {
    int id = 0;        // room index
    std::string name;  // room id
};
struct E_VisibleCameraZone {
    bool visible = false;
};

// --- level ---
struct E_MinionKilled {};
struct E_DestroyGame {};

// --- menus, options and touch controls ---
struct E_OnOptionsOpened {};
struct E_OnGamePaused {};
struct E_OnGameUnpaused {};
struct E_PointerVisibilityChanged {
    bool visible = false;
};
struct E_UIInputActivateAnimation {
    UIInputAnimation animation = UIInputAnimation::Hide;
    UIInputType inputType = UIInputType{};
};
struct E_UIInputAdjustmentModeChanged : IEvent {
    bool active = false;
};

// --- skins, streamer mode, card-game campaign and first-time-user funnel ---
struct E_SkinSelectionOpened {};
struct E_SpriteModChanged {
    std::string mod;
    bool isDefault = false;
};
struct E_SwitchStreamerUI {
    bool active = false;
};
struct E_StreamerModeConnection {
    bool connected = false;
};
struct E_StreamerModeError {
    std::exception_ptr exception;
    std::string nonLocalizedMessage;
    std::string localizedMessageKey;
};
struct E_StreamHeroChange {
    std::string username;
};
struct E_OnBitsReceived {
    std::string username;
    int bitsUsed = 0;
};
struct E_UpdateJoinedHeroes {
    std::vector<std::string> joinedHeroes;
};
struct CardGameCampaign_OnDeadDeveloper : IEvent {};
struct DevsShotgunPassURLEvent {
    std::string url;
};
struct DevsShotgunBadEndEvent {};
struct DevsShotgunPacificEndEvent {};
struct E_FTUXControllerDataRetrieved {};

// --- prototype mini-game ---
struct E_PauseProto {
    bool pause = false;
};

}  // namespace Services
}  // namespace Brem
