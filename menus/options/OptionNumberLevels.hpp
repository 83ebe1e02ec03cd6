#pragma once
#include <memory>

#include "menus/options/OptionData.hpp"
#include "menus/options/OptionSelectable.hpp"

namespace Brem {

/// A numbered level row (a volume): levels 0 to `levels` - 1 of its level data, each shown as
/// its number times the data's factor and valued by the level.
class OptionNumberLevels : public OptionSelectable {
public:
    std::shared_ptr<OptionNumberLevelsData> levelsData;

    /// The shortest decimal text of a shown level ("0", "10", "2.5").
    static std::string LevelText(float value);

    static void Describe(Engine::TypeBuilder<OptionNumberLevels>& t);

protected:
    void InitializeOptionList(std::vector<OptionElement>& list) override;
};

}  // namespace Brem
