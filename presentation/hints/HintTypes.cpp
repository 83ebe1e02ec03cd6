/*
 * Makes the hint components known to the engine under fixed names, in one call that does its work
 * a single time. A Component call ties a class to its name, with a base class where a second type
 * is given, and the Messages calls tie method names to member functions so they can be called by
 * name. The run and list scroll types go in first because the hint types build on them.
 */
#include "presentation/hints/HintTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Selectable.hpp"
#include "presentation/hints/HintArea.hpp"
#include "presentation/hints/HintElement.hpp"
#include "presentation/hints/HintList.hpp"
#include "presentation/hints/HintPaper.hpp"
#include "presentation/hints/HintPapersManager.hpp"
#include "presentation/hints/HintsButtonActivator.hpp"
#include "run/RunTypes.hpp"
#include "services/util/ListScroll.hpp"

namespace Brem {

void RegisterHintTypes() {
    // The flag goes up before any registration, so a second call, even one made from inside the
    // calls below, returns at once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::Messages;
    using Engine::TypeRegistry;
    // The trigger areas' base and the list scroller the page holds.
    RegisterRunTypes();
    RegisterListScrollTypes();

    TypeRegistry::Component<HintArea, TriggerArea>("HintArea");
    Messages::Register<HintArea>("StartCounting", &HintArea::StartCounting);
    TypeRegistry::Component<HintPaper>("HintPaper");
    Messages::Register<HintPaper>("Interact", &HintPaper::Interact);
    TypeRegistry::Component<HintPapersManager>("HintPapersManager");
    TypeRegistry::Component<HintElement, Engine::Selectable>("HintElement");
    Messages::Register<HintElement>("MarkHint", &HintElement::MarkHint);
    TypeRegistry::Component<HintList>("HintList");
    Messages::Register<HintList>("Setup", &HintList::Setup);
    Messages::Register<HintList>("ShowHintsMenu", &HintList::ShowHintsMenu);
    TypeRegistry::Component<HintsButtonActivator>("HintsButtonActivator");
}

}  // namespace Brem
