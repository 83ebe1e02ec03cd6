/*
 * Builds a row's list from the entries that are unlocked at that moment. The list comes from a
 * data component on the row or below it, and each entry answers for itself whether it is unlocked
 * and which value it carries. Palette entries ask the progression and resource services, and do
 * without them when they are absent.
 */
#include "menus/options/OptionUnlockable.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "menus/options/OptionalService.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/util/IResourceService.hpp"

namespace Brem {

bool PaletteUnlockable::Unlocked() const {
    if (value == MilestoneTypes::None) return true;
    // Without the progression service an entry tied to a milestone counts as locked.
    auto progression = OptionalService<Services::IProgressionService>();
    return progression && progression->IsMilestoneUnlocked(value);
}

int PaletteUnlockable::Value() const {
    if (value == MilestoneTypes::None) return static_cast<int>(PaletteTypes::Default);
    auto resources = OptionalService<Services::IResourceService>();
    return resources ? static_cast<int>(resources->GetPaletteTypeByMilestone(value)) : 0;
}

void PaletteUnlockable::Describe(Engine::TypeBuilder<PaletteUnlockable>& t) {
    t.Field("descriptionKey", &PaletteUnlockable::descriptionKey).Field("value", &PaletteUnlockable::value);
}

void OptionUnlockableData::Describe(Engine::TypeBuilder<OptionUnlockableData>& t) {
    t.Field("data", &OptionUnlockableData::data);
}

void OptionUnlockable::InitializeOptionList(std::vector<OptionElement>& list) {
    list.clear();
    OptionUnlockableData* source = Owner().GetComponent<OptionUnlockableData>();
    if (!source) source = Owner().GetComponentInChildren<OptionUnlockableData>(true);
    if (!source) return;
    for (const std::shared_ptr<IUnlockable>& entry : source->data) {
        // Skipped entries leave no gap: with the second of three locked, the third gets index 1.
        // Look an element up by its intValue, not by its place in the data.
        if (!entry || !entry->Unlocked()) continue;
        OptionElement e;
        e.intValue = entry->Value();
        // `text` stays empty, so the row shows the translation of this key.
        e.localizedText = entry->DescriptionKey();
        list.push_back(std::move(e));
    }
}

}  // namespace Brem
