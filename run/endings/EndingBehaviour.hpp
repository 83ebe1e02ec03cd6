#pragma once
#include "engine/Component.hpp"
#include "run/endings/EndingData.hpp"

namespace Brem {

/// The component on each ending's object: the ending's record. The ending objects are the
/// catalogue's templates ("Endings/Prefabs") and the children of the ending scene's collection.
class EndingBehaviour : public Engine::Component {
public:
    /// Name of the clips that are dropped when jump-scare sounds are not allowed.
    static constexpr const char* screamSoundName = "Scream";
    /// Distance between ending objects in the editor's layout, in world units.
    static constexpr float spacing = 25;

    EndingData endingData;
    /// The ending's animation reported its end.
    bool animationCompleted = false;

    /// Called by the ending object's animation when it has finished.
    void AnimationCompleted() { animationCompleted = true; }

protected:
    /// When the options forbid jump-scare sounds, every audio source among the object's
    /// children (inactive ones too) whose clip is named "Scream" loses its clip.
    void Start() override;

public:
    static void Describe(Engine::TypeBuilder<EndingBehaviour>& t) {
        t.Field("endingData", &EndingBehaviour::endingData);
    }
};

}  // namespace Brem
