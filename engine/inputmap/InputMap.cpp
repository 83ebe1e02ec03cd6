/*
 * Turns input map data into a live configuration and tracks, frame by frame, which player holds
 * which controller. Configure checks the data and builds a catalogue, rule sets and players in
 * local variables; Install then swaps them in and hands out the controllers already connected.
 * Afterwards Update compares the raw connection state with known_, adjusts owner_ and the players,
 * raises the events, and updates devices before players. An InputMapSystem drives Update at frame
 * begin.
 */
#include "engine/inputmap/InputMap.hpp"

#include <algorithm>

#include "engine/inputmap/InputMapCheck.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/SerializationError.hpp"

namespace Engine {

using InputMapDetail::At;
using InputMapDetail::Checker;

namespace {

std::vector<InputMapSystem*>& LiveSystems() {
    static std::vector<InputMapSystem*> systems;
    return systems;
}

bool ValidControllerType(ControllerType t) { return t == ControllerType::Keyboard || t == ControllerType::Joystick; }

// Stops at the first fault, because Fail throws; later lines can therefore rely on the earlier
// tests. Paths such as 'actions[2].name' come from At with an empty base.
std::shared_ptr<InputCatalogue> CheckCatalogue(const Checker& check, const InputMapData& data) {
    auto catalogue = std::make_shared<InputCatalogue>();
    for (size_t i = 0; i < data.actions.size(); ++i) {
        const InputActionData& a = data.actions[i];
        const std::string where = At("", "actions", i);
        if (a.name.empty()) check.Fail(where + ".name", "an action needs a name");
        if (a.actionType != InputActionType::Axis && a.actionType != InputActionType::Button)
            check.Fail(where + ".actionType", "must be Axis or Button");
        // Add reports a clash only by returning false, which is read below as a duplicate name, so
        // a duplicate id has to be ruled out first.
        if (catalogue->IndexOf(a.id) != InputCatalogue::npos)
            check.Fail(where + ".id", "the id " + std::to_string(a.id) + " is used by another action");
        if (!catalogue->Add(InputAction{a.id, a.name, a.actionType}))
            check.Fail(where + ".name", "the name '" + a.name + "' is used by another action");
    }
    for (size_t i = 0; i < data.categories.size(); ++i) {
        const MapCategoryData& c = data.categories[i];
        const std::string where = At("", "categories", i);
        if (c.name.empty()) check.Fail(where + ".name", "a category needs a name");
        if (catalogue->FindCategory(c.id))
            check.Fail(where + ".id", "the id " + std::to_string(c.id) + " is used by another category");
        if (!catalogue->AddCategory(c))
            check.Fail(where + ".name", "the name '" + c.name + "' is used by another category");
    }
    // Maps must name a category that exists, so data without a category list still gets one,
    // 'Default' with id 0. Once the data lists a category, nothing is added.
    if (data.categories.empty()) catalogue->AddCategory(MapCategoryData{0, "Default"});
    for (size_t i = 0; i < data.layouts.size(); ++i) {
        const MapLayoutData& l = data.layouts[i];
        const std::string where = At("", "layouts", i);
        if (!ValidControllerType(l.controllerType))
            check.Fail(where + ".controllerType", "must be Keyboard or Joystick");
        if (l.name.empty()) check.Fail(where + ".name", "a layout needs a name");
        if (catalogue->FindLayout(l.controllerType, l.id))
            check.Fail(where + ".id", "the id " + std::to_string(l.id) + " is used by another layout of this kind");
        if (!catalogue->AddLayout(l))
            check.Fail(where + ".name", "the name '" + l.name + "' is used by another layout of this kind");
    }
    // The fallback is decided per controller type: data listing only keyboard layouts still gets a
    // joystick layout 'Default' with id 0, while its keyboard layouts stay as listed.
    for (ControllerType type : {ControllerType::Keyboard, ControllerType::Joystick}) {
        const bool listed = std::any_of(data.layouts.begin(), data.layouts.end(),
                                        [&](const MapLayoutData& l) { return l.controllerType == type; });
        if (!listed) catalogue->AddLayout(MapLayoutData{type, 0, "Default"});
    }
    return catalogue;
}

// Needs the finished catalogue, since rules refer to categories and layouts by name. An empty
// category or layout in a rule skips its lookup instead of failing.
std::vector<std::shared_ptr<const InputRuleSet>> CheckRuleSets(const Checker& check, const InputMapData& data,
                                                               const InputCatalogue& catalogue) {
    std::vector<std::shared_ptr<const InputRuleSet>> out;
    for (size_t i = 0; i < data.ruleSets.size(); ++i) {
        const InputRuleSet& set = data.ruleSets[i];
        const std::string where = At("", "ruleSets", i);
        if (set.name.empty()) check.Fail(where + ".name", "a rule set needs a name");
        for (const auto& other : out)
            if (other->name == set.name)
                check.Fail(where + ".name", "the name '" + set.name + "' is used by another rule set");
        for (size_t r = 0; r < set.rules.size(); ++r) {
            const MapRule& rule = set.rules[r];
            const std::string ruleWhere = At(where, "rules", r);
            if (!ValidControllerType(rule.controllerType))
                check.Fail(ruleWhere + ".controllerType", "must be Keyboard or Joystick");
            if (!rule.category.empty() && !catalogue.FindCategory(rule.category))
                check.Fail(ruleWhere + ".category", "unknown category '" + rule.category + "'");
            if (!rule.layout.empty() && !catalogue.FindLayout(rule.controllerType, rule.layout))
                check.Fail(ruleWhere + ".layout",
                           "unknown layout '" + rule.layout + "' for " +
                               (rule.controllerType == ControllerType::Keyboard ? "keyboard" : "controller") + " maps");
        }
        // A copy with shared ownership, so a caller that got it from GetRuleSet can keep it after
        // a new configuration is installed.
        out.push_back(std::make_shared<const InputRuleSet>(set));
    }
    return out;
}

}  // namespace

// The device objects are made once and reused by each configuration. A system player must exist
// from the start, because Install detaches the old one without a null test. Without a Configure,
// the first Update treats connected controllers as arrivals.
InputMap::InputMap()
    : keyboard_(std::make_shared<InputController>(ControllerType::Keyboard, 0)),
      catalogue_(std::make_shared<InputCatalogue>()) {
    for (int j = 0; j < kMaxJoysticks; ++j)
        joysticks_[static_cast<size_t>(j)] = std::make_shared<InputController>(ControllerType::Joystick, j);
    systemPlayer_ = BareSystemPlayer(catalogue_, keyboard_);
}

// With systems A and B constructed in that order this is B's map, and A's again once B is
// destroyed.
InputMap& InputMap::Current() {
    static InputMap idle;
    auto& live = LiveSystems();
    return live.empty() ? idle : live.back()->Map();
}

// Takes the catalogue as an argument instead of reading the member, so a player can be built for
// one that is not installed yet.
std::shared_ptr<InputPlayer> InputMap::BareSystemPlayer(std::shared_ptr<const InputCatalogue> catalogue,
                                                        std::shared_ptr<InputController> keyboard) {
    return std::make_shared<InputPlayer>(SystemPlayerId, "System", kMaxJoysticks, std::vector<ControllerMap>{},
                                         std::vector<ControllerMap>{}, std::move(catalogue), std::move(keyboard));
}

// Everything up to Install works on local objects, so an exception from a check leaves the running
// configuration alone. New work that can fail belongs before Install; new changes to members
// belong in it.
void InputMap::Configure(const InputMapData& data) {
    const Checker check = Checker::For(data);
    auto catalogue = CheckCatalogue(check, data);
    auto rules = CheckRuleSets(check, data, *catalogue);

    std::vector<std::shared_ptr<InputPlayer>> players;
    std::shared_ptr<InputPlayer> system;
    for (size_t p = 0; p < data.players.size(); ++p) {
        const InputPlayerData& pd = data.players[p];
        const std::string where = At("", "players", p);
        for (size_t q = 0; q < p; ++q)
            if (data.players[q].id == pd.id)
                check.Fail(where + ".id", "the id " + std::to_string(pd.id) + " is used by another player");
        if (pd.maxJoysticks < 0) check.Fail(where + ".maxJoysticks", "must not be negative");
        std::vector<ControllerMap> keyboardMaps, joystickMaps;
        for (size_t m = 0; m < pd.maps.size(); ++m) {
            ControllerMap map = InputMapDetail::BuildMap(check, At(where, "maps", m), pd.maps[m], *catalogue);
            (map.controllerType == ControllerType::Keyboard ? keyboardMaps : joystickMaps).push_back(std::move(map));
        }
        // The system player's maxJoysticks from the data is checked but not used, as it has to
        // hold whatever is connected.
        const bool isSystem = pd.id == SystemPlayerId;
        auto player =
            std::make_shared<InputPlayer>(pd.id, pd.name, isSystem ? kMaxJoysticks : pd.maxJoysticks,
                                          std::move(keyboardMaps), std::move(joystickMaps), catalogue, keyboard_);
        if (isSystem) system = std::move(player);
        else players.push_back(std::move(player));
    }
    // AssignFreeJoysticks takes the first player with room, so this order is what gives lower ids
    // precedence.
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
    if (!system) system = BareSystemPlayer(catalogue, keyboard_);
    // Everything checked: the new configuration replaces the old one.
    Install(std::move(catalogue), std::move(rules), std::move(players), std::move(system));
}

void InputMap::Configure(const std::string& resourcePath) {
    auto data = Resources::Load<InputMapData>(resourcePath);
    if (!data) {
        throw SerializationError(Resources::DisplayName(Resources::FileOf(resourcePath)) +
                                 ": no input map data (a data asset of type 'InputMapData') at this path");
    }
    Configure(*data);
}

void InputMap::Clear() {
    auto catalogue = std::make_shared<InputCatalogue>();
    auto system = BareSystemPlayer(catalogue, keyboard_);
    Install(std::move(catalogue), {}, {}, std::move(system));
}

// Detaches the old players first, since others may still share ownership of them. Connection state
// is then read afresh, so the next Update does not announce controllers that were already there.
// Owners must be cleared and players_ replaced before free controllers are assigned.
void InputMap::Install(std::shared_ptr<const InputCatalogue> catalogue,
                       std::vector<std::shared_ptr<const InputRuleSet>> rules,
                       std::vector<std::shared_ptr<InputPlayer>> players, std::shared_ptr<InputPlayer> system) {
    for (auto& old : players_) old->Detach();
    systemPlayer_->Detach();
    catalogue_ = std::move(catalogue);
    ruleSets_ = std::move(rules);
    players_ = std::move(players);
    systemPlayer_ = std::move(system);
    for (int j = 0; j < kMaxJoysticks; ++j) {
        known_[j] = Input::IsJoystickConnected(j);
        owner_[j] = -1;
        names_[j] = known_[j] ? Input::JoystickName(j) : std::string();
        if (known_[j]) systemPlayer_->AddJoystick(joysticks_[static_cast<size_t>(j)]);
    }
    AssignFreeJoysticks(false);
}

const InputAction* InputMap::FindAction(std::string_view name) const {
    size_t i = catalogue_->IndexOf(name);
    return i == InputCatalogue::npos ? nullptr : &catalogue_->Actions()[i];
}

const InputAction* InputMap::FindAction(int id) const {
    size_t i = catalogue_->IndexOf(id);
    return i == InputCatalogue::npos ? nullptr : &catalogue_->Actions()[i];
}

std::shared_ptr<const InputRuleSet> InputMap::GetRuleSet(std::string_view name) const {
    for (const auto& r : ruleSets_)
        if (r->name == name) return r;
    return nullptr;
}

std::shared_ptr<InputPlayer> InputMap::GetPlayer(int id) const {
    if (id == SystemPlayerId) return systemPlayer_;
    for (const auto& p : players_)
        if (p->Id() == id) return p;
    return nullptr;
}

int InputMap::JoystickOwner(int joystick) const {
    return joystick >= 0 && joystick < kMaxJoysticks ? owner_[static_cast<size_t>(joystick)] : -1;
}

InputController* InputMap::Joystick(int joystick) const {
    return joystick >= 0 && joystick < kMaxJoysticks ? joysticks_[static_cast<size_t>(joystick)].get() : nullptr;
}

// Unlike JoystickOwner this does no range check, so the slot must be from 0 to kMaxJoysticks - 1.
InputPlayer* InputMap::Owner(int joystick) const {
    const int id = owner_[static_cast<size_t>(joystick)];
    if (id < 0) return nullptr;
    for (const auto& p : players_)
        if (p->Id() == id) return p.get();
    return nullptr;
}

// Gathers the buttons in made first and writes the settings last, so keys from several maps of one
// layout merge while keys of an older button with the same name are dropped. Two maps of layout
// 'Default' binding 'Jump' to Space and to J yield one button 'Default.Jump' with both keys. A
// map's enabled flag is not consulted.
void InputMap::InstallKeyboardLayoutButtons(InputSettings& settings, int playerId) const {
    const std::shared_ptr<InputPlayer> player = GetPlayer(playerId);
    if (!player) return;
    std::vector<InputButtonSetting> made;
    for (const auto& map : player->KeyboardMaps()) {
        for (const auto& e : map->elements) {
            if (e->elementType != ControllerElementType::Button || e->key == KeyCode::None) continue;
            const InputAction* action = FindAction(e->actionId);
            if (!action || action->type != InputActionType::Button) continue;
            std::string name = map->layout;
            name.append(".").append(action->name);
            auto it = std::find_if(made.begin(), made.end(), [&](const auto& b) { return b.name == name; });
            if (it == made.end()) it = made.insert(made.end(), InputButtonSetting{std::move(name), {}});
            if (std::find(it->keys.begin(), it->keys.end(), e->key) == it->keys.end()) it->keys.push_back(e->key);
        }
    }
    for (InputButtonSetting& b : made) {
        auto it = std::find_if(settings.buttons.begin(), settings.buttons.end(),
                               [&](const auto& s) { return s.name == b.name; });
        if (it != settings.buttons.end()) *it = std::move(b);
        else settings.buttons.push_back(std::move(b));
    }
}

// Slots are served in ascending order. With players 0 and 1 each limited to one controller and
// slots 0, 1 and 2 connected, slot 0 goes to player 0, slot 1 to player 1, and slot 2 keeps owner
// -1 until a later call finds room.
void InputMap::AssignFreeJoysticks(bool raiseEvents) {
    for (int j = 0; j < kMaxJoysticks; ++j) {
        if (!known_[j] || owner_[j] >= 0) continue;
        for (const auto& p : players_) {
            if (p->JoystickCount() >= p->MaxJoysticks()) continue;
            p->AddJoystick(joysticks_[static_cast<size_t>(j)]);
            // Set before the event, so a listener asking JoystickOwner already sees the new
            // holder.
            owner_[j] = p->Id();
            if (raiseEvents)
                p->ControllerAdded().Raise(ControllerEvent{ControllerType::Joystick, j, names_[j], p->Id()});
            break;
        }
    }
}

// Works in two passes over the slots, because a place freed in a high slot must be open before a
// controller in a lower slot is assigned. Listeners run inside this call, before this frame's
// action states are worked out.
void InputMap::Update(float unscaledDelta) {
    std::array<bool, kMaxJoysticks> arrived{};
    bool changed = false;
    // Removals first, so that a controller unplugged in the same frame frees its place.
    for (int j = 0; j < kMaxJoysticks; ++j) {
        const bool now = Input::IsJoystickConnected(j);
        // Unplugged and plugged in again within one poll: it left and came back.
        const bool cycled = known_[j] && now && Input::JoystickDisconnectedThisFrame(j);
        // A cycled controller passes through this block and then, with known_ cleared, through the
        // arrival block below, so it gives a removal followed by an arrival.
        if (known_[j] && (!now || cycled)) {
            changed = true;
            known_[j] = false;
            joysticks_[static_cast<size_t>(j)]->Forget();
            InputPlayer* owner = Owner(j);
            // Built before owner_ is cleared, as it must name the former holder; names_ still has
            // the old name, since an arrival overwrites it only further down.
            const ControllerEvent event{ControllerType::Joystick, j, names_[j], owner ? owner->Id() : -1};
            owner_[j] = -1;
            if (owner) {
                owner->RemoveJoystick(j);
                owner->ControllerRemoved().Raise(event);
            }
            systemPlayer_->RemoveJoystick(j);
            systemPlayer_->ControllerRemoved().Raise(
                ControllerEvent{ControllerType::Joystick, j, names_[j], SystemPlayerId});
            disconnected_.Raise(event);
        }
        if (now && !known_[j]) {
            changed = true;
            known_[j] = true;
            arrived[j] = true;
            names_[j] = Input::JoystickName(j);
        }
    }
    if (changed) {
        // Needed after a removal too, since the freed place may go to a controller that was
        // waiting. That one raises only its player's ControllerAdded; the events in the loop below
        // are limited to arrivals.
        AssignFreeJoysticks(true);
        for (int j = 0; j < kMaxJoysticks; ++j) {
            if (!arrived[j]) continue;
            systemPlayer_->AddJoystick(joysticks_[static_cast<size_t>(j)]);
            systemPlayer_->ControllerAdded().Raise(
                ControllerEvent{ControllerType::Joystick, j, names_[j], SystemPlayerId});
            connected_.Raise(ControllerEvent{ControllerType::Joystick, j, names_[j], owner_[j]});
        }
    }
    // Comes after the connection changes, so players work out their actions with this frame's
    // controllers. The slots are updated whether connected or not.
    keyboard_->Update(unscaledDelta);
    for (const auto& c : joysticks_) c->Update(unscaledDelta);
    for (const auto& p : players_) p->Update();
    systemPlayer_->Update();
}

// --------------------------------------------------------------------------------------------
// System

InputMapSystem::InputMapSystem() { LiveSystems().push_back(this); }

InputMapSystem::~InputMapSystem() {
    auto& live = LiveSystems();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// Unscaled time keeps timed vibration running at real pace when game time is slowed or stopped.
void InputMapSystem::OnFrameBegin(World& world) { map_.Update(world.GetTime().unscaledDeltaTime); }

}  // namespace Engine
