#pragma once
#include "run/items/CharacterItem.hpp"

namespace Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Brem {

/// The whistle of time: blown at a respawn pedestal (its id as the use's data) it makes that
/// pedestal the run's respawn point once the tune is over; blown anywhere else it is only a tune.
class CharacterItem_WhistleOfTime : public CharacterItem {
public:
    /// The music notes.
    Engine::Handle<Engine::ParticleSystem> notes;
    /// The pedestal of the current use, -1 for none.
    int lastPedestalID = -1;

    static void Describe(Engine::TypeBuilder<CharacterItem_WhistleOfTime>& t);

    Engine::AudioSource* WhistleSound() const;
    void PrepareToSacrifice() override;

protected:
    void OnAwake() override;
    void OnUse(const std::any& data) override;
    void OnWithdraw() override;

private:
    Engine::Handle<Engine::AudioSource> whistleSound_;
};

}  // namespace Brem
