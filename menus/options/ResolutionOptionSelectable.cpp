/*
 * Fills the row from the options service's resolution list in the order given, so the third entry
 * gets intValue 2.
 */
#include "menus/options/ResolutionOptionSelectable.hpp"

#include "menus/options/OptionalService.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

void ResolutionOptionSelectable::InitializeOptionList(std::vector<OptionElement>& list) {
    list.clear();
    auto options = OptionalService<Services::IOptionsService>();
    // The list was cleared first, so without a service the row is left empty rather than showing
    // old entries.
    if (!options) return;
    int index = 0;
    for (const Engine::Resolution& r : options->CompatibleResolutions()) {
        OptionElement e;
        e.text = std::to_string(r.width) + " x " + std::to_string(r.height) + ", " + std::to_string(r.refreshRate) + "Hz ";
        e.intValue = index++;
        list.push_back(std::move(e));
    }
}

}  // namespace Brem
