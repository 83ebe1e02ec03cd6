/*
 * Strips the jump-scare clips from an ending's object when the options forbid them. The option is
 * read once, in Start, so clips removed then stay removed for this object.
 */
#include "run/endings/EndingBehaviour.hpp"

#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

void EndingBehaviour::Start() {
    if (Core::Get<Services::IMainDatabaseOptionsService>()->ScreamersAllowed()) return;
    std::vector<Engine::AudioSource*> sources;
    Owner().GetComponentsInChildren<Engine::AudioSource>(sources, true);
    for (Engine::AudioSource* source : sources)
        if (source->Clip() && source->Clip()->Name() == screamSoundName) source->SetClip(nullptr);
}

}  // namespace Brem
