/*
 * Holds the logic behind the options record, the volume groups and the record's JSON form. Volume
 * data flows from a level number through a linear gain to decibels, using the highest gain that
 * SetLevelData works out beforehand. The JSON codec writes the record member by member with Put
 * and reads it back with Take, starting from a default record so that older or partial texts still
 * load.
 */
#include "menus/options/OptionData.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/EnumNames.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void OptionData::SetAudioData(AudioGroups audioGroup, int value) {
    switch (audioGroup) {
        case AudioGroups::Music: musicVolumeLevel = value; break;
        case AudioGroups::FX: FXVolumeLevel = value; break;
        case AudioGroups::Master: generalVolumeLevel = value; break;
        default: break;
    }
}

// Touches four of the streamer fields only; the user ID, raffle mode, hero and skin choices keep
// their values.
void OptionData::SetTwitchData(bool enabled, const std::string& channel, bool suscribersOnly, bool persistentJoin) {
    twitchEnabled = enabled;
    twitchChannelName = channel;
    twitchSuscribersOnly = suscribersOnly;
    twitchPersistentJoin = persistentJoin;
}

void OptionNumberLevelsData::Describe(Engine::TypeBuilder<OptionNumberLevelsData>& t) {
    t.Field("maxValue", &OptionNumberLevelsData::maxValue)
        .Field("levels", &OptionNumberLevelsData::levels)
        .Field("levelFactor", &OptionNumberLevelsData::levelFactor);
}

void AudioGroupData::SetLevelData(std::shared_ptr<OptionNumberLevelsData> data) {
    levelData_ = std::move(data);
    // Decibels become linear gain as 10^(dB/20): 0 dB gives 1 and 20 dB gives 10. Without data the
    // maximum counts as 0 dB.
    precomputedMaxValue_ = std::pow(10.0f, (levelData_ ? levelData_->maxValue : 0.0f) / 20.0f);
}

// With 11 levels and a maximum of 0 dB, level 0 gives -80 dB, level 5 gives a gain of 0.50005 or
// about -6 dB, and level 10 gives 0 dB. The floor gain keeps the logarithm away from zero.
float AudioGroupData::GetAudioVolume() const {
    constexpr float kSilentGain = 0.0001f;  // -80 dB
    const int top = (levelData_ ? levelData_->levels : 11) - 1;
    // A single level makes `top` 0, which would divide by zero, so it is treated as the lowest
    // level. Clamping keeps a level outside the range at the nearest end.
    const float t = top == 0 ? 0.0f : std::clamp(static_cast<float>(CurrentLevel) / static_cast<float>(top), 0.0f, 1.0f);
    const float gain = kSilentGain + (precomputedMaxValue_ - kSilentGain) * t;
    return 20.0f * std::log10(gain);
}

}  // namespace Brem

namespace {

using Engine::JsonCodec;
using Engine::JsonValue;

// Members are appended in call order, which fixes their order in the stored text.
template <class T> void Put(JsonValue& object, const char* name, const T& value) {
    object.GetObject().emplace_back(name, JsonCodec<T>::ToJson(value));
}

// A missing member leaves the field untouched. The value is converted and checked before the
// assignment, so a throw never leaves a bad value in the field.
template <class T> void Take(const JsonValue& object, const char* name, T& field) {
    const JsonValue* member = object.Find(name);
    if (!member) return;
    T value = JsonCodec<T>::FromJson(*member);
    // Enumerations are stored as integers, and converting an integer does not prove that an
    // enumerator exists for it, hence the search through the known entries.
    if constexpr (std::is_enum_v<T>) {
        // A number no layout or mode has is no option of this game.
        const auto& entries = Engine::EnumInfo<T>::entries;
        if (std::none_of(entries.begin(), entries.end(), [&](const auto& e) { return e.value == value; }))
            throw Engine::JsonError(std::string("the member \"") + name + "\" holds no " + JsonCodec<T>::Name() +
                                    " value (" + member->Dump() + ")");
    }
    field = value;
}

}  // namespace

// The names here must match those in FromJson: a name changed on one side only is taken as missing
// on reading, and the option silently falls back to its default.
Engine::JsonValue Engine::JsonCodec<Brem::OptionData>::ToJson(const Brem::OptionData& d) {
    JsonValue o = JsonValue::Object();
    Put(o, "resolutionIndex", d.resolutionIndex);
    Put(o, "fullscreen", d.fullscreen);
    Put(o, "vSync", d.vSync);
    Put(o, "generalVolumeLevel", d.generalVolumeLevel);
    Put(o, "FXVolumeLevel", d.FXVolumeLevel);
    Put(o, "musicVolumeLevel", d.musicVolumeLevel);
    Put(o, "controlType", d.controlType);
    Put(o, "JoyControlType", d.JoyControlType);
    Put(o, "invertXAxis", d.invertXAxis);
    Put(o, "invertYAxis", d.invertYAxis);
    Put(o, "twitchEnabled", d.twitchEnabled);
    Put(o, "twitchChannelName", d.twitchChannelName);
    Put(o, "twitchUserID", d.twitchUserID);
    Put(o, "twitchSuscribersOnly", d.twitchSuscribersOnly);
    Put(o, "twitchPersistentJoin", d.twitchPersistentJoin);
    Put(o, "twitchHeroRepeat", d.twitchHeroRepeat);
    Put(o, "twitchRaffleMode", d.twitchRaffleMode);
    Put(o, "twitchSelectRandomSkin", d.twitchSelectRandomSkin);
    Put(o, "twitchChatHero", d.twitchChatHero);
    return o;
}

Brem::OptionData Engine::JsonCodec<Brem::OptionData>::FromJson(const Engine::JsonValue& json) {
    Brem::OptionData d;
    // A JSON null counts as no saved record and yields the defaults, while any other value that is
    // not an object is reported as a mismatch.
    if (json.IsNull()) return d;
    if (json.GetKind() != JsonValue::Kind::Object) JsonDetail::Mismatch(json, Name());
    // An exception from any of these calls abandons the local record, so the caller never receives
    // a half-read one.
    Take(json, "resolutionIndex", d.resolutionIndex);
    Take(json, "fullscreen", d.fullscreen);
    Take(json, "vSync", d.vSync);
    Take(json, "generalVolumeLevel", d.generalVolumeLevel);
    Take(json, "FXVolumeLevel", d.FXVolumeLevel);
    Take(json, "musicVolumeLevel", d.musicVolumeLevel);
    Take(json, "controlType", d.controlType);
    Take(json, "JoyControlType", d.JoyControlType);
    Take(json, "invertXAxis", d.invertXAxis);
    Take(json, "invertYAxis", d.invertYAxis);
    Take(json, "twitchEnabled", d.twitchEnabled);
    Take(json, "twitchChannelName", d.twitchChannelName);
    Take(json, "twitchUserID", d.twitchUserID);
    Take(json, "twitchSuscribersOnly", d.twitchSuscribersOnly);
    Take(json, "twitchPersistentJoin", d.twitchPersistentJoin);
    Take(json, "twitchHeroRepeat", d.twitchHeroRepeat);
    Take(json, "twitchRaffleMode", d.twitchRaffleMode);
    Take(json, "twitchSelectRandomSkin", d.twitchSelectRandomSkin);
    Take(json, "twitchChatHero", d.twitchChatHero);
    return d;
}
