/*
 * Drives one audio source through a playlist. Init looks up the source and must run before
 * playback can be heard, as the other methods reach it through a handle and leave it alone when
 * that is empty. Update tracks how far the song has come and moves on through PlayNext, while the
 * fades run as routines that change the source's volume a little each frame.
 */
#include "kit/audio/MusicPlayer.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioSource.hpp"
#include "kit/audio/AudioManager.hpp"
#include "kit/util/EnabledList.hpp"

namespace Stridekit {

const std::vector<Engine::Handle<MusicPlayer>>& MusicPlayer::Enabled() { return EnabledList<MusicPlayer>::All(); }

void MusicPlayer::OnEnable() { EnabledList<MusicPlayer>::Add(this); }

void MusicPlayer::OnDisable() { EnabledList<MusicPlayer>::Remove(this); }

void MusicPlayer::Init() {
    Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
    if (!source) {
        Engine::Console::Warning("No audio source found on the music player.");
        return;
    }
    audioSource_ = source;
    UpdateVolume();
    // Stop also silences a source that was already playing by itself.
    if (playOnStart) Play();
    else Stop();
}

void MusicPlayer::UpdateVolume() {
    if (Engine::AudioSource* source = audioSource_.Get()) source->volume = AudioManager::CurrentMusicVolume();
}

void MusicPlayer::Play() {
    currentSongTime = 0;
    Engine::AudioSource* source = audioSource_.Get();
    if (!source) return;
    // With an empty playlist the source keeps its own clip and plays that.
    if (!playlist.empty()) source->SetClip(playlist.front().clip);
    source->Play();
    UpdateVolume();
}

void MusicPlayer::Play(const std::string& songName) {
    currentSongTime = 0;
    Engine::AudioSource* source = audioSource_.Get();
    bool found = false;
    for (const SongData& song : playlist) {
        if (song.name != songName) continue;
        found = true;
        if (source) {
            source->SetClip(song.clip);
            source->Play();
        }
    }
    if (found) UpdateVolume();
    else Engine::Console::Warning("Song '" + songName + "' not found");
}

void MusicPlayer::PlayNext() {
    Engine::AudioSource* source = audioSource_.Get();
    if (!playlist.empty()) {
        currentSong = currentSong + 1;
        // Wraps to the first song: with three songs, index 2 goes to 3 and then to 0. The test for
        // negatives covers a currentSong set from outside, as the field is public.
        if (currentSong >= static_cast<int>(playlist.size()) || currentSong < 0) currentSong = 0;
        if (source) source->SetClip(playlist[static_cast<size_t>(currentSong)].clip);
    }
    // Without this reset, Update would still see the old song's time and could skip the new one
    // straight away.
    currentSongTime = 0;
    if (source) source->Play();
    UpdateVolume();
}

void MusicPlayer::Pause() {
    if (Engine::AudioSource* source = audioSource_.Get()) source->Pause();
}

void MusicPlayer::Stop() {
    if (Engine::AudioSource* source = audioSource_.Get()) source->Stop();
}

void MusicPlayer::Update() {
    Engine::AudioSource* source = audioSource_.Get();
    if (!source) return;
    // Keeping the highest time seen means the end is still noticed if the source's time drops back
    // to 0 when the clip finishes.
    currentSongTime = std::max(currentSongTime, source->Time());
    const Engine::AudioClipRef& clip = source->Clip();
    // For a clip of 180 seconds, a time of 179.95 is enough, since 179.95 + 0.1 passes 180.
    if (autoPlayNextSong && clip && clip->Length() <= currentSongTime + songEndDelta) PlayNext();
}

void MusicPlayer::FadeOut(float time) { StartRoutine(DoFadeOut(time)); }

void MusicPlayer::FadeIn(float time) { StartRoutine(DoFadeIn(time)); }

// The rate is fixed from the starting volume: 0.3 over 2 seconds falls by 0.15 a second, so a
// frame of 0.1 seconds takes off 0.015.
Engine::Routine MusicPlayer::DoFadeOut(float time) {
    Engine::AudioSource* source = audioSource_.Get();
    if (!source) co_return;
    const Engine::Handle<Engine::AudioSource> handle(source);
    // No time (or less) fades at once.
    const float rate = time > 0 ? source->volume / time : 0;
    // The handle is resolved again after every wait, because the source may be destroyed between
    // frames; the fade then just ends.
    while (Engine::AudioSource* s = handle.Get()) {
        if (s->volume <= 0) break;
        s->volume = rate > 0 ? std::max(0.0f, s->volume - rate * Engine::Time::DeltaTime()) : 0.0f;
        if (s->volume <= 0) break;
        co_await Engine::NextFrame{};
    }
}

Engine::Routine MusicPlayer::DoFadeIn(float time) {
    Engine::AudioSource* source = audioSource_.Get();
    if (!source) co_return;
    const Engine::Handle<Engine::AudioSource> handle(source);
    // The target is read once, so a later change of the music volume does not alter a running
    // fade. From 0 to 0.33 over 3 seconds the volume rises by 0.11 a second.
    const float target = AudioManager::CurrentMusicVolume();
    const float rate = time > 0 ? (target - source->volume) / time : 0;
    while (Engine::AudioSource* s = handle.Get()) {
        // A source already at or above the target is left as it is, which also keeps a negative
        // rate from being used.
        if (s->volume >= target) break;
        s->volume = rate > 0 ? std::min(target, s->volume + rate * Engine::Time::DeltaTime()) : target;
        if (s->volume >= target) break;
        co_await Engine::NextFrame{};
    }
}

}  // namespace Stridekit
