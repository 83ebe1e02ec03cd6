#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/ContainerErrors.hpp"
#include "services/container/TypeName.hpp"
#include "services/util/IResourceService.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem::Services {

/// The resource service. Item templates are read once, at construction, from "Items/Prefabs":
/// each template whose root carries a component of the registered type "CharacterItem" (or one
/// derived from it) is kept under that component's "itemType"; a later template of the same
/// kind replaces an earlier one.
class ResourceProvider : public IResourceService {
public:
    static constexpr const char* ItemPrefabsPath = "Items/Prefabs";
    static constexpr const char* ItemTypeName = "CharacterItem";
    static constexpr const char* ItemTypeField = "itemType";

    ResourceProvider();

    PaletteTypes GetPaletteTypeByMilestone(MilestoneTypes milestoneAssociated) const override;
    const LutInfo& GetLut(PaletteTypes palette) const override;
    void RegisterPallete(std::shared_ptr<PaletteObject> palette) override;
    std::shared_ptr<Engine::ObjectTemplate> GetItem(ItemTypes type) const override;

    const LutInfo& DefaultLut() const { return defaultLut_; }
    size_t ItemCount() const { return items_.size(); }

    /// The item kind of a template: false when its root has no item component.
    static bool ReadItemType(const Engine::ObjectTemplate& item, ItemTypes& type);

private:
    std::map<PaletteTypes, std::shared_ptr<PaletteObject>> palettes_;
    std::map<ItemTypes, std::shared_ptr<Engine::ObjectTemplate>> items_;
    LutInfo defaultLut_;
};

/// Registers the palettes set in its scene with the resource service when it wakes.
class ResourceInitializer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ResourceInitializer>& t);

    std::vector<std::shared_ptr<PaletteObject>> palettes;

protected:
    void Awake() override;
};

/// Loads engine resources named after their class.
class ResourcesUtils {
public:
    /// The resource at the content root named as T's class (without namespace);
    /// NullReferenceError "Resource <name> not found, add it to resources root folder" when there
    /// is none.
    template <class T> static std::shared_ptr<T> Load() {
        const std::string& name = TypeOf<T>().Name();
        auto resource = Engine::Resources::Load<T>(name);
        if (!resource) throw NullReferenceError("Resource " + name + " not found, add it to resources root folder");
        return resource;
    }
    /// Every resource of type T at the content root (possibly none).
    template <class T> static std::vector<std::shared_ptr<T>> LoadAll() { return Engine::Resources::LoadAll<T>(""); }
};

/// Registers the palette asset and the resource initializer with the type registry (once).
void RegisterResourceTypes();

}  // namespace Brem::Services
