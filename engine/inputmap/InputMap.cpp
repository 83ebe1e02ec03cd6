#include "engine/inputmap/InputMap.hpp"

#include <algorithm>
#include <cmath>

#include "engine/serialization/Resources.hpp"
#include "engine/serialization/SerializationError.hpp"

namespace Engine {

namespace {

std::vector<InputMapSystem*>& LiveSystems() {
    static std::vector<InputMapSystem*> systems;
    return systems;
}

/// Names the place of a fault in the configuration: the file (or "input map data" for data made
/// in code) and the field path.
class Checker {
public:
    explicit Checker(const InputMapData& data) {
        if (data.ResourcePath().empty()) {
            source_ = "input map data";
            return;
        }
        try {
            source_ = Resources::DisplayName(Resources::FileOf(data.ResourcePath()));
        } catch (const std::exception&) { source_ = data.ResourcePath(); }
    }
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw SerializationError(source_ + ": field '" + field + "': " + what);
    }

private:
    std::string source_;
};

std::string At(const std::string& base, const char* member, size_t index) {
    return base + (base.empty() ? "" : ".") + member + "[" + std::to_string(index) + "]";
}

bool IsKeyboardKey(KeyCode key) {
    const int code = static_cast<int>(key);
    return code > 0 && code < static_cast<int>(KeyCode::Mouse0);
}

ActionElementMap CheckElement(const Checker& check, const std::string& where, const ActionElementData& e,
                              ControllerType controller, const InputActionTable& actions) {
    const size_t index = actions.IndexOf(e.action);
    if (index == InputActionTable::npos) check.Fail(where + ".action", "unknown action '" + e.action + "'");
    const InputAction& action = actions.Actions()[index];
    if (e.axisContribution != AxisPole::Positive && e.axisContribution != AxisPole::Negative)
        check.Fail(where + ".axisContribution", "must be 0 (positive) or 1 (negative)");
    if (!std::isfinite(e.deadZone) || e.deadZone < 0 || e.deadZone >= 1)
        check.Fail(where + ".deadZone", "must be at least 0 and below 1");

    ActionElementMap out;
    out.actionId = action.id;
    out.axisContribution = e.axisContribution;
    out.invert = e.invert;
    out.deadZone = e.deadZone;
    if (controller == ControllerType::Keyboard) {
        if (e.button != -1 || e.axis != 0)
            check.Fail(where, "a keyboard map's element names a key, not a controller button or axis");
        auto key = KeyCodeFromName(e.key);
        if (!key) check.Fail(where + ".key", "unknown key '" + e.key + "'");
        if (!IsKeyboardKey(*key)) check.Fail(where + ".key", "'" + e.key + "' is not a keyboard key");
        out.elementType = ControllerElementType::Button;
        out.key = *key;
        return out;
    }
    if (!e.key.empty()) check.Fail(where + ".key", "a controller map's element names a button or an axis, not a key");
    const bool hasButton = e.button != -1;
    const bool hasAxis = e.axis != 0;
    if (hasButton == hasAxis) check.Fail(where, "a controller map's element names exactly one button or axis");
    if (hasButton) {
        if (e.button < 0 || e.button >= kJoystickButtons)
            check.Fail(where + ".button", "must be from 0 to " + std::to_string(kJoystickButtons - 1));
        out.elementType = ControllerElementType::Button;
        out.elementIndex = e.button;
        return out;
    }
    if (e.axis < 1 || e.axis > kJoystickAxes)
        check.Fail(where + ".axis", "must be from 1 to " + std::to_string(kJoystickAxes));
    if (action.type != InputActionType::Axis)
        check.Fail(where + ".axis",
                   "a controller axis can only drive an axis action, and '" + action.name + "' is a button action");
    out.elementType = ControllerElementType::Axis;
    out.elementIndex = e.axis;
    return out;
}

}  // namespace

InputMap& InputMap::Current() {
    static InputMap idle;
    auto& live = LiveSystems();
    return live.empty() ? idle : live.back()->Map();
}

void InputMap::Configure(const InputMapData& data) {
    const Checker check(data);
    auto actions = std::make_shared<InputActionTable>();
    for (size_t i = 0; i < data.actions.size(); ++i) {
        const InputActionData& a = data.actions[i];
        const std::string where = At("", "actions", i);
        if (a.name.empty()) check.Fail(where + ".name", "an action needs a name");
        if (a.actionType != InputActionType::Axis && a.actionType != InputActionType::Button)
            check.Fail(where + ".actionType", "must be 0 (axis) or 1 (button)");
        if (actions->IndexOf(a.id) != InputActionTable::npos)
            check.Fail(where + ".id", "the id " + std::to_string(a.id) + " is used by another action");
        if (!actions->Add(InputAction{a.id, a.name, a.actionType}))
            check.Fail(where + ".name", "the name '" + a.name + "' is used by another action");
    }

    std::vector<std::shared_ptr<InputPlayer>> players;
    for (size_t p = 0; p < data.players.size(); ++p) {
        const InputPlayerData& pd = data.players[p];
        const std::string where = At("", "players", p);
        for (const auto& other : players)
            if (other->Id() == pd.id)
                check.Fail(where + ".id", "the id " + std::to_string(pd.id) + " is used by another player");
        if (pd.maxJoysticks < 0) check.Fail(where + ".maxJoysticks", "must not be negative");
        std::vector<ControllerMap> maps;
        for (size_t m = 0; m < pd.maps.size(); ++m) {
            const ControllerMapData& md = pd.maps[m];
            const std::string mapWhere = At(where, "maps", m);
            if (md.controllerType != ControllerType::Keyboard && md.controllerType != ControllerType::Joystick)
                check.Fail(mapWhere + ".controllerType", "must be 0 (keyboard) or 1 (controller)");
            ControllerMap map;
            map.controllerType = md.controllerType;
            map.category = md.category;
            map.layout = md.layout;
            map.enabled = md.enabled;
            for (size_t e = 0; e < md.elements.size(); ++e)
                map.elements.push_back(
                    CheckElement(check, At(mapWhere, "elements", e), md.elements[e], md.controllerType, *actions));
            maps.push_back(std::move(map));
        }
        players.push_back(std::make_shared<InputPlayer>(pd.id, pd.name, pd.maxJoysticks, std::move(maps), actions));
    }
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });

    // Everything checked: the new configuration replaces the old one.
    for (auto& old : players_) old->Detach();
    actions_ = std::move(actions);
    players_ = std::move(players);
    for (int j = 0; j < kMaxJoysticks; ++j) {
        known_[j] = Input::IsJoystickConnected(j);
        owner_[j] = -1;
        names_[j] = known_[j] ? Input::JoystickName(j) : std::string();
    }
    AssignFreeJoysticks(false);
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
    for (auto& old : players_) old->Detach();
    players_.clear();
    actions_ = std::make_shared<InputActionTable>();
    owner_.fill(-1);
}

const InputAction* InputMap::FindAction(std::string_view name) const {
    size_t i = actions_->IndexOf(name);
    return i == InputActionTable::npos ? nullptr : &actions_->Actions()[i];
}

const InputAction* InputMap::FindAction(int id) const {
    size_t i = actions_->IndexOf(id);
    return i == InputActionTable::npos ? nullptr : &actions_->Actions()[i];
}

std::shared_ptr<InputPlayer> InputMap::GetPlayer(int id) const {
    for (const auto& p : players_)
        if (p->Id() == id) return p;
    return nullptr;
}

int InputMap::JoystickOwner(int joystick) const {
    return joystick >= 0 && joystick < kMaxJoysticks ? owner_[static_cast<size_t>(joystick)] : -1;
}

InputPlayer* InputMap::Owner(int joystick) const {
    const int id = owner_[static_cast<size_t>(joystick)];
    if (id < 0) return nullptr;
    for (const auto& p : players_)
        if (p->Id() == id) return p.get();
    return nullptr;
}

void InputMap::AssignFreeJoysticks(bool raiseEvents) {
    for (int j = 0; j < kMaxJoysticks; ++j) {
        if (!known_[j] || owner_[j] >= 0) continue;
        for (const auto& p : players_) {
            if (p->JoystickCount() >= p->MaxJoysticks()) continue;
            p->AddJoystick(j);
            owner_[j] = p->Id();
            if (raiseEvents)
                p->ControllerAdded().Raise(ControllerEvent{ControllerType::Joystick, j, names_[j], p->Id()});
            break;
        }
    }
}

void InputMap::Update() {
    std::array<bool, kMaxJoysticks> arrived{};
    bool changed = false;
    // Removals first, so that a controller unplugged in the same frame frees its place.
    for (int j = 0; j < kMaxJoysticks; ++j) {
        const bool now = Input::IsJoystickConnected(j);
        // Unplugged and plugged in again within one poll: it left and came back.
        const bool cycled = known_[j] && now && Input::JoystickDisconnectedThisFrame(j);
        if (known_[j] && (!now || cycled)) {
            changed = true;
            known_[j] = false;
            InputPlayer* owner = Owner(j);
            const ControllerEvent event{ControllerType::Joystick, j, names_[j], owner ? owner->Id() : -1};
            owner_[j] = -1;
            if (owner) {
                owner->RemoveJoystick(j);
                owner->ControllerRemoved().Raise(event);
            }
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
        AssignFreeJoysticks(true);
        for (int j = 0; j < kMaxJoysticks; ++j)
            if (arrived[j]) connected_.Raise(ControllerEvent{ControllerType::Joystick, j, names_[j], owner_[j]});
    }
    for (const auto& p : players_) p->Update();
}

// --------------------------------------------------------------------------------------------
// System

InputMapSystem::InputMapSystem() { LiveSystems().push_back(this); }

InputMapSystem::~InputMapSystem() {
    auto& live = LiveSystems();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void InputMapSystem::OnFrameBegin(World&) { map_.Update(); }

}  // namespace Engine
