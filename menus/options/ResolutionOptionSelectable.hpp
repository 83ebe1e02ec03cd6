#pragma once
#include "menus/options/OptionSelectable.hpp"

namespace Brem {

/// The screen resolution row: one element per compatible resolution of the options service,
/// shown as "1920 x 1080, 60Hz " (with its final space), valued by its index.
class ResolutionOptionSelectable : public OptionSelectable {
protected:
    void InitializeOptionList(std::vector<OptionElement>& list) override;
};

}  // namespace Brem
