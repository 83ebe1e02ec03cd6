#pragma once
#include <memory>

#include "engine/Promise.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/database/ISaveSlotService.hpp"

namespace Brem {

/// The chosen skin of the current save slot: "heroSkinSelected" (the id) and "heroSkinSource".
class SaveUtils {
public:
    static constexpr const char* SkinSelectedKey = "heroSkinSelected";
    static constexpr const char* SkinSourceKey = "heroSkinSource";

    explicit SaveUtils(std::shared_ptr<Services::ISaveSlotService> slots) : saveSlots(std::move(slots)) {}

    /// Stores the skin's id and source in the current slot (the file is written at the next
    /// persist).
    void SaveSkin(const Services::SkinDataInfo& skin);
    /// The stored skin of the current slot, without its record (Normal when none is stored).
    Engine::Promise<Services::SkinDataInfo> LoadCurrentSkin();

private:
    std::shared_ptr<Services::ISaveSlotService> saveSlots;
};

}  // namespace Brem
