#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "kit/persistence/KitXml.hpp"

namespace Stridekit {

/// One level lock: whether the level with that key is open on level-select screens.
struct LevelLockData {
    std::string levelKey;
    bool isUnlocked = false;

    LevelLockData() = default;
    LevelLockData(std::string key, bool unlocked) : levelKey(std::move(key)), isUnlocked(unlocked) {}
    bool operator==(const LevelLockData&) const = default;

    static void Describe(XmlSerializer::RecordBuilder<LevelLockData>& r) {
        r.Field("levelKey", &LevelLockData::levelKey).Field("isUnlocked", &LevelLockData::isUnlocked);
    }
};

/// The level manager's stored record: the active respawn point (none is not the same as ""),
/// the enabled respawn points and the level locks.
struct LevelManagerData {
    std::optional<std::string> activeRespawnPoint;
    std::vector<std::string> enabledRespawnPoints;
    std::vector<LevelLockData> levelLockData;

    LevelManagerData() = default;
    LevelManagerData(std::optional<std::string> active, std::vector<std::string> enabled,
                     std::vector<LevelLockData> locks)
        : activeRespawnPoint(std::move(active)),
          enabledRespawnPoints(std::move(enabled)),
          levelLockData(std::move(locks)) {}
    bool operator==(const LevelManagerData&) const = default;

    static void Describe(XmlSerializer::RecordBuilder<LevelManagerData>& r) {
        r.Field("activeRespawnPoint", &LevelManagerData::activeRespawnPoint)
            .Field("enabledRespawnPoints", &LevelManagerData::enabledRespawnPoints)
            .Field("levelLockData", &LevelManagerData::levelLockData);
    }
};

/// A level was completed.
class LevelEventArgs : public EventArgs {
public:
    explicit LevelEventArgs(std::string levelName) : LevelName(std::move(levelName)) {}
    std::string LevelName;
};

}  // namespace Stridekit
