#pragma once
// The machine-wide options record, the data of a numbered level option and one volume group.

#include <string>

#include "engine/Json.hpp"
#include "engine/serialization/Resource.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

using Services::AudioGroups;
using Services::JoystickTypes;
using Services::KeyboardTypes;
using Services::RaffleMode;

/// The options record, one for the whole installation. Stored as the JSON object of the first
/// nineteen fields, in this order and under these names, with the enumerations as integers;
/// `twitchSwitchUI` is never stored.
class OptionData {
public:
    int resolutionIndex = -1;  // -1: never chosen
    bool fullscreen = false;
    bool vSync = false;
    int generalVolumeLevel = 7;
    int FXVolumeLevel = 10;
    int musicVolumeLevel = 10;
    KeyboardTypes controlType = KeyboardTypes::ZX;
    JoystickTypes JoyControlType = JoystickTypes::TypeA;
    bool invertXAxis = false;
    bool invertYAxis = false;
    bool twitchEnabled = false;
    std::string twitchChannelName;
    std::string twitchUserID;
    bool twitchSuscribersOnly = false;
    bool twitchPersistentJoin = false;
    bool twitchHeroRepeat = true;
    RaffleMode twitchRaffleMode = RaffleMode::Currency;
    bool twitchSelectRandomSkin = false;
    std::string twitchChatHero;
    bool twitchSwitchUI = true;

    /// Writes the level of the group (Music, FX or Master); another value changes nothing.
    void SetAudioData(AudioGroups audioGroup, int value);
    void SetTwitchData(bool enabled, const std::string& channel, bool suscribersOnly, bool persistentJoin);
};

/// A numbered level option (a volume): levels 0 to `levels` - 1, shown as i x `levelFactor`; for
/// a volume `maxValue` is the gain in decibels of the highest level.
class OptionNumberLevelsData : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<OptionNumberLevelsData>& t);
    float maxValue = 1;
    int levels = 11;
    float levelFactor = 1;
};

/// One volume group: its level and the level data it is read through.
class AudioGroupData {
public:
    int CurrentLevel = 0;

    const std::shared_ptr<OptionNumberLevelsData>& LevelData() const { return levelData_; }
    /// Keeps the data and the linear gain of its highest level.
    void SetLevelData(std::shared_ptr<OptionNumberLevelsData> data);
    float PrecomputedMaxValue() const { return precomputedMaxValue_; }

    /// The group's mixer volume in decibels: linear in gain from 0.0001 (-80 dB) at level 0 to
    /// the highest level's gain.
    float GetAudioVolume() const;

private:
    std::shared_ptr<OptionNumberLevelsData> levelData_;
    float precomputedMaxValue_ = 1;
};

}  // namespace Brem

/// The stored form of the options record (see OptionData). Members missing from the text keep
/// their defaults; a member of the wrong kind makes the whole text unreadable.
template <> struct Engine::JsonCodec<Brem::OptionData> {
    static Engine::JsonValue ToJson(const Brem::OptionData& data);
    static Brem::OptionData FromJson(const Engine::JsonValue& json);
    static std::string Name() { return "OptionData"; }
};
