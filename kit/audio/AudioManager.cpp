/*
 * Holds the game-wide volumes in one instance, found or created on demand, and keeps them in the
 * preferences as XML. A setter clamps the value, saves it and then has the enabled players or
 * effects update themselves, which they do by reading the volume back through the static getters.
 * Loading starts from the defaults, so a failed read still leaves usable volumes.
 */
#include "kit/audio/AudioManager.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "character/persistence/XmlSerializer.hpp"
#include "engine/Console.hpp"
#include "engine/Preferences.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "kit/audio/MusicPlayer.hpp"
#include "kit/audio/SoundEffect.hpp"

namespace Stridekit {

namespace {

// An instance whose destruction has been requested counts as gone, even if its handle still
// resolves, so that a new one can take over.
AudioManager* Live(const Engine::Handle<AudioManager>& h) {
    AudioManager* m = h.Get();
    return m && !m->IsDestroyRequested() ? m : nullptr;
}

/// 0..1; a value that is no number gives the fallback.
float ClampVolume(float volume, float fallback) {
    // The NaN test has to come first, since std::clamp would hand a NaN back unchanged.
    return std::isnan(volume) ? fallback : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioManager* AudioManager::Instance() {
    if (AudioManager* m = Live(instance_)) return m;
    return CreateNewAudioManager();
}

AudioManager* AudioManager::CreateNewAudioManager() {
    Engine::World* world = Engine::World::Current();
    if (!world) return nullptr;
    Engine::SceneObject* object = world->CreateObject("AudioManager");
    auto* manager = object->AddComponent<AudioManager>();
    instance_ = manager;
    manager->Load();
    world->DontDestroyOnLoad(object);
    return manager;
}

// Merely reading the volume can create the manager, because this goes through Instance.
float AudioManager::CurrentSfxVolume() {
    AudioManager* m = Instance();
    return m ? m->SfxVolume() : DEFAULT_SFX_VOLUME;
}

float AudioManager::CurrentMusicVolume() {
    AudioManager* m = Instance();
    return m ? m->MusicVolume() : DEFAULT_MUSIC_VOLUME;
}

void AudioManager::Awake() {
    // One placed in a scene serves while there is no other; made on demand it is already the
    // instance and loads once it is set up.
    if (!Live(instance_)) {
        instance_ = this;
        Load();
    }
}

void AudioManager::SetSfxVolume(float volume) {
    // 1.5 becomes 1 and -0.2 becomes 0, while NaN keeps the current volume. The value must be set
    // before the loop below, where the effects read it back.
    data.sfxVolume = ClampVolume(volume, data.sfxVolume);
    Save();
    for (const auto& h : SoundEffect::Enabled())
        if (SoundEffect* s = h.Get()) s->UpdateVolume();
}

void AudioManager::SetMusicVolume(float volume) {
    data.musicVolume = ClampVolume(volume, data.musicVolume);
    Save();
    for (const auto& h : MusicPlayer::Enabled())
        if (MusicPlayer* p = h.Get()) p->UpdateVolume();
}

void AudioManager::Save() {
    try {
        Engine::Preferences::SetString(PLAYER_PREF_NAME, XmlSerializer::Serialize(data));
    } catch (const std::exception& e) {
        Engine::Console::Error(std::string("AudioManager could not store the volumes: ") + e.what());
    }
}

void AudioManager::Load() {
    const std::string text = Engine::Preferences::GetString(PLAYER_PREF_NAME, "");
    // Defaults go in first; data is replaced only once both parsing and the cast have succeeded,
    // so an exception from either leaves them in place.
    data = AudioManagerData{DEFAULT_SFX_VOLUME, DEFAULT_MUSIC_VOLUME, false};
    if (text.empty()) return;
    try {
        data = std::any_cast<AudioManagerData>(XmlSerializer::Deserialize(typeid(AudioManagerData), text));
    } catch (const std::exception& e) {
        Engine::Console::Warning(std::string("AudioManager could not read the stored volumes, using the defaults: ") +
                                 e.what());
        return;
    }
    // A value written by hand or by an older build may lie outside the range a volume has.
    data.sfxVolume = ClampVolume(data.sfxVolume, DEFAULT_SFX_VOLUME);
    data.musicVolume = ClampVolume(data.musicVolume, DEFAULT_MUSIC_VOLUME);
}

}  // namespace Stridekit
