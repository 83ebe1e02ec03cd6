#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// Beside an NPC: records the character's id in the run's killed set when it dies (the NPC's
/// "OnKill" message, or its gore kill in the super form).
class NPCDeadDetector : public Engine::Component {
public:
    std::string NPCId;

    static void Describe(Engine::TypeBuilder<NPCDeadDetector>& t) { t.Field("NPCId", &NPCDeadDetector::NPCId); }

    /// The by-name message "OnKill".
    void OnKill();

protected:
    void Awake() override;
};

/// Shows one of two objects by whether the character of `NPCId` died earlier in this run.
class NPCDeadActivator : public Engine::Component {
public:
    std::string NPCId;
    Engine::Handle<Engine::SceneObject> alive;
    Engine::Handle<Engine::SceneObject> dead;

    static void Describe(Engine::TypeBuilder<NPCDeadActivator>& t) {
        t.Field("NPCId", &NPCDeadActivator::NPCId)
            .Field("alive", &NPCDeadActivator::alive)
            .Field("dead", &NPCDeadActivator::dead);
    }

protected:
    void Start() override;
};

}  // namespace Brem
