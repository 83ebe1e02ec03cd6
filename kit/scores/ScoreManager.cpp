/*
 * Keeps integer counters in two static lists, looked up by type name and extended on a miss.
 * AddScore and ResetScore change the number, write it to the preferences while saving is on, and
 * only then raise ScoreChanged, so a handler runs after the store was written.
 */
#include "kit/scores/ScoreManager.hpp"

#include "engine/Preferences.hpp"

namespace Stridekit {

ScoreManager* ScoreManager::GetInstanceForType(const std::string& type) {
    for (size_t i = 0; i < instanceTypes_.size(); ++i)
        if (instanceTypes_[i] == type) return instances_[i].get();
    return CreateNewScoreManager(type);
}

ScoreManager* ScoreManager::CreateNewScoreManager(const std::string& type) {
    auto manager = std::make_unique<ScoreManager>();
    manager->Init(type);
    ScoreManager* raw = manager.get();
    // The lists are matched by index, so both must grow together. The raw pointer survives a
    // reallocation because the object itself lives on the heap.
    instances_.push_back(std::move(manager));
    instanceTypes_.push_back(type);
    return raw;
}

void ScoreManager::PersistScores(const std::string& type, bool persist) {
    ScoreManager* manager = GetInstanceForType(type);
    const bool turnedOn = persist && !manager->saveScoreToPreferences;
    manager->saveScoreToPreferences = persist;
    // Loading replaces the score in memory: with 30 counted and 100 stored, it becomes 100.
    if (turnedOn) manager->Load();
}

void ScoreManager::Init(const std::string& type) {
    scoreType = type;
    scoreEventArgs_ = ScoreEventArgs(type);
    if (saveScoreToPreferences) Load();
}

void ScoreManager::AddScore(int amount) {
    currentScore_ += amount;
    if (saveScoreToPreferences) Save();
    OnScoreChanged(amount);
}

void ScoreManager::ResetScore() {
    const int old = currentScore_;
    currentScore_ = 0;
    if (saveScoreToPreferences) Save();
    OnScoreChanged(-old);
}

void ScoreManager::OnScoreChanged(int change) {
    if (!ScoreChanged.HasHandlers()) return;
    scoreEventArgs_.UpdateScore(change, currentScore_);
    ScoreChanged.Raise(*this, scoreEventArgs_);
}

void ScoreManager::Save() { Engine::Preferences::SetInt(PreferenceKey(), currentScore_); }

void ScoreManager::Load() { currentScore_ = Engine::Preferences::GetInt(PreferenceKey(), 0); }

}  // namespace Stridekit
