#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Brem {

/// The scene's boulders, its direct children (a boulder's id is its child index), and the ids of
/// those blown up so far.
class BoulderManager : public Engine::Component, public Services::IBoulderManager {
public:
    std::vector<int> removedBoulders;

    static BoulderManager* Instance();
    /// Records a removed boulder (nothing without a manager).
    static void AddRemovedBoulder(int id);

    /// Deactivates those children at once (no blast, no ending) and records them again.
    void RemoveBoulders(const std::vector<int>& ids) override;
    std::vector<int> GetCurrentRemovedBoulders() const override { return removedBoulders; }

protected:
    void Awake() override;
};

}  // namespace Brem
