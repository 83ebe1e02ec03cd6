#pragma once
#include "engine/Object.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Brem {

class EndLauncher;

/// Launches the ending of the EndLauncher on its object when the hero walks into it (or, as a
/// stay area, while something stays inside). A fall ending lets a hero carrying the chicken pass.
class EndTrigger : public TriggerArea {
public:
    bool isFallEnding = false;

    static void Describe(Engine::TypeBuilder<EndTrigger>& t) { t.Field("isFallEnding", &EndTrigger::isFallEnding); }

    /// Launches the ending (for scene-bound events).
    void RunTrigger();

protected:
    void Awake() override;
    void OnTriggerStayAction(Engine::Collider2D& collider) override;
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;

private:
    Engine::Handle<EndLauncher> launcher_;
};

}  // namespace Brem
