/*
 * Puts the address test ahead of the base class's Execute, which builds the record through
 * EventData and raises it; EventData itself copies the url unchecked.
 */
#include "presentation/dialogue/DialogueCommand.hpp"

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void DevsShotgunPassURLCommand::Describe(Engine::TypeBuilder<DevsShotgunPassURLCommand>& t) {
    t.Field("url", &DevsShotgunPassURLCommand::url);
}

void DevsShotgunPassURLCommand::Execute() {
    if (!Engine::Application::IsWebURL(url)) {
        Engine::Console::Warning("DevsShotgunPassURLCommand: not an http or https address, not opened: " + url);
        return;
    }
    DialogueCommandEvent::Execute();
}

}  // namespace Brem
