#pragma once
#include "engine/Component.hpp"
#include "services/contracts/WorldServices.hpp"

namespace App {

/// A rupee lying in the level, standing in for the world's rupees: the hero's bag collects it
/// once, after a short rise-and-shrink.
class LevelRupee : public Engine::Component, public Brem::Services::IRupee {
public:
    void Pick(Brem::Services::IRupeeBag& bag) override;

    bool Picked() const { return picked_; }

private:
    bool picked_ = false;
};

}  // namespace App
