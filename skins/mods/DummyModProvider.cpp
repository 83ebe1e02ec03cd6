/*
 * Answers the queries and subscriptions with promises that are already resolved, so code waiting
 * for a catalogue carries on without one. List queries give an empty list, and a download does
 * nothing.
 */
#include "skins/mods/DummyModProvider.hpp"

#include "skins/mods/CharacterModItem.hpp"

namespace Brem {

using Services::ModItemList;

Engine::Promise<ModItemList> DummyModProvider::QueryInstalledMods() {
    return Engine::Promise<ModItemList>::Resolved({});
}
Engine::Promise<ModItemList> DummyModProvider::QueryPublishedMods(std::uint32_t) {
    return Engine::Promise<ModItemList>::Resolved({});
}
Engine::Promise<ModItemList> DummyModProvider::QueryAllPublishedMods() {
    return Engine::Promise<ModItemList>::Resolved({});
}
Engine::Promise<ModItemList> DummyModProvider::QueryModsFromDatabase(std::uint32_t) {
    return Engine::Promise<ModItemList>::Resolved({});
}
// Gives a fresh item instead of a null pointer, so a caller can read it without a check; its
// fileId stays 0 whatever id was asked for.
Engine::Promise<std::shared_ptr<CharacterModItem>> DummyModProvider::QueryModsFromDatabase(std::uint64_t) {
    return Engine::Promise<std::shared_ptr<CharacterModItem>>::Resolved(std::make_shared<CharacterModItem>());
}
Engine::Promise<ModItemList> DummyModProvider::QueryModsFromDatabase(const std::vector<std::uint64_t>&) {
    return Engine::Promise<ModItemList>::Resolved({});
}
// Reports success although nothing is installed, so steps chained to a subscription still run.
Engine::Promise<void> DummyModProvider::Subscribe(std::uint64_t) { return Engine::Promise<void>::Resolved(); }
Engine::Promise<void> DummyModProvider::Unsubscribe(std::uint64_t) { return Engine::Promise<void>::Resolved(); }
void DummyModProvider::Download(const std::shared_ptr<CharacterModItem>&) {}

}  // namespace Brem
