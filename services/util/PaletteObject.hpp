#pragma once
#include <string>

#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem::Services {

/// A colour-grading description: the lookup texture that maps colours (none: colours are left
/// as they are) and how strongly it applies.
struct LutInfo {
    static void Describe(Engine::TypeBuilder<LutInfo>& t) {
        t.Field("lookupTexture", &LutInfo::lookupTexture).Field("contribution", &LutInfo::contribution);
    }

    std::string lookupTexture;
    float contribution = 1;
};

/// A colour palette tied to a story milestone.
class PaletteObject : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<PaletteObject>& t) {
        t.Field("paletteType", &PaletteObject::paletteType)
            .Field("milestoneAssociated", &PaletteObject::milestoneAssociated)
            .Field("lutInfo", &PaletteObject::lutInfo);
    }

    PaletteTypes paletteType = PaletteTypes::Default;
    MilestoneTypes milestoneAssociated = MilestoneTypes::None;
    LutInfo lutInfo;
};

}  // namespace Brem::Services
