/*
 * Turns an area's colour-grading description into a grading volume and passes the area to the
 * scene's ambience on entry. The volume is rebuilt at every request, so changes to the
 * description, such as the enter time the manager writes, show up in the next one.
 */
#include "presentation/audio/AmbientArea.hpp"

#include <cmath>
#include <limits>

#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/audio/AmbientManager.hpp"

namespace Brem {

Engine::LutVolume ToLutVolume(const Services::LutInfo& info) {
    Engine::LutVolume volume;
    volume.lookupTexture = info.LutTexture;
    // A factor of 0 or below lets no light through: as many stops down as a float can say.
    volume.exposure = info.Exposure > 0 ? std::log2(info.Exposure) : std::numeric_limits<float>::lowest();
    volume.blendAmount = 1;
    volume.enterBlendTime = info.EnterBlendTime;
    volume.priority = info.Priority;
    return volume;
}

void AmbientArea::EnterArea() {
    if (AmbientManager* manager = AmbientManager::Instance()) manager->ChangeAmbient(*this);
}

// Overwrites the member in place so its address stays the same; a volume returned by value could
// not be matched when the effect is told to leave it.
const Engine::LutVolume& AmbientArea::Volume() {
    volume_ = ToLutVolume(lutInfo);
    return volume_;
}

void AmbientArea::Describe(Engine::TypeBuilder<AmbientArea>& t) {
    t.Field("transitionTime", &AmbientArea::transitionTime)
        .Field("music", &AmbientArea::music)
        .Field("changeMusic", &AmbientArea::changeMusic)
        .Field("musicLoopPoint", &AmbientArea::musicLoopPoint)
        .Field("lutInfo", &AmbientArea::lutInfo)
        .Field("bloomIntensity", &AmbientArea::bloomIntensity)
        .Field("bloomThreeshold", &AmbientArea::bloomThreeshold);
}

}  // namespace Brem
