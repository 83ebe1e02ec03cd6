/*
 * Chains two callbacks: the first waits for the delay and raises the camera exit event, the second
 * travels inside that event and does the unlocking and the scene change.
 */
#include "proto/flow/LoadPrototypeScene.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/scenes/ISceneService.hpp"
#include "services/util/SharedTypes.hpp"

namespace Proto {

using namespace Brem::Services;

void LoadPrototypeScene::Describe(Engine::TypeBuilder<LoadPrototypeScene>& t) {
    t.Field("delay", &LoadPrototypeScene::delay);
}

void LoadPrototypeScene::Start() {
    Engine::Tweens::NewSequence().InsertCallback(delay, [] {
        Events::Trigger<E_CameraTransitionExit>(E_CameraTransitionExit{
            [] {
                // Unlocking here, not in Start, means that a run ending before the delay is over
                // does not earn the milestone.
                Brem::Core::Get<IProgressionService>()->UnlockMilestone(Brem::MilestoneTypes::GotPrototype);
                Brem::Core::Get<ISceneService>()->GoToPrototype();
            },
            false});
    }).SetTarget(&Owner());  // a run that ends before the delay takes the request with it
}

}  // namespace Proto
