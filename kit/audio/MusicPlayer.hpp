#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// One song of a playlist.
struct SongData {
    std::string name;
    /// Set in code.
    Engine::AudioClipRef clip;

    static void Describe(Engine::TypeBuilder<SongData>& t) { t.Field("name", &SongData::name); }
};

/// Plays background music from a playlist through the audio source on its object, at the
/// kit's music volume; can go on to the next song by itself and fade in and out.
class MusicPlayer : public Engine::Component {
public:
    static constexpr float nextSongDelay = 0.33f;
    /// A song this close to its end counts as finished.
    static constexpr float songEndDelta = 0.1f;

    std::vector<SongData> playlist;
    bool playOnStart = false;
    bool autoPlayNextSong = false;
    int currentSong = 0;
    /// How far the current song has played (never goes back while it plays).
    float currentSongTime = 0;

    virtual void Init();
    /// The source's volume becomes the kit's music volume.
    virtual void UpdateVolume();
    /// Plays the first song of the playlist.
    virtual void Play();
    /// Plays every row of that name in turn, so the last one plays; a warning when none has it.
    virtual void Play(const std::string& songName);
    virtual void PlayNext();
    virtual void Pause();
    virtual void Stop();
    /// Lowers the volume to 0 over `time` seconds of scaled time; playback goes on.
    virtual void FadeOut(float time);
    /// Raises the volume to the music volume over `time` seconds of scaled time.
    virtual void FadeIn(float time);

    Engine::AudioSource* Source() const { return audioSource_.Get(); }
    /// The enabled music players, in creation order.
    static const std::vector<Engine::Handle<MusicPlayer>>& Enabled();

    static void Describe(Engine::TypeBuilder<MusicPlayer>& t) {
        t.Field("playlist", &MusicPlayer::playlist)
            .Field("playOnStart", &MusicPlayer::playOnStart)
            .Field("autoPlayNextSong", &MusicPlayer::autoPlayNextSong);
    }

protected:
    void OnEnable() override;
    void Start() override { Init(); }
    void Update() override;
    void OnDisable() override;

    virtual Engine::Routine DoFadeOut(float time);
    virtual Engine::Routine DoFadeIn(float time);

private:
    Engine::Handle<Engine::AudioSource> audioSource_;
};

}  // namespace Stridekit
