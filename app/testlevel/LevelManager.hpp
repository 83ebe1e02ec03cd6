#pragma once
#include "character/worldkit/KitServices.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace App {

class RespawnPoint;

/// The test level's level manager, standing in for the world kit's: it knows the respawn points
/// of the scene, which one the hero reached last, and brings a dead character back there.
class LevelManager : public Engine::Component, public Stridekit::ILevelManager {
public:
    /// Forgets the reached point: the next respawn is at the default one again.
    void ClearRespawns() override;
    /// Puts the character on the active point (else the default, else the first of the scene;
    /// else where it is) and respawns it.
    void Respawn(Stridekit::Character& character) override;

    void SetActive(RespawnPoint& point);
    /// The point the next respawn uses, or nullptr when the scene has none.
    RespawnPoint* Current() const;
    int Respawns() const { return respawns_; }

private:
    Engine::Handle<RespawnPoint> active_;
    int respawns_ = 0;
};

}  // namespace App
