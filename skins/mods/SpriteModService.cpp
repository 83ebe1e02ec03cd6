/*
 * Reads the table of sprite sets once, at construction, and then switches one shared set object
 * between them. Components learn of a switch through the entries they follow, other code through
 * the event raised at the end of LoadSet.
 */
#include "skins/mods/SpriteModService.hpp"

#include <stdexcept>

#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "skins/mods/SpriteSkinServiceResources.hpp"

namespace Brem {

SpriteModService::SpriteModService() {
    auto resources = Engine::Resources::Load<SpriteSkinServiceResources>(SpriteSkinServiceResources::PATH);
    if (!resources)
        throw std::runtime_error(std::string("The sprite-mod folders \"") + SpriteSkinServiceResources::PATH +
                                 "\" are not in the content");
    mods_ = resources->GetResourcePathsDictionary();
    // The map is walked in key order, so the names come out sorted.
    for (const auto& [name, path] : mods_) modNames_.push_back(name);
}

std::shared_ptr<SpriteModService> SpriteModService::Registered() {
    Container& container = Core::Container();
    const TypeName& type = TypeOf<SpriteModService>();
    // Either a registration or a finished instance is enough to go on to Core::Get.
    if (!container.CheckDuplicatedClass(type, Container::DEFAULT_ID) && !container.IsBuilt(type, Container::DEFAULT_ID))
        return nullptr;
    return Core::Get<SpriteModService>();
}

void SpriteModService::LoadSet(const std::string& set) {
    const auto found = mods_.find(set);
    const bool isSet = found != mods_.end();
    if (isSet) skinSet_.LoadFromResources(set, found->second);
    else skinSet_.SetAllToOriginal();
    // Raised after the entries have changed; a load that throws never gets here.
    Services::Events::Trigger<Services::E_SpriteModChanged>({set, isSet});
}

}  // namespace Brem
