/*
 * Ties the effects' serialized field names to their members and puts the types in the registry,
 * where LutVolume goes in as a plain record and the other three as components. A field left out of
 * its Describe has no name here to be stored or read under.
 */
#include "engine/effects/EffectTypes.hpp"

#include "engine/effects/Bloom.hpp"
#include "engine/effects/ColorGrading.hpp"
#include "engine/effects/ScreenFlash.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void LutVolume::Describe(TypeBuilder<LutVolume>& t) {
    t.Field("lookupTexture", &LutVolume::lookupTexture)
        .Field("exposure", &LutVolume::exposure)
        .Field("blendAmount", &LutVolume::blendAmount)
        .Field("enterBlendTime", &LutVolume::enterBlendTime)
        .Field("priority", &LutVolume::priority);
}

void ColorGrading::Describe(TypeBuilder<ColorGrading>& t) {
    t.Field("defaultLut", &ColorGrading::defaultLut)
        .Field("blendAmount", &ColorGrading::blendAmount)
        .Field("time", &ColorGrading::time);
}

void Bloom::Describe(TypeBuilder<Bloom>& t) {
    t.Field("intensity", &Bloom::intensity).Field("threshold", &Bloom::threshold);
}

// The timing of a running flash is not listed, so an `amount` set through these fields stays put
// until Flash, Stop or other code changes it.
void ScreenFlash::Describe(TypeBuilder<ScreenFlash>& t) {
    t.Field("color", &ScreenFlash::color).Field("amount", &ScreenFlash::amount).Field("time", &ScreenFlash::time);
}

void RegisterEffectTypes() {
    TypeRegistry::Record<LutVolume>("LutVolume");
    TypeRegistry::Component<ColorGrading>("ColorGrading");
    TypeRegistry::Component<Bloom>("Bloom");
    TypeRegistry::Component<ScreenFlash>("ScreenFlash");
}

}  // namespace Engine
