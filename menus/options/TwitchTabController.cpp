/*
 * Switches its object on or off once, at Awake; a later change in the service's availability is
 * not followed.
 */
#include "menus/options/TwitchTabController.hpp"

#include "engine/SceneObject.hpp"
#include "menus/options/OptionalService.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Brem {

void TwitchTabController::Awake() {
    const auto streamer = OptionalService<Services::IStreamerService>();
    Owner().SetActive(streamer && streamer->Available());
}

}  // namespace Brem
