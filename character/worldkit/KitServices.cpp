/*
 * Hands out the world kit's level and score managers through factories that the kit registers with
 * SetFactory. The factories sit in function-local statics, so registering from another file's
 * static initialiser works too.
 */
#include "character/worldkit/KitServices.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace Stridekit {

namespace {
ILevelManager::Factory& LevelManagerFactory() {
    static ILevelManager::Factory factory;
    return factory;
}
IScoreManager::Factory& ScoreManagerFactory() {
    static IScoreManager::Factory factory;
    return factory;
}
}  // namespace

std::string ILevelManager::PreviousLevel;

void ILevelManager::SetFactory(Factory factory) { LevelManagerFactory() = std::move(factory); }

ILevelManager* ILevelManager::Instance() {
    Engine::World* world = Engine::World::Current();
    if (!world) return nullptr;
    // A manager already in the scene is returned even when no factory is registered.
    if (auto* found = world->FindObjectOfType<ILevelManager>()) return found;
    // Tested before CreateObject, so a failed call leaves no empty "LevelManager" object in the
    // scene.
    if (!LevelManagerFactory()) {
        Engine::Console::Error("No LevelManager can be made: no world kit has registered one.");
        return nullptr;
    }
    return LevelManagerFactory()(*world->CreateObject("LevelManager"));
}

void IScoreManager::SetFactory(Factory factory) { ScoreManagerFactory() = std::move(factory); }

IScoreManager* IScoreManager::GetInstanceForType(const std::string& scoreType) {
    if (!ScoreManagerFactory()) {
        Engine::Console::Error("No ScoreManager can be made: no world kit has registered one.");
        return nullptr;
    }
    // Nothing is cached here: the factory runs on each call and decides whether a keeper is
    // reused.
    return ScoreManagerFactory()(scoreType);
}

}  // namespace Stridekit
