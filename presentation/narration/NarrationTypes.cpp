/*
 * Fills the type registry in four groups, after two calls that register what the groups depend on.
 * Component, Asset and Record tell the registry what kind of type a name stands for, and a second
 * type argument names a base class. A Messages call comes after the registration of its class and
 * binds a method name to a member function, so the method can be called by that name.
 */
#include "presentation/narration/NarrationTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Selectable.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "presentation/balloons/ControlerDisplayChat.hpp"
#include "presentation/balloons/DisplayChat.hpp"
#include "presentation/balloons/PortraitOverride.hpp"
#include "presentation/cinematics/CinematicTypes.hpp"
#include "presentation/dialogue/Dialogue.hpp"
#include "presentation/dialogue/DialogueCommand.hpp"
#include "presentation/dialogue/DialogueEvent.hpp"
#include "presentation/dialogue/NarrativeDialogController.hpp"
#include "presentation/narration/FooterController.hpp"
#include "presentation/narration/NarrationDebugComponents.hpp"
#include "presentation/narration/NarrationInteractionBehaviours.hpp"
#include "presentation/narration/NarrationOptionLauncher.hpp"
#include "presentation/narration/NarrativeController.hpp"
#include "presentation/narration/NarrativeInteractionOptionElementController.hpp"
#include "presentation/narration/NarrativeInteractionOptionsController.hpp"
#include "presentation/narration/OptionNarrationArea.hpp"
#include "services/events/EventRecords.hpp"
#include "services/util/TextWriter.hpp"

namespace Brem {

void RegisterNarrationTypes() {
    // The flag is raised before the other registration functions run, so a call that comes back
    // here from one of them ends at once and registers nothing twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::Messages;
    using Engine::TypeRegistry;
    RegisterTextWriterTypes();
    // The trigger area base of the option area, and the launchers' cinematic steps.
    RegisterCinematicTypes();

    // --- the narration box ---
    TypeRegistry::Record<Services::NarrationInteractionData>("NarrationInteractionData");
    // The strings here are the names used for lookup, and nothing ties them to the C++
    // identifiers. Renaming a class or method in code therefore leaves its string valid, whereas
    // changing the string breaks whatever still uses the old one.
    TypeRegistry::Component<NarrativeController>("NarrativeController");
    // These three names lead to the same methods as the box's event subscriptions, so a call by
    // name and the matching event have the same effect.
    Messages::Register<NarrativeController>("VanishNarration", &NarrativeController::VanishNarration);
    Messages::Register<NarrativeController>("StopNarration", &NarrativeController::StopNarration);
    Messages::Register<NarrativeController>("ShowInteraction", &NarrativeController::ShowInteraction);
    TypeRegistry::Component<FooterController>("FooterController");
    // Vanish takes no argument and has no overloads, unlike SetVisible, so it can be bound
    // directly as the by-name way to hide the footer.
    Messages::Register<FooterController>("Vanish", &FooterController::Vanish);
    TypeRegistry::Component<NarrativeInteractionOptionsController>("NarrativeInteractionOptionsController");
    TypeRegistry::Component<NarrativeInteractionOptionElementController, Engine::Selectable>(
        "NarrativeInteractionOptionElementController");
    TypeRegistry::Component<NarrativeTest>("NarrativeTest");
    // For both test tools the bound method is what raises a narration; their Start methods only
    // attach listeners.
    Messages::Register<NarrativeTest>("Test", &NarrativeTest::Test);
    TypeRegistry::Component<NarrativeOptionsTest>("NarrativeOptionsTest");
    Messages::Register<NarrativeOptionsTest>("TriggerNarration", &NarrativeOptionsTest::TriggerNarration);

    // --- narration launchers ---
    TypeRegistry::Component<NarrationOptionLauncher>("NarrationOptionLauncher");
    // The question can be raised by this name or by the options cinematic step, which calls the
    // same method directly.
    Messages::Register<NarrationOptionLauncher>("TriggerOptions", &NarrationOptionLauncher::TriggerOptions);
    Messages::Register<NarrationOptionLauncher>("Hide", &NarrationOptionLauncher::Hide);
    TypeRegistry::Component<OptionNarrationArea, TriggerArea>("OptionNarrationArea");
    TypeRegistry::Component<NarrationInteractionBehaviours>("NarrationInteractionBehaviours");
    // The empty method is bound as well, so an option can name an action that adds nothing of its
    // own.
    Messages::Register<NarrationInteractionBehaviours>("DoNothing", &NarrationInteractionBehaviours::DoNothing);
    Messages::Register<NarrationInteractionBehaviours>("GoToMainMenu", &NarrationInteractionBehaviours::GoToMainMenu);
    Messages::Register<NarrationInteractionBehaviours>("TransformIntoDarkLord",
                                                       &NarrationInteractionBehaviours::TransformIntoDarkLord);
    Messages::Register<NarrationInteractionBehaviours>("StartToPlayPiano",
                                                       &NarrationInteractionBehaviours::StartToPlayPiano);
    TypeRegistry::Component<OnKillNarration>("OnKillNarration");
    // The message may arrive with each hit; the method's own flag lets only the first one narrate.
    Messages::Register<OnKillNarration>("OnDamage", &OnKillNarration::OnDamage);

    // --- dialogues ---
    TypeRegistry::Asset<Dialogue>("Dialogue");
    TypeRegistry::Asset<Response>("Response");
    TypeRegistry::Asset<DialogueTag>("DialogueTag");
    TypeRegistry::Asset<DialogueCommand>("DialogueCommand");
    // The next three commands name DialogueCommand as their base, which is already registered at
    // this point.
    TypeRegistry::Asset<DevsShotgunBadEndCommand, DialogueCommand>("DevsShotgunBadEndCommand");
    TypeRegistry::Asset<DevsShotgunPacificEndCommand, DialogueCommand>("DevsShotgunPacificEndCommand");
    TypeRegistry::Asset<DevsShotgunPassURLCommand, DialogueCommand>("DevsShotgunPassURLCommand");
    TypeRegistry::Component<NarrativeDialogController>("NarrativeDialogController");
    TypeRegistry::Record<DialogueEvent, Services::IEventWraper>("DialogueEvent");

    // --- speech balloons ---
    TypeRegistry::Component<ChatManager>("ChatManager");
    TypeRegistry::Component<PortraitOverride>("PortraitOverride");
    TypeRegistry::Component<DisplayChat>("DisplayChat");
    Messages::Register<DisplayChat>("DisplayDialog", &DisplayChat::DisplayDialog);
    Messages::Register<DisplayChat>("HideMessage", &DisplayChat::HideMessage);
    // The base DisplayChat is registered above together with its messages; no message is bound for
    // this class itself.
    TypeRegistry::Component<ControlerDisplayChat, DisplayChat>("ControlerDisplayChat");
}

}  // namespace Brem
