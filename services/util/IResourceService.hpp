#pragma once
#include <memory>

#include "services/util/PaletteObject.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class ObjectTemplate;
}

namespace Brem::Services {

/// Resources handed out by kind: the carried items' object templates and the colour palettes'
/// colour grading.
class IResourceService {
public:
    virtual ~IResourceService() = default;

    /// The palette of the one registered palette tied to the milestone; Default for None.
    /// std::runtime_error when no palette, or more than one, is tied to it.
    virtual PaletteTypes GetPaletteTypeByMilestone(MilestoneTypes milestoneAssociated) const = 0;
    /// The palette's colour grading; the default grading for Default; std::out_of_range for a
    /// palette that is not registered.
    virtual const LutInfo& GetLut(PaletteTypes palette) const = 0;
    /// Registers a palette (a Default one is ignored), replacing one of the same kind.
    virtual void RegisterPallete(std::shared_ptr<PaletteObject> palette) = 0;
    /// The object template of the item kind; std::out_of_range for a kind without one.
    virtual std::shared_ptr<Engine::ObjectTemplate> GetItem(ItemTypes type) const = 0;
};

}  // namespace Brem::Services
