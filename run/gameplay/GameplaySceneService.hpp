#pragma once
#include <set>
#include <string>

#include "services/contracts/RunServices.hpp"

namespace Brem {

/// The non-player characters killed in the current gameplay scene, by id.
class GameplaySceneService : public Services::IGameplaySceneService {
public:
    const std::set<std::string>& KilledNPCs() const override { return killedNPCs_; }
    void KillNPC(const std::string& id) override { killedNPCs_.insert(id); }
    void ClearState() override { killedNPCs_.clear(); }
    bool IsKilled(const std::string& id) const override { return killedNPCs_.contains(id); }

private:
    std::set<std::string> killedNPCs_;
};

}  // namespace Brem
