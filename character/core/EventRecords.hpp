#pragma once
#include <string>

#include "character/common/HandlerList.hpp"

namespace Stridekit {

class Character;

/// Names the character concerned (or none). One record is kept and refilled for many raises;
/// handlers read it during the raise only.
class CharacterEventArgs : public EventArgs {
public:
    CharacterEventArgs() = default;
    explicit CharacterEventArgs(Character* character) : character_(character) {}

    Character* GetCharacter() const { return character_; }
    void SetCharacter(Character* character) { character_ = character; }

private:
    Character* character_ = nullptr;
};

class SceneEventArgs : public EventArgs {
public:
    SceneEventArgs(std::string previousScene, std::string newScene, std::string respawnPoint = {})
        : PreviousScene(std::move(previousScene)),
          NewScene(std::move(newScene)),
          RespawnPoint(std::move(respawnPoint)) {}

    std::string PreviousScene;
    std::string NewScene;
    std::string RespawnPoint;
};

/// An attack began or ended; carries the attack's name.
class AttackEventArgs : public CharacterEventArgs {
public:
    /// Stores the character only; the attack data is not kept.
    explicit AttackEventArgs(Character* character, const void* /*attackData*/ = nullptr)
        : CharacterEventArgs(character) {}

    const std::string& Name() const { return name_; }
    void UpdateAttackStartedArgs(const std::string& name) { name_ = name; }
    std::string ToString() const { return name_; }

private:
    std::string name_;
};

}  // namespace Stridekit
