#pragma once
#include <any>
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class AudioSource;
class Collider2D;
class ObjectTemplate;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

class Hero;

/// An item the hero carries: the component on each item's template, instantiated under the
/// hero's "Items" container when the item is gained. It holds what every item shares: its kind,
/// its place on the hero, the idle look (its own sprite, drawn while not in use) and the active
/// look (its first child, shown while in use), the use/withdraw cycle with an optional time
/// limit, the optional removal of player control during a use, and its weight. Kinds without
/// behaviour of their own use it unchanged.
class CharacterItem : public Engine::Component {
public:
    bool removeControlWhileInUse = false;
    /// Above 0: the item is withdrawn by itself that many seconds after a use.
    float actionDuration = 0;
    ItemTypes itemType = ItemTypes::None;
    Engine::Vec2 displayPosition{};
    /// Played on each use (a source on the item's object, optional).
    Engine::Handle<Engine::AudioSource> soundOnUse;
    bool hasWeight = true;

    static void Describe(Engine::TypeBuilder<CharacterItem>& t);

    ItemTypes ItemType() const { return itemType; }
    Engine::Vec2 DisplayPosition() const { return displayPosition; }
    Engine::SceneObject* ActiveObject() const { return activeObject_.Get(); }
    /// The hero carrying the item (found among its parents when it wakes).
    Hero* OwnerHero() const;
    bool InUse() const { return inUse_; }
    bool WithdrawPrevented() const { return withdrawPrevented_; }

    /// Starts a use (nothing while one runs); `data` goes to OnUse (a hook point, a tile cell, a
    /// pedestal id, or nothing).
    void Use(std::any data = {});
    /// Ends a use (nothing when none runs or withdrawing is prevented).
    void Withdraw();
    void MakeAvailable() { Withdraw(); }
    /// Neither drawn nor in use, without the withdraw's reactions.
    void MakeUnavailable();
    void PreventWithdraw(bool prevent) { withdrawPrevented_ = prevent; }
    /// Laid out for the sacrifice altar: at the container's origin, drawn in front.
    virtual void PrepareToSacrifice();

protected:
    void Awake() override;
    void Start() override;
    /// An item destroyed while it holds the hero's control gives it back.
    void OnDestroy() override;

    /// The kinds' own steps: on waking and on the first frame (after the base's), on a use, on a
    /// withdraw and on a cancel request (E_CancelAction). The base does nothing in them.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUse(const std::any& /*data*/) {}
    virtual void OnWithdraw() {}
    virtual void Cancel() {}

    Engine::Handle<Engine::Collider2D> col2D_;
    Engine::Handle<Engine::SpriteRenderer> idleSprite_;
    Engine::Handle<Engine::SceneObject> activeObject_;
    Engine::Handle<Hero> owner_;
    bool inUse_ = false;
    bool withdrawPrevented_ = false;
    /// The item holds one temporary disable of the hero's input: taken by a use, given back by
    /// the withdraw that ends it (or when the item goes), so that a use returns control once.
    bool holdsControl_ = false;

private:
    void ReturnControl();
};

/// Helpers of the items.
class ItemUtils {
public:
    /// The dark stone's end in the dark-stone areas: the hero stops, time slows down, the carried
    /// stone rises, shakes and bursts into `fx`, the hero loses it; then `narration` is shown, the
    /// hero moves again and time runs at its pace again. On unscaled time.
    static void DestroyDarkstone(Hero& hero, std::shared_ptr<Engine::ObjectTemplate> fx, const std::string& narration);
};

}  // namespace Brem
