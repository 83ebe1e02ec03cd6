#pragma once
#include <array>
#include <limits>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerRequirements.hpp"

namespace Engine {
class Collider2D;
}

namespace Brem {

/// Which trigger callbacks of an area lead to its actions.
PIXELRUN_ENUM(TriggerType, int, EnterAndExit = 0, Stay = 1)

/// A volume the hero walks into: the base of ending triggers, cinematic, hint, narration and
/// ambience areas and many level objects. It turns the trigger callbacks of its own 2D collider
/// into three actions (enter, stay, exit) that each kind overrides, and lets an action happen
/// only while every requirement of its list holds. The base passes every collider through;
/// kinds filter for the hero themselves.
class TriggerArea : public Engine::Component, public Engine::ITriggerListener {
public:
    /// The colour an editor draws the area in.
    Engine::Color areaColor{0, 1, 0, 0.5f};
    RequirementList triggerRequirements;
    TriggerType triggerType = TriggerType::EnterAndExit;
    /// Scaled game time of the last entry or exit of any collider (one value for the area).
    double enterTime = std::numeric_limits<float>::max();
    /// Stay areas: seconds something must have been inside before the stay action runs;
    /// negative runs it at once.
    float stayTime = -1;
    /// An authoring aid: the area snaps to half units in an editor.
    bool fitPosition = false;

    static void Describe(Engine::TypeBuilder<TriggerArea>& t);

    /// True without requirements; otherwise every requirement is checked, in order and without
    /// stopping early, and none may answer false. An empty entry is reported (once per area) and
    /// counts as false.
    bool RequirementsAreMet();
    /// The area's own 2D collider (found on first use).
    Engine::Collider2D* Trigger();

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    virtual void OnTriggerStayAction(Engine::Collider2D& /*collider*/) {}
    virtual void OnTriggerEnterAction(Engine::Collider2D& /*collider*/) {}
    virtual void OnTriggerExitAction(Engine::Collider2D& /*collider*/) {}

private:
    Engine::Handle<Engine::Collider2D> trigger_;
    bool reportedEmptyEntry_ = false;
};

}  // namespace Brem
