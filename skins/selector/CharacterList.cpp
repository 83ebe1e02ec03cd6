/*
 * Keeps a pool of slot objects behind a row of skins. Add reuses the slot at position
 * activatedSlots_ or makes one from the template, while Clear only hides the slots and resets that
 * count, so the next Add starts again from the first slot. Clicks on a slot are passed on through
 * onCharacterClicked.
 */
#include "skins/selector/CharacterList.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/ObjectTemplate.hpp"

namespace Brem {

CharacterList::CharacterList(std::shared_ptr<const Engine::ObjectTemplate> heroSlotTemplate, Engine::Transform& parent)
    : heroSlotTemplate_(std::move(heroSlotTemplate)), parent_(&parent.Owner()) {}

Services::SkinDataInfo CharacterList::operator[](int i) const {
    // The bound is the number of slots made so far, not Count(), so a hidden slot still gives its
    // Data.
    if (i < 0 || i >= static_cast<int>(slots_.size())) return {};
    HeroSlot* slot = slots_[i].Get();
    return slot ? slot->Data : Services::SkinDataInfo{};
}

void CharacterList::Add(const Services::SkinDataInfo& skin) {
    HeroSlot* slot = activatedSlots_ < static_cast<int>(slots_.size()) ? slots_[activatedSlots_].Get() : nullptr;
    if (!slot) {
        Engine::SceneObject* parent = parent_.Get();
        if (!heroSlotTemplate_ || !parent) return;
        slot = HeroSlot::InstantiateSlot(*heroSlotTemplate_, parent->GetTransform());
        if (!slot) return;
        // Added once, when the slot is made; a reused slot already has it. It captures this, so
        // the list must stay at one address while its slots can be clicked.
        slot->onClick.Add([this](const Services::SkinDataInfo& clicked) { onCharacterClicked.Invoke(clicked); });
        slots_.emplace_back(slot);
    }
    slot->SetVisible(true);
    ++activatedSlots_;
    slot->LoadInfo(skin);
}

void CharacterList::Clear() {
    for (const auto& handle : slots_)
        if (HeroSlot* slot = handle.Get()) slot->SetVisible(false);
    activatedSlots_ = 0;
}

void CharacterList::Remove(int index) {
    if (index < 0 || index >= static_cast<int>(slots_.size())) return;
    HeroSlot* slot = slots_[index].Get();
    if (!slot) return;
    slot->SetVisible(false);
    slot->GetTransform().SetAsLastSibling();
}

int CharacterList::FindSlot(const Services::SkinDataInfo& skin) const {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        HeroSlot* slot = slots_[i].Get();
        if (slot && slot->Data.source == skin.source && slot->Data.ID == skin.ID) return i;
    }
    return -1;
}

}  // namespace Brem
