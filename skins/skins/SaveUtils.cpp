/*
 * Writes and reads the chosen skin as two separate values of the save slot, its id and its source
 * as a number.
 */
#include "skins/skins/SaveUtils.hpp"

namespace Brem {

using Services::SkinDataInfo;
using Services::SkinSourceType;

void SaveUtils::SaveSkin(const SkinDataInfo& skin) {
    saveSlots->Save<std::uint64_t>(SkinSelectedKey, skin.ID);
    saveSlots->Save<int>(SkinSourceKey, static_cast<int>(skin.source));
}

Engine::Promise<SkinDataInfo> SaveUtils::LoadCurrentSkin() {
    // The callbacks share ownership of the slot service, so the chained reads do not need this
    // object to stay alive.
    auto slots = saveSlots;
    return slots->Load<std::uint64_t>(SkinSelectedKey, 0).Then([slots](std::uint64_t id) {
        return slots->Load<int>(SkinSourceKey, static_cast<int>(SkinSourceType::Unlockable)).Then([id](int source) {
            return SkinDataInfo(static_cast<SkinSourceType>(source), id);
        });
    });
}

}  // namespace Brem
