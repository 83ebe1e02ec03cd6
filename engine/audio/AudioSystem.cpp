/*
 * Mirrors the enabled audio sources of a world onto an output device at the end of each frame.
 * OnLateFrameEnd marks what it has tracked as unseen, lets Sync match each source's voices to
 * device voices by serial, then stops whatever stayed unseen. Data flows one way, from source to
 * device, so a sound ends when its source drops it and not when the device runs out. A count of
 * open OpenAL outputs is shared by all systems in the process.
 */
#include "engine/audio/AudioSystem.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/audio/AudioSource.hpp"

namespace Engine {

namespace {

// OpenAL has one current context per process: a second open output would take it over.
int g_openAlOutputs = 0;

}  // namespace

AudioSystem::AudioSystem(AudioOutput output) {
    if (output == AudioOutput::Automatic) {
        if (g_openAlOutputs > 0) {
            Console::Info("Audio: an output is already open; this world is silent");
        } else if (auto device = OpenOpenAlDevice()) {
            device_ = std::move(device);
            ownsOpenAl_ = true;
            ++g_openAlOutputs;
            Console::Info("Audio: playing through " + device_->Name());
        } else {
            Console::Info("Audio: no output device; sound is silent");
        }
    }
    // From here on device_ is never null, which the other methods rely on without checking.
    if (!device_) device_ = std::make_unique<SilentAudioDevice>();
}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
    if (!device_) device_ = std::make_unique<SilentAudioDevice>();
}

AudioSystem::~AudioSystem() {
    for (auto& [key, t] : tracked_)
        for (auto& v : t.voices) device_->Stop(v.id);
    tracked_.clear();
    // The device goes before the count drops, so the count reaches 0 only when the output is
    // really closed.
    device_.reset();
    if (ownsOpenAl_) --g_openAlOutputs;
}

void AudioSystem::OnLateFrameEnd(World& world) {
    for (auto& [key, t] : tracked_) t.seen = false;
    // Syncing calls nobody back, so the registry stays as it is while it is read.
    for (AudioSource* s : world.Enabled<AudioSource>()) {
        // A source about to be destroyed is left unseen, so the sweep below silences it in this
        // same frame.
        if (s->IsDestroyRequested() || s->Owner().IsDestroyRequested()) continue;
        // The generation keeps a new source in a reused slot from inheriting the voices of the old
        // one.
        Tracked& t = tracked_[Key{s->SlotIndex(), s->SlotGeneration()}];
        t.seen = true;
        Sync(*s, t);
    }
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        for (auto& v : it->second.voices) device_->Stop(v.id);  // the source went away or off
        it = tracked_.erase(it);
    }
    // Comes after the stops, so the device can let go of clips whose last voice has just ended.
    device_->EndFrame();
}

void AudioSystem::Sync(const AudioSource& source, Tracked& t) {
    for (auto& v : t.voices) v.seen = false;
    const float gain = source.EffectiveVolume();
    const float highFrequencyGain = source.HighFrequencyGain();
    source.ForEachVoice([&](const AudioSource::Voice& voice, bool isMain) {
        VoiceSettings settings;
        settings.gain = gain * voice.volumeScale;
        settings.pitch = source.pitch;
        settings.looping = isMain && source.loop;
        settings.paused = source.IsPaused();
        settings.highFrequencyGain = highFrequencyGain;
        auto it = std::find_if(t.voices.begin(), t.voices.end(),
                               [&](const DeviceVoice& d) { return d.serial == voice.serial; });
        if (it == t.voices.end()) {
            AudioDevice::VoiceId id = device_->Start(voice.clip, voice.time, settings);
            // Recorded whatever id comes back: a sound the device could not start is not tried
            // again every frame. The seek serial is stored too, since the start already used the
            // current time.
            t.voices.push_back({voice.serial, voice.seekSerial, id, true});
            return;
        }
        it->seen = true;
        if (it->seekSerial != voice.seekSerial) {
            it->seekSerial = voice.seekSerial;
            device_->Seek(it->id, voice.time);
        }
        device_->Update(it->id, settings);
    });
    // A restarted clip carries a new serial, so its old device voice is unseen here and stops.
    std::erase_if(t.voices, [&](const DeviceVoice& d) {
        if (d.seen) return false;
        device_->Stop(d.id);
        return true;
    });
}

}  // namespace Engine
