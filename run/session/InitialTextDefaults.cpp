/*
 * Draws one of the numbered default opening texts at random and has the localization service turn
 * its key into the current language.
 */
#include "engine/Repeatable.hpp"
#include "run/session/InitialTextDefaults.hpp"

#include <random>

#include "services/container/Core.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/localization/LocalizationLexProvider.hpp"

namespace Brem {

std::string InitialTextDefaults::GetRandomText() {
    static std::mt19937 random{Engine::Repeatable::Seed()};
    // Both bounds are inclusive, hence the minus one: the draw gives 0 to 4, never 5.
    std::uniform_int_distribution<int> pick(initialDefault, lastDefault - 1);
    const std::string term =
        Services::LocalizationLexProvider::Format(DefaultTextsKeyBase, std::to_string(pick(random)));
    return Core::Get<Services::ILocalizationService>()->GetLocalizedString(term);
}

}  // namespace Brem
