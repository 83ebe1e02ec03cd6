#pragma once
#include <map>
#include <string>

#include "character/common/HandlerList.hpp"
#include "engine/Component.hpp"
#include "kit/hud/IUIInventory.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace App {

/// The test level's stand-in for the world kit's inventory until the kit's own is in the level:
/// counts per item type that the HUD's item counter shows. Collect adds and tells the HUD.
class TestInventory : public Engine::Component, public Stridekit::IUIInventory {
public:
    static void Describe(Engine::TypeBuilder<TestInventory>& t);

    std::map<std::string, int> counts;
    std::map<std::string, int> maxima;

    int ItemCount(const std::string& itemType) override;
    int ItemMax(const std::string& itemType) override;
    int ConsumeItem(const std::string& itemType, int amount) override;
    void Collect(const std::string& itemType, int amount);
    int AddItemChangeHandler(ItemChangeHandler handler) override;
    void RemoveItemChangeHandler(int id) override;
    Stridekit::HandlerList<Stridekit::EventArgs>& LoadedHandlers() override { return loaded_; }

private:
    void Tell(const std::string& itemType);

    std::map<int, ItemChangeHandler> handlers_;
    int nextId_ = 1;
    Stridekit::HandlerList<Stridekit::EventArgs> loaded_;
};

}  // namespace App
