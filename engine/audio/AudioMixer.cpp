/*
 * Keeps a tree of volume groups and lets callers set some of their volumes through named
 * parameters. Volumes are stored in decibels and become linear gains only when EffectiveGain
 * multiplies them from a group up to its root. A group has to be in the mixer before it can be a
 * parent or be exposed.
 */
#include "engine/audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

float DecibelsToGain(float decibels) {
    if (!(decibels > kSilenceDecibels)) return 0;  // NaN is silence too
    // Twenty decibels are a factor of ten in amplitude, so -20 gives 0.1 and -6 about 0.5.
    return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

float GainToDecibels(float gain) {
    // Zero, negative and NaN gains stop here, before the logarithm.
    if (!(gain > 0)) return kSilenceDecibels;
    return std::clamp(20.0f * std::log10(gain), kSilenceDecibels, kMaxDecibels);
}

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : name_(std::move(name)), parent_(std::move(parent)) {}

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
    // NaN needs its own case because min would return it. There is no lower bound here: anything
    // at or under the silence level is stored as given and yields gain 0.
    volumeDb_ = std::isnan(decibels) ? kSilenceDecibels : std::min(decibels, kMaxDecibels);
}

// Two nested groups at -20 dB each give 0.1 * 0.1 = 0.01, and one silent ancestor silences
// everything below it.
float AudioMixerGroup::EffectiveGain() const {
    float gain = 1;
    for (const AudioMixerGroup* g = this; g; g = g->parent_.get()) gain *= DecibelsToGain(g->volumeDb_);
    return gain;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    groups_.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
}

// Compares pointers, not names, so a group of another mixer with the same name does not count.
bool AudioMixer::Owns(const AudioMixerGroupRef& group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

AudioMixerGroupRef AudioMixer::AddGroup(const std::string& name, AudioMixerGroupRef parent) {
    if (name.empty()) throw std::invalid_argument("Audio mixer '" + name_ + "': a group needs a name");
    if (FindGroup(name)) throw std::invalid_argument("Audio mixer '" + name_ + "' already has a group '" + name + "'");
    if (!parent) parent = Master();
    if (!Owns(parent))
        throw std::invalid_argument("Audio mixer '" + name_ + "': the parent of '" + name +
                                    "' is not one of its groups");
    groups_.push_back(std::make_shared<AudioMixerGroup>(name, std::move(parent)));
    return groups_.back();
}

AudioMixerGroupRef AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_)
        if (g->Name() == name) return g;
    return nullptr;
}

void AudioMixer::ExposeVolume(const std::string& parameter, const AudioMixerGroupRef& group) {
    if (parameter.empty()) throw std::invalid_argument("Audio mixer '" + name_ + "': a parameter needs a name");
    if (FindExposed(parameter))
        throw std::invalid_argument("Audio mixer '" + name_ + "' already exposes '" + parameter + "'");
    if (!group || !Owns(group))
        throw std::invalid_argument("Audio mixer '" + name_ + "': '" + parameter + "' names a group it does not have");
    // Nothing stops a group from being exposed under several parameters; they then all write the
    // same volume.
    exposed_.push_back({parameter, group});
}

// The pointer leads into `exposed_`, so it is good only until ExposeVolume adds another entry.
const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const {
    for (const auto& e : exposed_)
        if (e.name == parameter) return &e;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Exposed* e = FindExposed(parameter);
    if (!e) return false;
    e->group->SetVolumeDecibels(decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const Exposed* e = FindExposed(parameter);
    // An unknown parameter leaves `decibels` untouched.
    if (!e) return false;
    decibels = e->group->VolumeDecibels();
    return true;
}

// Goes to 0 dB, which is gain 1, and not back to whatever volume the group had before SetFloat.
bool AudioMixer::ClearFloat(std::string_view parameter) { return SetFloat(parameter, 0); }

}  // namespace Engine
