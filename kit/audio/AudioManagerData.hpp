#pragma once
#include "character/persistence/XmlSerializer.hpp"

namespace Stridekit {

/// The kit-wide volumes as stored: sound effects and music, each 0 to 1, and a mute flag.
struct AudioManagerData {
    float sfxVolume = 0;
    float musicVolume = 0;
    bool muted = false;

    bool operator==(const AudioManagerData&) const = default;

    static void Describe(XmlSerializer::RecordBuilder<AudioManagerData>& r) {
        r.Field("sfxVolume", &AudioManagerData::sfxVolume)
            .Field("musicVolume", &AudioManagerData::musicVolume)
            .Field("muted", &AudioManagerData::muted);
    }
};

}  // namespace Stridekit
