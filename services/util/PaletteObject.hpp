#pragma once
#include <string>

#include "engine/serialization/Resource.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem::Services {

/// A colour-grading description: the lookup texture that maps colours (none: colours are left
/// as they are) and how strongly it applies.
struct LutInfo {
    std::string lookupTexture;
    float contribution = 1;
};

/// A colour palette tied to a story milestone.
class PaletteObject : public Engine::DataAsset {
public:
    PaletteTypes paletteType = PaletteTypes::Default;
    MilestoneTypes milestoneAssociated = MilestoneTypes::None;
    LutInfo lutInfo;
};

}  // namespace Brem::Services
