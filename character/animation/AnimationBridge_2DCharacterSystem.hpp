#pragma once
#include <map>
#include <string>
#include <vector>

#include "character/animation/AnimationMappings.hpp"
#include "character/animation/BridgeLinks.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace CharacterSystem2D {
class SimpleCharacter;
}

namespace Stridekit {

/// Hands the mob's animation states to a sprite-sheet player as clip names: a state's first
/// mapping names its clip, a state without a mapping plays the clip of its own name, and a
/// mapping with an empty name leaves its state out.
class AnimationBridge_2DCharacterSystem : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimationBridge_2DCharacterSystem>& t);

    std::vector<AnimationMapping> mappings;

    /// The clip name of a state, or null when the state is left out.
    const std::string* ClipNameOf(AnimationState state) const;

protected:
    void Start() override;
    void OnDestroy() override;

    void AnimationStateChanged(Engine::Component& sender, const AnimationEventArgs& args);

private:
    MobLink myCharacter;
    Engine::Handle<CharacterSystem2D::SimpleCharacter> simpleCharacter_;
    std::map<AnimationState, std::string> clipNames_;
};

}  // namespace Stridekit
