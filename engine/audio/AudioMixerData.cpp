/*
 * Turns the group and parameter lists of a mixer data file into a live AudioMixer, once, on the
 * first call that needs it. The Describe methods bind the file's keys to the fields that Mixer
 * later reads. Mixer adds the groups before the exposed volumes, because a parameter finds its
 * group by name, and keeps the result for later calls. DefaultGroup goes through Mixer, so asking
 * for a named default group can trigger the build and its exceptions.
 */
#include "engine/audio/AudioMixerData.hpp"

#include <stdexcept>

#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void AudioMixerGroupEntry::Describe(TypeBuilder<AudioMixerGroupEntry>& t) {
    t.Field("name", &AudioMixerGroupEntry::name).Field("parent", &AudioMixerGroupEntry::parent);
}

void AudioMixerExposedVolume::Describe(TypeBuilder<AudioMixerExposedVolume>& t) {
    t.Field("parameter", &AudioMixerExposedVolume::parameter).Field("group", &AudioMixerExposedVolume::group);
}

void AudioMixerData::Describe(TypeBuilder<AudioMixerData>& t) {
    t.Field("groups", &AudioMixerData::groups)
        .Field("exposedVolumes", &AudioMixerData::exposedVolumes)
        .Field("defaultGroup", &AudioMixerData::defaultGroup);
}

const AudioMixerRef& AudioMixerData::Mixer() {
    if (mixer_) return mixer_;
    const std::string where = ResourcePath().empty() ? std::string("a mixer") : ResourcePath();
    auto mixer = std::make_shared<AudioMixer>(ResourceName().empty() ? "Mixer" : ResourceName());
    // Groups go in by list order, so a parent must be listed before its children. An empty parent
    // stays null, which AddGroup takes as the master group.
    for (const AudioMixerGroupEntry& g : groups) {
        AudioMixerGroupRef parent;
        if (!g.parent.empty()) {
            parent = mixer->FindGroup(g.parent);
            if (!parent)
                throw std::invalid_argument(where + ": the group '" + g.name + "' sits under '" + g.parent +
                                            "', which is not an earlier group");
        }
        try {
            mixer->AddGroup(g.name, parent);
        } catch (const std::invalid_argument& e) { throw std::invalid_argument(where + ": " + e.what()); }
    }
    for (const AudioMixerExposedVolume& v : exposedVolumes) {
        AudioMixerGroupRef group = mixer->FindGroup(v.group);
        if (!group)
            throw std::invalid_argument(where + ": the parameter '" + v.parameter + "' names no group '" + v.group +
                                        "'");
        try {
            mixer->ExposeVolume(v.parameter, group);
        } catch (const std::invalid_argument& e) { throw std::invalid_argument(where + ": " + e.what()); }
    }
    // Stored only once every entry has gone in: a throw above leaves mixer_ empty, and the next
    // call builds again from the start.
    mixer_ = std::move(mixer);
    return mixer_;
}

AudioMixerGroupRef AudioMixerData::DefaultGroup() {
    if (defaultGroup.empty()) return nullptr;
    return Mixer()->FindGroup(defaultGroup);
}

}  // namespace Engine
