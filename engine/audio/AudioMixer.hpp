#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Resource.hpp"

namespace Engine {

/// Volumes in the mixer are in decibels: 0 dB leaves a sound as it is, -6 dB is about half its
/// amplitude, and kSilenceDecibels or less is silence. They are capped at kMaxDecibels.
constexpr float kSilenceDecibels = -80.0f;
constexpr float kMaxDecibels = 20.0f;
/// The linear gain of a volume in decibels (0 at kSilenceDecibels and below).
float DecibelsToGain(float decibels);
/// The volume in decibels of a linear gain (kSilenceDecibels for 0 and below).
float GainToDecibels(float gain);

/// A bus of the mixer that sources send their sound to. Its volume applies on top of its
/// parent's, so the master group's volume scales everything.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<AudioMixerGroup>& Parent() const { return parent_; }
    float VolumeDecibels() const { return volumeDb_; }
    void SetVolumeDecibels(float decibels);
    /// The linear gain of this group and every group above it.
    float EffectiveGain() const;

private:
    std::string name_;
    std::shared_ptr<AudioMixerGroup> parent_;
    float volumeDb_ = 0;
};

using AudioMixerGroupRef = std::shared_ptr<AudioMixerGroup>;

/// The game's mixer: a tree of groups under "Master", and volume parameters exposed by name
/// ("Master", "FX", "Music") that set a group's volume in decibels.
class AudioMixer : public Resource {
public:
    explicit AudioMixer(std::string name = "Mixer");

    const std::string& Name() const { return name_; }
    const AudioMixerGroupRef& Master() const { return groups_.front(); }
    /// Adds a group under `parent` (the master group when none). std::invalid_argument for an
    /// empty or repeated name or a parent of another mixer.
    AudioMixerGroupRef AddGroup(const std::string& name, AudioMixerGroupRef parent = nullptr);
    AudioMixerGroupRef FindGroup(std::string_view name) const;
    const std::vector<AudioMixerGroupRef>& Groups() const { return groups_; }

    /// Exposes the volume of a group of this mixer under a parameter name.
    /// std::invalid_argument for an empty or repeated name or a group of another mixer.
    void ExposeVolume(const std::string& parameter, const AudioMixerGroupRef& group);
    /// Sets an exposed volume in decibels; false (and nothing changes) for an unknown name.
    bool SetFloat(std::string_view parameter, float decibels);
    /// Reads an exposed volume in decibels; false for an unknown name.
    bool GetFloat(std::string_view parameter, float& decibels) const;
    /// Puts an exposed volume back to 0 dB; false for an unknown name.
    bool ClearFloat(std::string_view parameter);

private:
    struct Exposed {
        std::string name;
        AudioMixerGroupRef group;
    };
    const Exposed* FindExposed(std::string_view parameter) const;
    bool Owns(const AudioMixerGroupRef& group) const;

    std::string name_;
    std::vector<AudioMixerGroupRef> groups_;
    std::vector<Exposed> exposed_;
};

using AudioMixerRef = std::shared_ptr<AudioMixer>;

}  // namespace Engine
