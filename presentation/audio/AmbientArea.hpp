#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/effects/ColorGrading.hpp"
#include "services/util/PaletteObject.hpp"

namespace Brem {

/// The grading volume that shows a colour-grading description: its lookup strip, its exposure
/// (a factor, so in stops its base-2 logarithm), its enter time and priority. The description's
/// blend amount is not part of the volume: the ambience blends the whole effect to it.
Engine::LutVolume ToLutVolume(const Services::LutInfo& info);

/// A part of the level with its own ambience: a colour grading, a bloom and a music clip. The
/// hero's AmbientTriggerer finds the area under it and the scene's AmbientManager blends over to
/// its ambience.
class AmbientArea : public Engine::Component {
public:
    /// Blend time into this ambience.
    float transitionTime = 0.35f;
    Engine::AudioClipRef music;
    /// Entering switches the music.
    bool changeMusic = true;
    /// The loop point passed with the music.
    float musicLoopPoint = 0;
    Services::LutInfo lutInfo;
    float bloomIntensity = 0;
    float bloomThreeshold = 0.8f;

    const Engine::AudioClipRef& Music() const { return music; }
    /// The clip's name; "" without a clip.
    std::string MusicName() const { return music ? music->Name() : std::string(); }
    float LoopAt() const { return musicLoopPoint; }

    /// Asks the scene's ambience to take this area's.
    void EnterArea();
    /// Entering no longer switches the music.
    void RemoveMusic() { changeMusic = false; }

    /// The grading volume of `lutInfo`, brought up to date (the effect knows it by address).
    const Engine::LutVolume& Volume();

    static void Describe(Engine::TypeBuilder<AmbientArea>& t);

private:
    Engine::LutVolume volume_;
};

}  // namespace Brem
