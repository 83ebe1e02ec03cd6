/*
 * Loads the options on waking, so the options service must already exist by then.
 */
#include "menus/options/OptionsLoader.hpp"

#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

void OptionsLoader::Awake() { Core::Get<Services::IOptionsService>()->LoadData(); }

}  // namespace Brem
