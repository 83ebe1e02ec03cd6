#pragma once
#include "engine/Component.hpp"
#include "services/contracts/PrototypeServices.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Proto {

/// A star of the prototype's endings: lit and popping in, one after another, for the endings
/// the slot has reached; left as it is for the others.
class ProgressStar : public Engine::Component {
public:
    static constexpr float kGrowTime = 0.3f;
    static constexpr float kStagger = 0.1f;

    EndingTypes ending = EndingTypes::None;

    static void Describe(Engine::TypeBuilder<ProgressStar>& t);

protected:
    void Start() override;
};

}  // namespace Proto
