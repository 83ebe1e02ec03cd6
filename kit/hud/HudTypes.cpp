/*
 * Registers the HUD's component classes with the engine's type registry, each under a string equal
 * to its class name without the namespace. It runs as one flat list of calls and keeps no state of
 * its own.
 */
#include "kit/hud/HudTypes.hpp"

#include "character/attacks/BasicAttacks.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/UIImage.hpp"
#include "kit/hud/UIActionBarButton.hpp"
#include "kit/hud/UIActionBarButton_Activation.hpp"
#include "kit/hud/UIActionBarButton_Attack.hpp"
#include "kit/hud/UIActionBarButton_ConsumeItem.hpp"
#include "kit/hud/UIActivationGroupInteraction.hpp"
#include "kit/hud/UIBreath_PercentageBar.hpp"
#include "kit/hud/UICoolDownIcon.hpp"
#include "kit/hud/UIHealth_Icons.hpp"
#include "kit/hud/UIHealth_PercentageBar.hpp"
#include "kit/hud/UILivesCounter.hpp"
#include "kit/hud/UIScore.hpp"
#include "kit/hud/UIShowButton.hpp"
#include "kit/hud/UIStackableItemCounter.hpp"
#include "kit/hud/UIStackable_PercentageBar.hpp"
#include "kit/hud/UITimer.hpp"
#include "kit/level/TimeManagerWithTimer.hpp"

namespace Stridekit {

void RegisterHudTypes() {
    using Engine::TypeRegistry;
    using namespace Extras;

    // Each call takes the class itself as a template argument, which is why the widget headers are
    // included above.
    TypeRegistry::Component<UIHealth_Icons>("UIHealth_Icons");
    TypeRegistry::Component<UIHealth_PercentageBar>("UIHealth_PercentageBar");
    TypeRegistry::Component<UIBreath_PercentageBar>("UIBreath_PercentageBar");
    TypeRegistry::Component<UILivesCounter>("UILivesCounter");
    TypeRegistry::Component<UIScore>("UIScore");
    TypeRegistry::Component<UIStackableItemCounter>("UIStackableItemCounter");
    TypeRegistry::Component<UIStackable_PercentageBar>("UIStackable_PercentageBar");
    TypeRegistry::Component<UITimer>("UITimer");
    TypeRegistry::Component<UICoolDownIcon>("UICoolDownIcon");

    TypeRegistry::Component<UIActionBarButton>("UIActionBarButton");
    // The second template argument names UIActionBarButton as the base. Its Describe lists the
    // fields the buttons share, such as itemId and actionButton, and the base itself is registered
    // just before its subclasses.
    TypeRegistry::Component<UIActionBarButton_Attack, UIActionBarButton>("UIActionBarButton_Attack");
    TypeRegistry::Component<UIActionBarButton_Activation, UIActionBarButton>("UIActionBarButton_Activation");
    TypeRegistry::Component<UIActionBarButton_ConsumeItem, UIActionBarButton>("UIActionBarButton_ConsumeItem");
    // This component and the next are registered without a base argument, unlike the three buttons
    // above.
    TypeRegistry::Component<UIActivationGroupInteraction>("UIActivationGroupInteraction");
    TypeRegistry::Component<UIShowButton>("UIShowButton");
}

}  // namespace Stridekit
