#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Brem {

class HeroJail;

/// The parent of the level's skin jails (its direct children with a HeroJail, in child order).
/// When it starts it fills the jail service's places from the last down to the first: an empty
/// place takes the next cage of a shuffled circular queue (stored and persisted at once), then
/// each place asks the skin service for a random new skin and, when one comes, shows its cage
/// with that skin. A refused skin leaves this place and the ones below it without a cage for
/// this visit. An opened cage hands its place to the next free cage of the queue, which is
/// filled at the next visit of the level.
class JailSpawner : public Engine::Component, public Services::IJailSpawner {
public:
    /// Kept with the scene; nothing reads it.
    int displayedJails = 3;
    std::vector<Engine::Handle<HeroJail>> heroJails;
    std::vector<int> available;
    std::vector<int> nextRandoms;

    static void Describe(Engine::TypeBuilder<JailSpawner>& t);

    /// The cage at that index; none for an index without a cage (-1 included).
    HeroJail* GetJail(int ID) const;
    Engine::SceneObject* JailObject(int id) const override;
    /// Gives cage `id` its skin, shows it and goes on with the place below `index`.
    void PutSkin(const Services::SkinDataInfo& skin, int id, int index);
    /// Fills place `index`, then (as the skins arrive) the places below it.
    void SpawnJails(int index);
    /// The next cage of the shuffled queue, moved to its end; -1 without cages.
    int GetRandom();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnJailOpened(int id);
    /// The next cage of the queue that no place holds; -1 when every cage is held.
    int NextFreeCage();
    /// The cages among the direct children, in child order.
    std::vector<Engine::Handle<HeroJail>> FindCages() const;
    int CageCount() const { return static_cast<int>(heroJails.size()); }
};

}  // namespace Brem
