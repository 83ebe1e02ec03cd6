/*
 * Assigns the level's cages to the jail service's places and dresses them in new skins. Two kinds
 * of index are in play: a place is a position in `available`, while the value stored there is a
 * cage id, a position in `heroJails`, or -1 for an empty place. Filling is a chain: `SpawnJails`
 * requests one skin and returns, and `PutSkin` continues with the place below when it arrives.
 * Opening a cage changes just the service's record, for which the shuffled queue supplies the
 * replacement.
 */
#include "skins/jails/JailSpawner.hpp"

#include <exception>
#include <functional>
#include <numeric>
#include <utility>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "services/container/Core.hpp"
#include "services/events/Events.hpp"
#include "skins/jails/HeroJail.hpp"
#include "world/WorldRandom.hpp"

namespace Brem {

using Services::SkinJailServiceUtils::Messages::E_OnJailOpened;
using Services::SkinJailServiceUtils::Messages::E_OnJailSpawned;

void JailSpawner::Describe(Engine::TypeBuilder<JailSpawner>& t) {
    t.Field("displayedJails", &JailSpawner::displayedJails);
}

void JailSpawner::Awake() {
    Core::Get<Services::ISkinJailService>()->SetSpawner(this);
    Engine::Handle<JailSpawner> self(this);
    Services::Events::Subscribe<E_OnJailOpened>(&Owner(), std::function<void(const E_OnJailOpened&)>(
                                                              [self](const E_OnJailOpened& e) {
                                                                  if (JailSpawner* s = self.Get()) s->OnJailOpened(e.id);
                                                              }));
}

// Cage ids are positions in this result, so reordering the children or adding a cage between them
// changes which cage a stored id means.
std::vector<Engine::Handle<HeroJail>> JailSpawner::FindCages() const {
    std::vector<Engine::Handle<HeroJail>> cages;
    const Engine::Transform& t = GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        if (HeroJail* cage = t.GetChild(i)->Owner().GetComponent<HeroJail>()) cages.emplace_back(cage);
    return cages;
}

void JailSpawner::Start() {
    available = Core::Get<Services::ISkinJailService>()->Available();
    // Without places the cage list stays empty too, and `JailObject` then searches the children
    // itself.
    if (available.empty()) return;
    heroJails = FindCages();
    nextRandoms.resize(heroJails.size());
    std::iota(nextRandoms.begin(), nextRandoms.end(), 0);
    // A Fisher-Yates shuffle: with four cages, slot 3 swaps with a random slot from 0 to 3, then
    // slot 2 with one from 0 to 2, then slot 1 with 0 or 1.
    for (std::size_t n = nextRandoms.size(); n > 1; --n) {
        const int k = WorldRandom::RangeInt(0, static_cast<int>(n));
        std::swap(nextRandoms[static_cast<std::size_t>(k)], nextRandoms[n - 1]);
    }
    SpawnJails(static_cast<int>(available.size()) - 1);
}

HeroJail* JailSpawner::GetJail(int ID) const {
    if (ID < 0 || ID >= CageCount()) return nullptr;
    return heroJails[static_cast<std::size_t>(ID)].Get();
}

Engine::SceneObject* JailSpawner::JailObject(int id) const {
    if (id < 0) return nullptr;
    // Asked before this spawner started (a map woken first): the cages as they stand.
    if (heroJails.empty()) {
        const auto cages = FindCages();
        if (id >= static_cast<int>(cages.size())) return nullptr;
        HeroJail* cage = cages[static_cast<std::size_t>(id)].Get();
        return cage ? &cage->Owner() : nullptr;
    }
    HeroJail* cage = GetJail(id);
    return cage ? &cage->Owner() : nullptr;
}

int JailSpawner::GetRandom() {
    if (nextRandoms.empty()) return -1;
    const int next = nextRandoms.front();
    // Moving the front to the back keeps every id in the queue: 2, 0, 1 returns 2 and leaves 0, 1,
    // 2.
    nextRandoms.erase(nextRandoms.begin());
    nextRandoms.push_back(next);
    return next;
}

int JailSpawner::NextFreeCage() {
    auto jails = Core::Get<Services::ISkinJailService>();
    // One full round is enough to see each cage once; the limit ends the search when all are held.
    // Refused ids go to the back as well.
    for (std::size_t tries = 0; tries < nextRandoms.size(); ++tries) {
        const int id = GetRandom();
        if (!jails->Contains(id)) return id;
    }
    return -1;
}

void JailSpawner::SpawnJails(int index) {
    for (; index >= 0 && index < static_cast<int>(available.size()); --index) {
        int id = available[static_cast<std::size_t>(index)];
        if (id == -1) {
            id = NextFreeCage();
            if (id == -1) continue;
            available[static_cast<std::size_t>(index)] = id;
            auto jails = Core::Get<Services::ISkinJailService>();
            // The service must learn of the choice before the next place is filled, because
            // `NextFreeCage` asks it which cages are held.
            if (jails->Contains(-1)) jails->Replace(-1, id);
        }
        // A stored cage that this scene has not got (the level changed): nothing to show there.
        if (!GetJail(id)) continue;
        Engine::Handle<JailSpawner> self(this);
        Core::Get<Services::IHeroSkinsService>()
            ->RandomNew()
            .Then([self, id, index](const Services::SkinDataInfo& skin) {
                if (JailSpawner* s = self.Get()) s->PutSkin(skin, id, index);
            })
            .Catch([](const std::exception_ptr&) {
                // No new skin for this place (none loaded yet, or every catalogue skin taken):
                // this place and the ones below it stay empty for this visit.
            });
        // The loop goes on by itself just past places that have no cage to show. After a request
        // it stops, as `PutSkin` resumes at `index - 1`; continuing here would fill the lower
        // places twice.
        return;
    }
}

void JailSpawner::PutSkin(const Services::SkinDataInfo& skin, int id, int index) {
    if (HeroJail* cage = GetJail(id)) {
        // The skin is stored before the cage is activated and announced, so whatever reacts to
        // either finds it in place. If the cage is gone, the chain still moves on.
        cage->skin = skin;
        cage->Owner().SetActive(true);
        Services::Events::Trigger<E_OnJailSpawned>(E_OnJailSpawned{id});
    }
    if (index - 1 >= 0) SpawnJails(index - 1);
}

void JailSpawner::OnJailOpened(int id) {
    auto jails = Core::Get<Services::ISkinJailService>();
    if (!jails->Contains(id)) return;
    // Every other cage is held already: the opened one keeps its place.
    const int next = NextFreeCage();
    if (next == -1) return;
    jails->Replace(id, next);
}

}  // namespace Brem
