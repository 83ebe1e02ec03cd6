/*
 * Answers palette, grading and item-template lookups from two maps keyed by kind. The item map is
 * filled in the constructor alone, so the item component type must already be in the type registry
 * by then, or the map stays empty. The palette map starts empty and grows as each
 * ResourceInitializer wakes and hands its list to the service obtained from Core. The Default
 * palette never enters that map, so the lookups answer it separately; other lookups throw when
 * they find nothing.
 */
#include "services/util/ResourceProvider.hpp"

#include <stdexcept>

#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"

namespace Brem::Services {

ResourceProvider::ResourceProvider() {
    for (const auto& item : Engine::Resources::LoadAll<Engine::ObjectTemplate>(ItemPrefabsPath)) {
        ItemTypes type{};
        if (ReadItemType(*item, type)) items_[type] = item;
    }
}

bool ResourceProvider::ReadItemType(const Engine::ObjectTemplate& item, ItemTypes& type) {
    const Engine::TypeInfo* base = Engine::TypeRegistry::Find(ItemTypeName);
    if (!base) return false;
    for (const std::string& name : item.RootComponentTypes()) {
        const Engine::TypeInfo* info = Engine::TypeRegistry::Find(name);
        // A component name the registry doesn't know is skipped, so one unregistered component
        // does not hide an item component after it.
        if (!info || !info->IsA(*base)) continue;
        std::unique_ptr<Engine::Component> component = item.ReadRootComponentOf(info->CppType());
        if (!component) continue;
        if (const ItemTypes* value = Engine::FieldAccess::Get<ItemTypes>(*component, ItemTypeField)) {
            type = *value;
            return true;
        }
    }
    return false;
}

PaletteTypes ResourceProvider::GetPaletteTypeByMilestone(MilestoneTypes milestoneAssociated) const {
    if (milestoneAssociated == MilestoneTypes::None) return PaletteTypes::Default;
    const PaletteObject* found = nullptr;
    for (const auto& [type, palette] : palettes_) {
        if (palette->milestoneAssociated != milestoneAssociated) continue;
        // The scan goes on after the first match so that a second palette with the same milestone
        // is reported, not silently ignored.
        if (found)
            throw std::runtime_error("More than one palette is tied to the milestone " +
                                     EnumUtils<MilestoneTypes>::ToString(milestoneAssociated));
        found = palette.get();
    }
    if (!found)
        throw std::runtime_error("No palette is tied to the milestone " +
                                 EnumUtils<MilestoneTypes>::ToString(milestoneAssociated));
    return found->paletteType;
}

const LutInfo& ResourceProvider::GetLut(PaletteTypes palette) const {
    if (palette == PaletteTypes::Default) return defaultLut_;
    auto it = palettes_.find(palette);
    if (it == palettes_.end())
        throw std::out_of_range("The palette " + EnumUtils<PaletteTypes>::ToString(palette) + " is not registered");
    // The reference points into the palette asset, so it is valid only while that asset lives;
    // registering another palette of this type drops the map's share in it.
    return it->second->lutInfo;
}

void ResourceProvider::RegisterPallete(std::shared_ptr<PaletteObject> palette) {
    if (!palette || palette->paletteType == PaletteTypes::Default) return;
    // A later palette of the same type replaces the earlier one. std::move is only a cast here, so
    // the key is read before the assignment empties the pointer.
    palettes_[palette->paletteType] = std::move(palette);
}

std::shared_ptr<Engine::ObjectTemplate> ResourceProvider::GetItem(ItemTypes type) const {
    auto it = items_.find(type);
    if (it == items_.end())
        throw std::out_of_range("No item template of the kind " + EnumUtils<ItemTypes>::ToString(type));
    return it->second;
}

void ResourceInitializer::Awake() {
    auto service = Core::Get<IResourceService>();
    for (const auto& palette : palettes) service->RegisterPallete(palette);
}

void RegisterResourceTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::TypeRegistry;
    TypeRegistry::Record<LutInfo>("LutInfo");
    TypeRegistry::Asset<PaletteObject>("PaletteObject");
    TypeRegistry::Component<ResourceInitializer>("ResourceInitializer");
}

void ResourceInitializer::Describe(Engine::TypeBuilder<ResourceInitializer>& t) {
    t.Field("palettes", &ResourceInitializer::palettes);
}

}  // namespace Brem::Services
