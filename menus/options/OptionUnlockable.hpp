#pragma once
// The rows whose entries unlock as the player progresses (the colour palettes), and the data
// they are filled from.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "menus/options/OptionSelectable.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

/// An entry of a data-driven row: offered once unlocked, shown by its term, valued by Value.
class IUnlockable {
public:
    virtual ~IUnlockable() = default;
    virtual bool Unlocked() const = 0;
    virtual std::string DescriptionKey() const = 0;
    virtual int Value() const = 0;
};

/// A colour palette entry: always offered for the milestone None, else once its milestone is
/// unlocked; valued by the palette registered for the milestone.
class PaletteUnlockable : public IUnlockable {
public:
    std::string descriptionKey;
    MilestoneTypes value = MilestoneTypes::None;

    bool Unlocked() const override;
    std::string DescriptionKey() const override { return descriptionKey; }
    int Value() const override;

    static void Describe(Engine::TypeBuilder<PaletteUnlockable>& t);
};

/// The entries of a data-driven row, in the order the row offers them.
class OptionUnlockableData : public Engine::Component {
public:
    std::vector<std::shared_ptr<IUnlockable>> data;
    static void Describe(Engine::TypeBuilder<OptionUnlockableData>& t);
};

/// A row of the unlocked entries of the OptionUnlockableData on its object or its children.
class OptionUnlockable : public OptionSelectable {
public:
    /// Fills the list again (the current index stays; the value text is not rewritten).
    void Refresh() { InitializeOptionList(elements); }

protected:
    void InitializeOptionList(std::vector<OptionElement>& list) override;
};

}  // namespace Brem
