#pragma once
#include <string>

#include "menus/options/OptionUnlockable.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// The options menu's row of a built-in skin: unlocked by its ending (or from the start when it
/// names none).
class HeroSkinUnlockable : public IUnlockable {
public:
    /// The localization term of the row's description.
    std::string descriptionKey;
    EndingTypes endingToUnlock = EndingTypes::None;
    HeroSkinTypes skin = HeroSkinTypes::Normal;

    bool Unlocked() const override;
    std::string DescriptionKey() const override { return descriptionKey; }
    int Value() const override { return static_cast<int>(skin); }

    static void Describe(Engine::TypeBuilder<HeroSkinUnlockable>& t);
};

}  // namespace Brem
