#pragma once
#include <string>

#include "menus/options/OptionSelectable.hpp"

namespace Brem {

/// The language row of the options menu: one element per language of the localization
/// service, valued by its code and labelled with `languageKey` (a term that each language
/// writes as its own name). A build with a single language hides the row.
class LanguageSelectable : public OptionSelectable {
public:
    std::string languageKey;
    static void Describe(Engine::TypeBuilder<LanguageSelectable>& t);

protected:
    void InitializeOptionList(std::vector<OptionElement>& list) override;
};

}  // namespace Brem
