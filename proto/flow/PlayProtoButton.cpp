/*
 * Forwards a button press to the prototype service's Initialize and keeps no state.
 */
#include "proto/flow/PlayProtoButton.hpp"

#include "services/container/Core.hpp"
#include "services/contracts/PrototypeServices.hpp"

namespace Proto {

void PlayProtoButton::PlayProto() { Brem::Core::Get<Brem::Services::IPrototypeService>()->Initialize(); }

}  // namespace Proto
