#pragma once
#include <memory>
#include <vector>

#include "engine/Object.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "skins/selector/HeroSlot.hpp"

namespace Engine {
class ObjectTemplate;
class Transform;
}  // namespace Engine

namespace Brem {

/// The slots of the selector's row. Slots are made from the template as needed and reused,
/// never destroyed: the first `Count()` of them are in use.
class CharacterList {
public:
    /// Raised with a slot's skin when that slot is clicked.
    MulticastEvent<const Services::SkinDataInfo&> onCharacterClicked;

    CharacterList(std::shared_ptr<const Engine::ObjectTemplate> heroSlotTemplate, Engine::Transform& parent);

    int Count() const { return activatedSlots_; }
    /// The skin of slot i.
    Services::SkinDataInfo operator[](int i) const;
    /// Shows the skin in the next free slot at the end of the row.
    void Add(const Services::SkinDataInfo& skin);
    /// Hides the slot and moves its object to the end of the row; the slots keep their order.
    void Remove(int index);
    /// Hides every slot.
    void Clear();
    /// The first slot (in use or not) showing that skin, by source and identifier; -1 when none.
    int FindSlot(const Services::SkinDataInfo& skin) const;

    const std::vector<Engine::Handle<HeroSlot>>& Slots() const { return slots_; }

private:
    std::shared_ptr<const Engine::ObjectTemplate> heroSlotTemplate_;
    Engine::Handle<Engine::SceneObject> parent_;
    std::vector<Engine::Handle<HeroSlot>> slots_;
    int activatedSlots_ = 0;
};

}  // namespace Brem
