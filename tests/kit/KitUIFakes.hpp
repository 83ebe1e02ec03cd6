/*
 * Supplies three in-memory components that tests use in place of the kit's inventory, activation
 * group and character input. A test may write the public fields directly, which tells nobody, or
 * call the methods that change the state and then run the handlers. The inventory and the group
 * keep handlers the same way, under ids counted up from 1. The pad returns what the test has set,
 * with forced button states on top until its LateUpdate clears them.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "character/core/Character.hpp"
#include "character/common/HandlerList.hpp"
#include "character/input/Input.hpp"
#include "engine/Component.hpp"
#include "kit/hud/IUIActivationGroup.hpp"
#include "kit/hud/IUIInventory.hpp"

namespace KitTests {

using Stridekit::ButtonState;

/// An inventory whose counts the test sets; collecting and consuming tell the listeners as the
/// kit's inventory does.
class FakeInventory : public Engine::Component, public Stridekit::IUIInventory {
public:
    // Writing here directly runs no handler; Collect and ConsumeItem do.
    std::map<std::string, int> counts;
    std::map<std::string, int> maxima;
    // Nothing in this class raises it, so a test that needs the loaded event raises it itself.
    Stridekit::HandlerList<Stridekit::EventArgs> loaded;

    // The contains check keeps a mere query from adding an entry, which operator[] would do.
    int ItemCount(const std::string& type) override { return counts.contains(type) ? counts[type] : 0; }
    // A type with no maximum set reads as 1, not 0.
    int ItemMax(const std::string& type) override { return maxima.contains(type) ? maxima[type] : 1; }
    int ConsumeItem(const std::string& type, int amount) override {
        // Takes no more than is there: with 3 held and 5 asked for, it returns 3 and leaves 0. The
        // handlers run even when nothing was taken.
        const int taken = std::min(amount, ItemCount(type));
        counts[type] = ItemCount(type) - taken;
        Tell(type);
        return taken;
    }
    void Collect(const std::string& type, int amount) {
        // ItemMax is not applied, so a test can go above the maximum.
        counts[type] = ItemCount(type) + amount;
        Tell(type);
    }
    int AddItemChangeHandler(ItemChangeHandler handler) override {
        handlers_[nextId_] = std::move(handler);
        // Ids are never reused, so removing an old id twice cannot drop a newer handler.
        return nextId_++;
    }
    void RemoveItemChangeHandler(int id) override { handlers_.erase(id); }
    Stridekit::HandlerList<Stridekit::EventArgs>& LoadedHandlers() override { return loaded; }
    // Lets a test check that a component has removed its handlers again.
    size_t Listeners() const { return handlers_.size(); }

private:
    void Tell(const std::string& type) {
        // Handlers may add or remove handlers while they run, which could invalidate an iterator
        // into the live map. With the copy, one removed during the round is still called in it,
        // and one added waits for the next.
        auto copy = handlers_;
        for (auto& [id, h] : copy) h(type);
    }
    std::map<int, ItemChangeHandler> handlers_;
    int nextId_ = 1;
};

/// An activation group with one active item at most; it counts its cycling.
class FakeGroup : public Engine::Component, public Stridekit::IUIActivationGroup {
public:
    std::string name = "Weapons";
    std::vector<std::string> items{"a", "b", "c"};
    // Activate keeps at most one id here, but a test may fill in more by hand.
    std::vector<std::string> active;
    bool requiresItem = false;
    Engine::Handle<Stridekit::Character> character;
    int nexts = 0;
    int previouses = 0;

    const std::string& GroupName() const override { return name; }
    Stridekit::Character* GroupCharacter() override { return character.Get(); }
    bool RequiresMatchingItem() const override { return requiresItem; }
    bool IsActive(const std::string& id) override {
        return std::find(active.begin(), active.end(), id) != active.end();
    }
    bool Activate(const std::string& id) override {
        // Replaces whatever was active. The id is not looked up in `items`, so an unknown one is
        // accepted too.
        active = {id};
        Tell();
        return true;
    }
    bool Deactivate(const std::string& id) override {
        // An id that is not active changes nothing, yet the handlers still run and the result is
        // still true.
        std::erase(active, id);
        Tell();
        return true;
    }
    // Cycling is only counted: the active item stays as it is and no handler runs.
    void Next() override { ++nexts; }
    void Previous() override { ++previouses; }
    int AddActivationChangeHandler(ChangeHandler handler) override {
        handlers_[nextId_] = std::move(handler);
        return nextId_++;
    }
    void RemoveActivationChangeHandler(int id) override { handlers_.erase(id); }

private:
    void Tell() {
        // Copied for the same reason as in the inventory: a handler may remove itself while it
        // runs.
        auto copy = handlers_;
        for (auto& [id, h] : copy) h();
    }
    std::map<int, ChangeHandler> handlers_;
    int nextId_ = 1;
};

/// A character input whose digital axes, jump and action buttons the test sets; forced button
/// states read back until the end of the frame, as the kit's inputs do.
class PadInput : public Stridekit::Input {
public:
    int vertical = 0;
    int horizontal = 0;
    ButtonState jump = ButtonState::NONE;
    // These states hold until the test changes them, so a press meant for one frame must be reset
    // by hand.
    std::map<int, ButtonState> actions;
    bool anyKey = false;
    std::map<int, ButtonState> forced;
    // Not cleared with `forced`, so a test can still see after the frame which buttons were
    // forced, in order and with repeats.
    std::vector<int> forcedLog;

    // Follows the digital value, so the test sets one field for both readings.
    float HorizontalAxis() override { return static_cast<float>(horizontal); }
    int HorizontalAxisDigital() override { return horizontal; }
    ButtonState HorizontalAxisState() override { return ButtonState::NONE; }
    float VerticalAxis() override { return static_cast<float>(vertical); }
    int VerticalAxisDigital() override { return vertical; }
    ButtonState VerticalAxisState() override { return ButtonState::NONE; }
    float AltHorizontalAxis() override { return 0; }
    int AltHorizontalAxisDigital() override { return 0; }
    ButtonState AltHorizontalAxisState() override { return ButtonState::NONE; }
    float AltVerticalAxis() override { return 0; }
    int AltVerticalAxisDigital() override { return 0; }
    ButtonState AltVerticalAxisState() override { return ButtonState::NONE; }
    ButtonState JumpButton() override { return jump; }
    ButtonState RunButton() override { return ButtonState::NONE; }
    ButtonState PauseButton() override { return ButtonState::NONE; }
    // Index 0 is the action button, so setting or forcing index 0 shows up here as well.
    ButtonState ActionButton() override { return GetActionButtonState(0); }
    bool AnyKey() override { return anyKey; }
    ButtonState GetActionButtonState(int i) override {
        // A forced state wins over a set one, even when it is NONE: with actions[1] DOWN and
        // forced[1] NONE, index 1 reads NONE.
        if (forced.contains(i)) return forced[i];
        return actions.contains(i) ? actions[i] : ButtonState::NONE;
    }
    void ForceButtonState(int index, ButtonState state) override {
        forced[index] = state;
        forcedLog.push_back(index);
    }
    bool SetAxis(Stridekit::KeyType, const std::string&, bool) override { return false; }
    bool SetKey(Stridekit::KeyType, Stridekit::KeyCode) override { return false; }
    bool SetKey(Stridekit::KeyType, Stridekit::KeyCode, int) override { return false; }
    Stridekit::KeyCode GetKeyForType(Stridekit::KeyType, int) override { return Stridekit::KeyCode::None; }
    std::string GetAxisForType(Stridekit::KeyType) override { return {}; }
    bool SaveInputData() override { return false; }
    bool LoadInputData(const std::string&) override { return false; }
    void LoadInputData(const Stridekit::StandardInputData&) override {}

protected:
    // Late updates come after the ordinary ones, so components still see a forced state in their
    // updates of that frame.
    void LateUpdate() override { forced.clear(); }
};

}  // namespace KitTests
