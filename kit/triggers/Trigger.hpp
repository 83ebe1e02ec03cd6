#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/core/Character.hpp"
#include "character/core/EventRecords.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/triggers/TriggerTypes.hpp"

namespace Stridekit {

class AdditionalCondition;
class Character;
class CharacterLoader;

/// A scene component that fires when a character enters it and leaves when the character goes
/// out: it raises TriggerEntered / TriggerExited (sender: the trigger; record: TriggerEventArgs)
/// and runs each receiver row's action. The conditions on its own object can veto both. The
/// kinds differ in what counts as entering (see the subclasses).
///
/// The triggers of a scene share one registry of characters (filled by the first trigger that
/// starts; Trigger::AddCharacter adds more); it is emptied when the last trigger that started is
/// destroyed, so the next scene fills it again.
class Trigger : public Engine::Component {
public:
    static constexpr Engine::Color GizmoColor{1.0f, 0.64f, 0.0f, 0.5f};

    std::vector<TriggerTarget> receivers;
    /// Disables itself after firing (or after its automatic leave).
    bool oneShot = false;
    /// Seconds of kit frame time after which the trigger leaves by itself; 0: never.
    float autoLeaveTime = 0;
    /// The trigger only fires while this component is enabled and its object active.
    Engine::Handle<Engine::Component> requiredComponent;
    /// The pending automatic leave (0: none).
    Engine::RoutineId autoLeaveRoutine = 0;
    std::vector<Engine::Handle<AdditionalCondition>> conditions;

    HandlerList<CharacterEventArgs> TriggerEntered;
    HandlerList<CharacterEventArgs> TriggerExited;

    /// The shared character registry.
    static const std::vector<Engine::Handle<Character>>& AllCharacters() { return allCharacters_; }
    static bool IsLoaded() { return isLoaded_; }
    /// Adds a character to the registry unless it is listed.
    static void AddCharacter(Character* character);

    virtual void OnTriggerEntered(Character* character);
    virtual void OnTriggerExited(Character* character);
    virtual void DoDestroy();
    virtual void Init();
    /// Fires; false when it is disabled or a condition vetoes. `character` may be null.
    virtual bool EnterTrigger(Character* character);
    virtual bool ConditionsMet(Character* character);
    virtual bool ExitConditionsMet(Character* character);
    virtual Engine::Routine DoLeaveAfterDelay(Engine::Handle<Character> character, float delay, uint64_t serial);
    /// Leaves; false when it is disabled or a condition holds it back.
    virtual bool LeaveTrigger(Character* character);

    static void Describe(Engine::TypeBuilder<Trigger>& t) {
        t.Field("receivers", &Trigger::receivers)
            .Field("oneShot", &Trigger::oneShot)
            .Field("autoLeaveTime", &Trigger::autoLeaveTime)
            .Field("requiredComponent", &Trigger::requiredComponent);
    }

protected:
    void Start() override { Init(); }
    void OnDestroy() override { DoDestroy(); }

    /// Runs one action of a row on its receiver.
    void RunAction(TriggerTarget& row, TriggerActionType action, Character* character, bool entering);

private:
    static void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args);

    static inline std::vector<Engine::Handle<Character>> allCharacters_;
    static inline std::vector<std::pair<Engine::Handle<CharacterLoader>, int>> allCharacterLoaders_;
    static inline bool isLoaded_ = false;
    /// Triggers that started and are not destroyed yet.
    static inline int liveTriggers_ = 0;
    bool counted_ = false;
    /// Which automatic leave is the remembered one.
    uint64_t autoLeaveSerial_ = 0;
    uint64_t rememberedSerial_ = 0;
};

}  // namespace Stridekit
