#pragma once
// Small components that decide whether their object is active (or which sprite it shows) from
// the slot's progress: an ending, a milestone, an item the hero got back at respawn, a list of
// requirements re-checked on a source's changes, or the progression value. Each works on the
// object it sits on and keeps nothing across scenes. Their event subscriptions are held by their
// object, which keeps hearing while it is inactive.

#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "run/triggers/TriggerRequirements.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/events/EventBindings.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

namespace Services {
class ILocalizationService;
class IProgressionService;
class ISceneService;
}  // namespace Services

/// What a condition does to the object: active while true, active while false, or (with the
/// object's own rules) destroyed.
PIXELRUN_ENUM(ProgressAlterationType, int, DisplayIfTrue = 0, HideIfTrue = 1, DestroyIfTrue = 2)

/// The object's active state from one condition: the condition for DisplayIfTrue and
/// DestroyIfTrue, its negation for HideIfTrue.
bool ActiveFor(ProgressAlterationType type, bool condition);

/// Shows or hides its object once, on its first frame, by whether an ending is unlocked. With
/// DestroyIfTrue the object is destroyed on its first frame whatever the ending's state (kept so:
/// level objects rely on it to go for good).
class AlterWithEnding : public Engine::Component {
public:
    ProgressAlterationType alterationType = ProgressAlterationType::DisplayIfTrue;
    EndingTypes endingType = EndingTypes::None;

    static void Describe(Engine::TypeBuilder<AlterWithEnding>& t);

protected:
    void Start() override;
};

/// Shows another sprite from its first wake on, once an ending is unlocked.
class AlterSpriteWithBomb : public Engine::Component {
public:
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    EndingTypes endingToAlter = EndingTypes::None;
    Engine::SpriteRef alteredSprite;

    static void Describe(Engine::TypeBuilder<AlterSpriteWithBomb>& t);

protected:
    void Awake() override;
};

/// Shows or hides its object on its first frame by whether a milestone is achieved. When that
/// leaves the object inactive (and the event is not prevented) it follows the milestone being
/// achieved later in the scene.
class AlterWithMilestone : public Engine::Component {
public:
    ProgressAlterationType alterationType = ProgressAlterationType::DisplayIfTrue;
    MilestoneTypes milestoneType = MilestoneTypes::None;
    bool preventMilestoneEvent = false;

    /// Sets the object's active state from the milestone now; returns it.
    bool Alter();
    void AlterByName() { Alter(); }

    static void Describe(Engine::TypeBuilder<AlterWithMilestone>& t);

protected:
    void Start() override;
};

/// Inactive (DisplayIfTrue) or active (HideIfTrue) from its first frame until the hero comes
/// back at a respawn with the item.
class AlterWithItemPickedInLastRun : public Engine::Component {
public:
    ProgressAlterationType alterationType = ProgressAlterationType::DisplayIfTrue;
    ItemTypes item = ItemTypes::None;

    static void Describe(Engine::TypeBuilder<AlterWithItemPickedInLastRun>& t);

protected:
    void Awake() override;
    void Start() override;
};

/// Active while every requirement of its list holds (inverted by HideIfTrue), checked on its first
/// frame and then every `checkRepeatedly` seconds of game time when that is above 0. Scene events
/// may call Alter by the by-name message "Alter".
class AlterWithRestrictions : public Engine::Component {
public:
    RequirementList restrictions;
    ProgressAlterationType alterationType = ProgressAlterationType::DisplayIfTrue;
    bool debug = false;
    TriggerRequirementCollection requirements;
    bool initialized = false;
    float checkRepeatedly = -1;

    /// Builds the requirement collection from `restrictions` (once).
    void Initialize();
    /// Sets the object's active state from the requirements now; returns it.
    bool Alter();
    /// Alter for the by-name message "Alter" (scene events, the repeated check).
    void AlterByName() { Alter(); }

    static void Describe(Engine::TypeBuilder<AlterWithRestrictions>& t);

protected:
    void Awake() override;
    void Start() override;
    /// Whether the collection is built when the component wakes (the kinds that follow a source
    /// subscribe then instead, and build it at their first alteration).
    virtual bool InitializeOnAwake() const { return true; }
};

/// ... also after every change of scene.
class AlterWithRestrictionsInEachScene : public AlterWithRestrictions {
protected:
    void Awake() override;
    void OnDestroy() override;
    bool InitializeOnAwake() const override { return false; }

private:
    std::shared_ptr<Services::ISceneService> service_;
    EventToken token_ = 0;
};

/// ... also after every change of language.
class AlterWithRestrictionsOnLanguageChanged : public AlterWithRestrictions {
protected:
    void Awake() override;
    void OnDestroy() override;
    bool InitializeOnAwake() const override { return false; }

private:
    std::shared_ptr<Services::ILocalizationService> service_;
    EventToken token_ = 0;
};

/// ... also after every change of the progression value.
class AlterWithRestrictionsOnProgressionValueChanged : public AlterWithRestrictions {
protected:
    void Awake() override;
    void OnDestroy() override;
    bool InitializeOnAwake() const override { return false; }

private:
    std::shared_ptr<Services::IProgressionService> service_;
    EventToken token_ = 0;
};

/// ... also every time an event of the held record's type is triggered (the payload is ignored).
class AlterWithEvent : public AlterWithRestrictions {
public:
    std::shared_ptr<Services::IEventWraper> eventType;

    static void Describe(Engine::TypeBuilder<AlterWithEvent>& t);

protected:
    void Awake() override;
    bool InitializeOnAwake() const override { return false; }
};

/// Active below a progression value (or from it on, with `showIfMoreThanEqualsValue`), from its
/// first frame and on every change of the value.
class PercentUnlocker : public Engine::Component {
public:
    int unlockAt = 125;
    bool showIfMoreThanEqualsValue = false;

    void CheckAvailability(int value);

    static void Describe(Engine::TypeBuilder<PercentUnlocker>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Services::IProgressionService> service_;
    EventToken token_ = 0;
};

}  // namespace Brem
