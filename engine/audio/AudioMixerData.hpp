#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.hpp"
#include "engine/serialization/Resource.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// One group of a mixer file: its name and the group it sits under (the master group when empty).
struct AudioMixerGroupEntry {
    static void Describe(TypeBuilder<AudioMixerGroupEntry>& t);
    std::string name;
    std::string parent;
};

/// A volume parameter of a mixer file and the group it sets.
struct AudioMixerExposedVolume {
    static void Describe(TypeBuilder<AudioMixerExposedVolume>& t);
    std::string parameter;
    std::string group;
};

/// A mixer described in a data file:
///
///   {"type": "AudioMixerData", "groups": [{"name": "FX"}, {"name": "Music"}],
///    "exposedVolumes": [{"parameter": "Master", "group": "Master"}], "defaultGroup": "FX"}
///
/// The mixer is built on first use and shared by everything that holds the asset.
class AudioMixerData : public DataAsset {
public:
    static void Describe(TypeBuilder<AudioMixerData>& t);

    std::vector<AudioMixerGroupEntry> groups;
    std::vector<AudioMixerExposedVolume> exposedVolumes;
    /// The group meant for sources that name none (empty: no such group).
    std::string defaultGroup;

    /// The mixer; std::invalid_argument naming the file for a group or parameter the file gets
    /// wrong (an unknown parent or group, a repeated name).
    const AudioMixerRef& Mixer();
    /// The default group of the mixer, or none.
    AudioMixerGroupRef DefaultGroup();

private:
    AudioMixerRef mixer_;
};

}  // namespace Engine
