#pragma once
#include "engine/Object.hpp"
#include "run/triggers/TriggerArea.hpp"
#include "services/contracts/FTUXComponent.hpp"

namespace Brem {

/// A funnel step sent when the hero first walks into the area (the step's FTUXComponent sits on
/// the same object); the area then switches itself off.
class FTUXArea : public TriggerArea {
public:
    static void Describe(Engine::TypeBuilder<FTUXArea>&) {}

protected:
    void Awake() override;
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;

private:
    Engine::Handle<Services::FTUXComponent> FTUX;
};

}  // namespace Brem
