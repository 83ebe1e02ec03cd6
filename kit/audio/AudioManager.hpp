#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "kit/audio/AudioManagerData.hpp"

namespace Stridekit {

/// The kit's sound and music volumes for the whole game, stored as XML under
/// "SK_AUDIO_DATA_4792" on every change and applied to every SoundEffect and MusicPlayer.
class AudioManager : public Engine::Component {
public:
    static constexpr const char* PLAYER_PREF_NAME = "SK_AUDIO_DATA_4792";
    static constexpr float DEFAULT_MUSIC_VOLUME = 0.33f;
    static constexpr float DEFAULT_SFX_VOLUME = 1.0f;

    /// The single instance; made on a new object "AudioManager", kept across scene loads, when
    /// there is none. Null only when there is no world to make it in.
    static AudioManager* Instance();
    static AudioManager* CreateNewAudioManager();
    /// The volumes of the instance; the defaults while there is none.
    static float CurrentSfxVolume();
    static float CurrentMusicVolume();

    float SfxVolume() const { return data.sfxVolume; }
    /// Clamped to 0..1, stored, and applied to every sound effect.
    void SetSfxVolume(float volume);
    float MusicVolume() const { return data.musicVolume; }
    /// Clamped to 0..1, stored, and applied to every music player.
    void SetMusicVolume(float volume);
    const AudioManagerData& Data() const { return data; }

    virtual void Save();
    /// The stored volumes, or the defaults when nothing (or nothing readable) is stored.
    virtual void Load();

protected:
    void Awake() override;

    AudioManagerData data{DEFAULT_SFX_VOLUME, DEFAULT_MUSIC_VOLUME, false};

private:
    static inline Engine::Handle<AudioManager> instance_;
};

}  // namespace Stridekit
