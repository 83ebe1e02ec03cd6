#pragma once
#include <memory>
#include <string>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/worldkit/KitServices.hpp"
#include "kit/scores/ScoreTypes.hpp"

namespace Stridekit {

/// A named score counter, one per score type for the whole process (across scenes). While
/// saveScoreToPreferences is set the score is kept in the preferences store as an integer under
/// "SK_SCOREMANAGER" + type.
class ScoreManager : public IScoreManager {
public:
    static constexpr const char* SK_SCORE_ID = "SK_SCOREMANAGER";

    std::string scoreType;
    bool saveScoreToPreferences = false;

    /// Raised on every change, with the manager as sender; one record is reused for every raise.
    HandlerList<ScoreEventArgs, ScoreManager> ScoreChanged;

    /// The counter of that type, made on first use.
    static ScoreManager* GetInstanceForType(const std::string& type);
    /// Turns keeping the score in the store on or off. Turning it on reads the stored score, so
    /// that the next change adds to it instead of overwriting it.
    static void PersistScores(const std::string& type, bool persist);

    void Init(const std::string& type);
    int Score() const { return currentScore_; }
    void AddScore(int amount);
    void ResetScore() override;

    virtual void Save();
    virtual void Load();

    /// The store's key of this counter.
    std::string PreferenceKey() const { return SK_SCORE_ID + scoreType; }

protected:
    void OnScoreChanged(int change);

private:
    static ScoreManager* CreateNewScoreManager(const std::string& type);

    int currentScore_ = 0;
    ScoreEventArgs scoreEventArgs_{""};

    static inline std::vector<std::unique_ptr<ScoreManager>> instances_;
    static inline std::vector<std::string> instanceTypes_;
};

}  // namespace Stridekit
