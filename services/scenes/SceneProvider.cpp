/*
 * Moves the game between scenes and records where it was and is. A direct change runs through
 * Change, which asks the scene model to load a role and then updates the record; a scene brought
 * in by an async loader updates the same record from the loader's activation event. Listeners are
 * called when the world reports a scene loaded, and get the record as it stands then. The start
 * and exit methods pick the next role from progression and session state.
 */
#include "services/scenes/SceneProvider.hpp"

#include "engine/World.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/database/DatabaseUtils.hpp"
#include "services/log/ILogService.hpp"

namespace Brem::Services {

namespace {

// Registration comes first because the asset's types must be known when it is read. The tables are
// returned as a copy, so selecting a family later leaves the loaded asset unchanged.
SceneFamilyCollection LoadSceneModel() {
    RegisterSceneTypes();
    auto model = Engine::Resources::Load<ScenesScriptableModel>(ScenesScriptableModel::ResourcePath);
    if (!model)
        throw SceneConfigurationError(std::string("Scene model not found at ") + ScenesScriptableModel::ResourcePath);
    return model->scenes;
}

}  // namespace

SceneProvider::SceneProvider()
    : progression_(Core::Get<IProgressionService>()), session_(Core::Get<ISessionService>()) {
    scenes_ = LoadSceneModel();
    Init();
}

SceneProvider::SceneProvider(SceneFamilyCollection scenes, std::shared_ptr<IProgressionService> progression,
                             std::shared_ptr<ISessionService> session)
    : scenes_(std::move(scenes)), progression_(std::move(progression)), session_(std::move(session)) {
    Init();
}

// Needs scenes_ to be filled, since the open scene is looked up in its tables. Without a current
// world no handler is added.
void SceneProvider::Init() {
    self_ = std::make_shared<SceneProvider*>(this);
    world_ = Engine::World::Current();
    if (world_) {
        std::weak_ptr<SceneProvider*> weak = self_;
        sceneLoadedHandler_ = world_->AddSceneLoadedHandler([weak](const Engine::SceneInfo&) {
            if (auto self = weak.lock()) (*self)->onSceneChanged.Invoke((*self)->currentScene_);
        });
    }
    currentScene_ = scenes_.CurrentScene();
    previousScene_ = SceneData::Undefined();
}

SceneProvider::~SceneProvider() {
    // The world may be gone already (a process ends, a test's world goes first); the handler then
    // went with it. A live world drops the handler, which does nothing once self_ is gone anyway.
    if (world_ && world_ == Engine::World::Current() && !world_->IsTearingDown())
        world_->RemoveSceneLoadedHandler(sceneLoadedHandler_);
}

std::shared_ptr<SceneAsyncLoader> SceneProvider::GetAsyncLoader(SceneTypes scene) {
    std::shared_ptr<SceneAsyncLoader> loader = scenes_.GetAsyncLoader(scene);
    std::weak_ptr<SceneProvider*> weak = self_;
    loader->onSceneActivated.Add([weak, scene] {
        auto self = weak.lock();
        if (!self) return;
        SceneProvider& p = **self;
        // Entering from Title through GoToGameplayAsync has already recorded Gameplay as current,
        // so this shift makes previous and current both Gameplay; shownByLoading_ lets
        // SceneBeforeLoading still answer Title.
        p.previousScene_ = p.currentScene_;
        p.currentScene_ = {p.scenes_.CurrentFamily(), scene};
        p.shownByLoading_ = p.lastChange_ == SceneTypes::Loading;
    });
    return loader;
}

void SceneProvider::GoToGallery(bool readonly) {
    galleryOnlyView_ = readonly;
    Change(SceneTypes::Galery, SceneTypes::Undefined);
}

void SceneProvider::Change(SceneTypes scene, SceneTypes overrideSceneType) {
    Core::Get<ILogService>()->Debug("Going to {0} scene", EnumUtils<SceneTypes>::ToString(scene));
    DatabaseUtils::PersistAllDatabases();
    const SceneFamilies family = scenes_.CurrentFamily();
    // Throws for a role the current family lacks; coming before the assignments, it then leaves
    // the record untouched. The scene opens at the end of the frame, after the record is updated.
    scenes_.Load(scene);
    previousScene_ = currentScene_;
    lastChange_ = scene;
    shownByLoading_ = false;
    if (scene == SceneTypes::Loading) loadingEnteredFrom_ = previousScene_;
    currentScene_ = {family, overrideSceneType != SceneTypes::Undefined ? overrideSceneType : scene};
}

void SceneProvider::StartGame() {
    if (progression_->UnlockedEndingsCount() <= 0) {
        GoToGameplayAsync();
        return;
    }
    galleryOnlyView_ = false;
    Change(SceneTypes::Galery, SceneTypes::Undefined);
}

void SceneProvider::ExitGameplay() {
    session_->ResetRespawnUses();
    if (progression_->UnlockedEndingsCount() != 0) {
        galleryOnlyView_ = false;
        Change(SceneTypes::Galery, SceneTypes::Undefined);
    } else {
        Change(SceneTypes::Title, SceneTypes::Undefined);
    }
}

// A pending respawn costs one use and leads to WhistleOfTime; otherwise TryShowGallery clears both
// the respawn data and the uses.
void SceneProvider::ExitEnding() {
    if (session_->HasRespawn()) {
        session_->IncreaseRespawnUses();
        Change(SceneTypes::WhistleOfTime, SceneTypes::Undefined);
        return;
    }
    TryShowGallery();
}

void SceneProvider::TryShowGallery() {
    // Read before the branches, because Change overwrites previousScene_.
    const bool fromGallery = previousScene_ == SceneData{SceneFamilies::Main, SceneTypes::Galery};
    if (session_->HasAllEndingsUnlockedDiscovered() && !fromGallery) {
        session_->ResetRespawnData();
        GoToGameplayAsync();
    } else {
        session_->ResetRespawnData();
        galleryOnlyView_ = !fromGallery;
        Change(SceneTypes::Galery, SceneTypes::Undefined);
    }
    session_->ResetRespawnUses();
}

}  // namespace Brem::Services
