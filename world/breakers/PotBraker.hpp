#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "world/breakers/Braker.hpp"

namespace Brem {

/// The object whose children are a group of pots: it counts the pots still whole, and the last
/// one to break ends the run with the pots' ending.
class PotManager : public Engine::Component {
public:
    /// Pots still whole: the number of children when the manager starts.
    int childCount = 0;

    static void Describe(Engine::TypeBuilder<PotManager>& t) { t.Field("childCount", &PotManager::childCount); }

    /// One pot of the group broke (for the scene's events; pots count through their own burst).
    void RegisterBreak();

protected:
    void Start() override;
};

/// A pot: a breaker that counts itself in the PotManager of its parent (a pot without one
/// breaks without counting).
class PotBraker : public Braker {
protected:
    void Awake() override;
    void OnDamageApplied() override;

private:
    // Taken when the pot wakes: a burst may unparent a pot that carries its own body.
    Engine::Handle<PotManager> manager_;
};

}  // namespace Brem
