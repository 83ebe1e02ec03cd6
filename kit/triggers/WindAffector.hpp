#pragma once
#include <vector>

#include "character/core/EventRecords.hpp"
#include "character/common/HandlerList.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class Character;
class Trigger;

/// Beside a trigger: pushes the characters inside it (from its firing to its leaving) by
/// `acceleration`, weaker further away with fadeWithDistance, or sets their velocity outright.
class WindAffector : public Engine::Component {
public:
    Engine::Vec2 acceleration;
    /// Distance at which the push has faded to nothing; 0: no fading.
    float fadeWithDistance = 0;
    bool instantlySetVelocity = false;
    Engine::Handle<Trigger> myTrigger;
    std::vector<Engine::Handle<Character>> affectedCharacters;

    virtual void Init();
    virtual void ApplyEffect();
    virtual void HandleTriggerEntered(Engine::Component& sender, const CharacterEventArgs& args);
    virtual void HandleTriggerExited(Engine::Component& sender, const CharacterEventArgs& args);

    static void Describe(Engine::TypeBuilder<WindAffector>& t) {
        t.Field("acceleration", &WindAffector::acceleration)
            .Field("fadeWithDistance", &WindAffector::fadeWithDistance)
            .Field("instantlySetVelocity", &WindAffector::instantlySetVelocity);
    }

protected:
    void Start() override { Init(); }
    void Update() override { ApplyEffect(); }
    void OnDestroy() override;

private:
    HandlerList<CharacterEventArgs>::Id enteredId_ = 0;
    HandlerList<CharacterEventArgs>::Id exitedId_ = 0;
};

}  // namespace Stridekit
