/*
 * Works out what every action of one player reads in a frame, and keeps the maps and controllers
 * that feed it. Update empties the accumulators, gathers keys, buttons and axes from the enabled
 * maps, then combines the result with last frame's states; the getters only look those states up.
 * An action's index in the catalogue is also its index in the states and accumulators. Adding or
 * removing a controller keeps the slot arrays, the order list and the pointer list in step. Saving
 * and loading turn the maps into JSON text and back, and loading replaces them only after the
 * whole text has passed.
 */
#include "engine/inputmap/InputPlayer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Console.hpp"
#include "engine/Json.hpp"
#include "engine/inputmap/InputMapCheck.hpp"
#include "engine/serialization/SerializationError.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/InputField.hpp"

namespace Engine {

namespace {
// The comparison is strict, so a tie keeps the first argument: (1, -1) gives 1. Update passes the
// keys and buttons first, which is how they win a tie against a controller axis.
float MaxMagnitude(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// The saved form is written through the type registry; a program that saves maps before
// registering the engine's types still gets it.
void EnsureSavedFormRegistered() {
    // The saved text nests these three types, so one missing is reason enough to register; doing
    // it again changes nothing for those already there.
    if (!TypeRegistry::Find<SavedInputMapsData>() || !TypeRegistry::Find<ControllerMapData>() ||
        !TypeRegistry::Find<ActionElementData>())
        RegisterInputMapTypes();
}

const std::string* FindName(const auto& list, std::string_view name) {
    for (const auto& e : list)
        if (e.name == name) return &e.name;
    return nullptr;
}
}  // namespace

// --------------------------------------------------------------------------------------------
// Catalogue

size_t InputCatalogue::IndexOf(std::string_view name) const {
    // The map's transparent comparison looks a string_view up without building a string. A miss
    // gives npos, which is larger than any index, so callers need only the one test against their
    // own array size.
    auto it = byName_.find(name);
    return it == byName_.end() ? npos : it->second;
}

size_t InputCatalogue::IndexOf(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? npos : it->second;
}

bool InputCatalogue::Add(InputAction action) {
    if (action.name.empty() || byName_.count(action.name) || byId_.count(action.id)) return false;
    // Both lookups store the size before the push, which is the slot the action is about to take.
    // They must also copy the name and id before the action is moved from. Actions are never
    // removed or reordered, so an index stays good for the life of the catalogue.
    byName_.emplace(action.name, actions_.size());
    byId_.emplace(action.id, actions_.size());
    actions_.push_back(std::move(action));
    return true;
}

// The pointer leads into the vector, so it holds only until the next AddCategory, which may move
// the elements. The same goes for layouts and AddLayout.
const MapCategoryData* InputCatalogue::FindCategory(int id) const {
    for (const auto& c : categories_)
        if (c.id == id) return &c;
    return nullptr;
}

const MapCategoryData* InputCatalogue::FindCategory(std::string_view name) const {
    for (const auto& c : categories_)
        if (c.name == name) return &c;
    return nullptr;
}

bool InputCatalogue::AddCategory(MapCategoryData category) {
    if (category.name.empty() || FindCategory(category.id) || FindName(categories_, category.name)) return false;
    categories_.push_back(std::move(category));
    return true;
}

const MapLayoutData* InputCatalogue::FindLayout(ControllerType type, int id) const {
    for (const auto& l : layouts_)
        if (l.controllerType == type && l.id == id) return &l;
    return nullptr;
}

const MapLayoutData* InputCatalogue::FindLayout(ControllerType type, std::string_view name) const {
    for (const auto& l : layouts_)
        if (l.controllerType == type && l.name == name) return &l;
    return nullptr;
}

// Ids and names clash only within one kind of device: the keyboard and the controllers can each
// have a layout {0, "Default"}.
bool InputCatalogue::AddLayout(MapLayoutData layout) {
    if (layout.name.empty() || FindLayout(layout.controllerType, layout.id) ||
        FindLayout(layout.controllerType, layout.name))
        return false;
    layouts_.push_back(std::move(layout));
    return true;
}

// --------------------------------------------------------------------------------------------
// Player

InputPlayer::InputPlayer(int id, std::string name, int maxJoysticks, std::vector<ControllerMap> keyboardMaps,
                         std::vector<ControllerMap> joystickMaps, std::shared_ptr<const InputCatalogue> catalogue,
                         std::shared_ptr<InputController> keyboard)
    : id_(id),
      name_(std::move(name)),
      maxJoysticks_(std::max(0, maxJoysticks)),
      catalogue_(catalogue ? std::move(catalogue) : std::make_shared<InputCatalogue>()),
      joystickDefaults_(std::move(joystickMaps)),
      keyboard_(keyboard ? std::move(keyboard) : std::make_shared<InputController>(ControllerType::Keyboard, 0)),
      enabler_(*this) {
    // The maps become shared objects here, so a map handed out by GetMap is the very one Update
    // reads, and a change to it shows in the next update.
    for (ControllerMap& m : keyboardMaps) {
        m.controllerId = 0;
        keyboardMaps_.push_back(std::make_shared<ControllerMap>(std::move(m)));
    }
    // The arrays are sized once. An action added to the catalogue later gets an index past their
    // end, and is then treated like an unknown one: Find reports it and Accumulate passes over it.
    const size_t count = catalogue_->Actions().size();
    states_.resize(count);
    accumulators_.resize(count);
    joysticks_.reserve(kMaxJoysticks);
    controllers_.reserve(kMaxJoysticks + 1);
    RebuildControllerList();
}

const InputPlayer::ActionState* InputPlayer::Find(std::string_view action) const {
    size_t i = catalogue_->IndexOf(action);
    if (i < states_.size()) return &states_[i];
    // Reads are const and may come every frame, so the names already reported are kept in a
    // mutable set. Searching it by string_view first means that a repeated miss builds no string.
    if (reported_.find(action) == reported_.end()) {
        reported_.emplace(action);
        std::string message = "Input action \"";
        message.append(action).append("\" is not set up");
        Console::Error(message);
    }
    return nullptr;
}

const InputPlayer::ActionState* InputPlayer::Find(int actionId) const {
    size_t i = catalogue_->IndexOf(actionId);
    if (i < states_.size()) return &states_[i];
    // Built by appending: GCC 12 warns falsely about chained concatenation when optimising.
    const std::string id = std::to_string(actionId);
    // Names and ids share one set of reports. The "#" keeps them apart: reporting id 7 stores "#7"
    // and does not silence a report about an action named "7".
    std::string key = "#";
    key += id;
    if (reported_.insert(key).second) {
        std::string message = "Input action ";
        message.append(id).append(" is not set up");
        Console::Error(message);
    }
    return nullptr;
}

bool InputPlayer::GetButton(std::string_view action) const {
    auto* s = Find(action);
    return s && s->held;
}
bool InputPlayer::GetButtonDown(std::string_view action) const {
    auto* s = Find(action);
    return s && s->down;
}
bool InputPlayer::GetButtonUp(std::string_view action) const {
    auto* s = Find(action);
    return s && s->up;
}
float InputPlayer::GetAxis(std::string_view action) const {
    auto* s = Find(action);
    return s ? s->value : 0.0f;
}
// Only the dead zone is left out here; keys and buttons count as in GetAxis. With a dead zone of
// 0.2 and a stick at 0.15, GetAxis reads 0 and this reads 0.15.
float InputPlayer::GetAxisRaw(std::string_view action) const {
    auto* s = Find(action);
    return s ? s->rawValue : 0.0f;
}
bool InputPlayer::GetButton(int actionId) const {
    auto* s = Find(actionId);
    return s && s->held;
}
bool InputPlayer::GetButtonDown(int actionId) const {
    auto* s = Find(actionId);
    return s && s->down;
}
bool InputPlayer::GetButtonUp(int actionId) const {
    auto* s = Find(actionId);
    return s && s->up;
}
float InputPlayer::GetAxis(int actionId) const {
    auto* s = Find(actionId);
    return s ? s->value : 0.0f;
}
float InputPlayer::GetAxisRaw(int actionId) const {
    auto* s = Find(actionId);
    return s ? s->rawValue : 0.0f;
}

namespace {
// The count is that of the player's states, not of the catalogue's actions, because the predicate
// indexes the states. Axis actions are passed over, so a tilted stick is no button.
template <class Pred> bool AnyButtonAction(const std::vector<InputAction>& actions, size_t count, Pred pred) {
    for (size_t i = 0; i < count; ++i)
        if (actions[i].type == InputActionType::Button && pred(i)) return true;
    return false;
}
}  // namespace

bool InputPlayer::GetAnyButton() const {
    return AnyButtonAction(catalogue_->Actions(), states_.size(), [&](size_t i) { return states_[i].held; });
}
bool InputPlayer::GetAnyButtonDown() const {
    return AnyButtonAction(catalogue_->Actions(), states_.size(), [&](size_t i) { return states_[i].down; });
}
bool InputPlayer::GetAnyButtonUp() const {
    return AnyButtonAction(catalogue_->Actions(), states_.size(), [&](size_t i) { return states_[i].up; });
}

// --------------------------------------------------------------------------------------------
// Controllers

InputController* InputPlayer::Joystick(int joystick) const {
    // The range is tested before the cast, since -1 (no controller) would become a huge index.
    // Callers also use the result as the test for whether the player holds that slot.
    if (joystick < 0 || joystick >= kMaxJoysticks) return nullptr;
    return joystickControllers_[static_cast<size_t>(joystick)].get();
}

bool InputPlayer::GetAnyControllerButton() const {
    return std::any_of(controllers_.begin(), controllers_.end(), [](auto* c) { return c->GetAnyButton(); });
}
bool InputPlayer::GetAnyControllerButtonDown() const {
    return std::any_of(controllers_.begin(), controllers_.end(), [](auto* c) { return c->GetAnyButtonDown(); });
}
bool InputPlayer::GetAnyControllerButtonUp() const {
    return std::any_of(controllers_.begin(), controllers_.end(), [](auto* c) { return c->GetAnyButtonUp(); });
}

// The list holds plain pointers that own nothing, so it must be rebuilt after every change to the
// held controllers, or it would keep a pointer to a released one. The keyboard goes last, as
// Controllers() promises.
void InputPlayer::RebuildControllerList() {
    controllers_.clear();
    for (int j : joysticks_) controllers_.push_back(joystickControllers_[static_cast<size_t>(j)].get());
    controllers_.push_back(keyboard_.get());
}

std::vector<std::shared_ptr<ControllerMap>> InputPlayer::MapsForJoystick(int joystick) const {
    std::vector<std::shared_ptr<ControllerMap>> maps;
    maps.reserve(joystickDefaults_.size());
    // Clone, not a plain copy: a map holds its elements by shared pointer, and a rebinding on one
    // controller would otherwise reach the defaults and the other controllers.
    for (const ControllerMap& m : joystickDefaults_) {
        auto copy = std::make_shared<ControllerMap>(m.Clone());
        copy->controllerId = joystick;
        maps.push_back(std::move(copy));
    }
    // The rule sets act on the copies before anyone sees them, so a controller that connects late
    // starts with the right maps switched on, while the defaults stay as configured.
    enabler_.ApplyTo(maps);
    return maps;
}

// The controller must not be null. A slot out of range or already held leaves everything
// unchanged, so giving the same controller twice does not list it twice. The id is read first
// because the pointer is moved away below.
void InputPlayer::AddJoystick(std::shared_ptr<InputController> controller) {
    const int j = controller->Id();
    if (j < 0 || j >= kMaxJoysticks || Joystick(j)) return;
    joysticks_.push_back(j);
    joystickMaps_[static_cast<size_t>(j)] = MapsForJoystick(j);
    joystickControllers_[static_cast<size_t>(j)] = std::move(controller);
    RebuildControllerList();
}

void InputPlayer::RemoveJoystick(int joystick) {
    if (!Joystick(joystick)) return;
    // Erasing keeps the order of the rest. With slots 0 and 2 held, taking away 0 makes 2 the
    // first controller, the one whose maps SaveMaps writes and the shorter GetMap searches.
    std::erase(joysticks_, joystick);
    joystickMaps_[static_cast<size_t>(joystick)].clear();
    joystickControllers_[static_cast<size_t>(joystick)].reset();
    RebuildControllerList();
}

// --------------------------------------------------------------------------------------------
// Maps

std::vector<std::shared_ptr<ControllerMap>>* InputPlayer::JoystickMaps(int joystick) {
    // The list itself stays in place, but its maps are dropped when the controller goes and
    // replaced when maps are loaded.
    return Joystick(joystick) ? &joystickMaps_[static_cast<size_t>(joystick)] : nullptr;
}

std::shared_ptr<ControllerMap> InputPlayer::GetMap(ControllerType type, int controllerId, std::string_view category,
                                                   std::string_view layout) const {
    const std::vector<std::shared_ptr<ControllerMap>>* maps = nullptr;
    if (type == ControllerType::Keyboard) {
        // There is one keyboard, with id 0; any other id finds nothing.
        if (controllerId == 0) maps = &keyboardMaps_;
    } else if (Joystick(controllerId)) {
        maps = &joystickMaps_[static_cast<size_t>(controllerId)];
    }
    if (!maps) return nullptr;
    for (const auto& m : *maps)
        if (m->category == category && m->layout == layout) return m;
    return nullptr;
}

std::shared_ptr<ControllerMap> InputPlayer::GetMap(ControllerType type, std::string_view category,
                                                   std::string_view layout) const {
    if (type == ControllerType::Keyboard) return GetMap(type, 0, category, layout);
    return joysticks_.empty() ? nullptr : GetMap(type, joysticks_.front(), category, layout);
}

void InputPlayer::ElementMapsWithAction(ControllerType type, int actionId, ControllerElementType elementType,
                                        std::vector<std::shared_ptr<ActionElementMap>>& out) const {
    if (type == ControllerType::Keyboard) {
        for (const auto& m : keyboardMaps_) m->ElementMapsWithAction(actionId, elementType, out);
        return;
    }
    for (int j : joysticks_)
        for (const auto& m : joystickMaps_[static_cast<size_t>(j)])
            m->ElementMapsWithAction(actionId, elementType, out);
}

std::string InputPlayer::SaveMaps() const {
    EnsureSavedFormRegistered();
    SavedInputMapsData saved;
    for (const auto& m : keyboardMaps_) saved.keyboard.push_back(InputMapDetail::MapToData(*m, *catalogue_));
    // One set stands for all controllers, so changes made only to a later one are not saved. If
    // slot 2 came before slot 0, the maps of slot 2 are written.
    if (!joysticks_.empty()) {
        for (const auto& m : joystickMaps_[static_cast<size_t>(joysticks_.front())])
            saved.joystick.push_back(InputMapDetail::MapToData(*m, *catalogue_));
    } else {
        for (const auto& m : joystickDefaults_) saved.joystick.push_back(InputMapDetail::MapToData(m, *catalogue_));
    }
    return ToJsonText(saved);
}

void InputPlayer::LoadMaps(std::string_view text) {
    const InputMapDetail::Checker check("saved input maps");
    EnsureSavedFormRegistered();
    SavedInputMapsData saved;
    try {
        // A parse error is thrown on as SerializationError with the source in front, so callers
        // catch one type for bad JSON and bad content alike.
        saved = FromJsonText<SavedInputMapsData>(text);
    } catch (const JsonError& e) { throw SerializationError(check.Source() + ": " + e.what()); }
    // Everything is checked before anything changes.
    std::vector<std::shared_ptr<ControllerMap>> keyboard;
    // These stay plain values, unlike the keyboard maps, because they become the defaults, which
    // are only cloned from and never read for input.
    std::vector<ControllerMap> joystick;
    for (size_t i = 0; i < saved.keyboard.size(); ++i) {
        const std::string where = InputMapDetail::At("", "keyboard", i);
        // Update reads a map by the list it stands in and does not look at its controllerType, so
        // a map in the wrong list has to be stopped here.
        if (saved.keyboard[i].controllerType != ControllerType::Keyboard)
            check.Fail(where + ".controllerType", "a keyboard map must be for the keyboard");
        keyboard.push_back(
            std::make_shared<ControllerMap>(InputMapDetail::BuildMap(check, where, saved.keyboard[i], *catalogue_)));
    }
    for (size_t i = 0; i < saved.joystick.size(); ++i) {
        const std::string where = InputMapDetail::At("", "joystick", i);
        if (saved.joystick[i].controllerType != ControllerType::Joystick)
            check.Fail(where + ".controllerType", "a controller map must be for controllers");
        joystick.push_back(InputMapDetail::BuildMap(check, where, saved.joystick[i], *catalogue_));
    }
    // Maps handed out earlier live on with whoever holds them, but Update no longer reads them;
    // ask GetMap again after loading. The defaults must be in place before the loop below, since
    // MapsForJoystick clones from them.
    keyboardMaps_ = std::move(keyboard);
    joystickDefaults_ = std::move(joystick);
    for (int j : joysticks_) joystickMaps_[static_cast<size_t>(j)] = MapsForJoystick(j);
}

// --------------------------------------------------------------------------------------------
// Per-frame states

void InputPlayer::Accumulate(const ActionElementMap& element, bool held, bool pressed) {
    size_t i = catalogue_->IndexOf(element.actionId);
    if (i >= accumulators_.size()) return;  // an element changed at run time to an unknown action
    Accumulator& a = accumulators_[i];
    // Noted before the held test and for both action types: a quick tap arrives as pressed but not
    // held, and this flag is its only trace.
    a.pressedInPoll = a.pressedInPoll || pressed;
    if (catalogue_->Actions()[i].type == InputActionType::Button) {
        a.held = a.held || held;
    } else if (held) {
        // The sum is left unclamped until every element is in. Two keys for right and one for left
        // give 1 + 1 - 1 = 1; clamping on the way could give 0, depending on the order of the
        // elements.
        a.digital += element.axisContribution == AxisPole::Negative ? -1.0f : 1.0f;
    }
}

void InputPlayer::AccumulateAxis(const ActionElementMap& element, float value) {
    size_t i = catalogue_->IndexOf(element.actionId);
    // Axes drive axis actions only; a button action bound to one is left alone.
    if (i >= accumulators_.size() || catalogue_->Actions()[i].type != InputActionType::Axis) return;
    // An infinity would win every later comparison of magnitudes and come out as the action's
    // value.
    if (!std::isfinite(value)) return;
    if (element.invert) value = -value;
    Accumulator& a = accumulators_[i];
    a.analogueRaw = MaxMagnitude(a.analogueRaw, value);
    // A value past the dead zone is kept as it is, not rescaled: with 0.2, a reading of 0.21 gives
    // 0.21 and one of 0.2 gives 0. Of several axes the one furthest from 0 wins, so -0.8 beats
    // 0.5.
    if (std::fabs(value) > element.deadZone) a.analogue = MaxMagnitude(a.analogue, value);
}

void InputPlayer::Update() {
    // Only the gathered input starts afresh. The states carry over, because down and up come from
    // comparing with the frame before; a second call in one frame would therefore wipe out a down
    // just set.
    for (Accumulator& a : accumulators_) a = {};
    // Keys typed into a text field are the text's: "P" in a name is no pause.
    const bool typing = InputField::Focused() != nullptr;
    // Typing silences the keyboard maps only; controllers still count. A button action held by a
    // key when a text field takes the focus reads as released, unless a controller button holds it
    // too.
    for (const auto& map : keyboardMaps_) {
        if (!map->enabled || typing) continue;
        for (const auto& e : map->elements)
            if (e->elementType == ControllerElementType::Button && e->key != KeyCode::None)
                Accumulate(*e, Input::GetKey(e->key), Input::GetKeyDown(e->key));
    }
    for (int j : joysticks_) {
        for (const auto& map : joystickMaps_[static_cast<size_t>(j)]) {
            if (!map->enabled) continue;
            for (const auto& e : map->elements) {
                if (e->elementType == ControllerElementType::Axis)
                    AccumulateAxis(*e, Input::GetJoystickAxis(j, e->elementIndex));
                else
                    Accumulate(*e, Input::GetJoystickButton(j, e->elementIndex),
                               Input::GetJoystickButtonDown(j, e->elementIndex));
            }
        }
    }
    const auto& actions = catalogue_->Actions();
    for (size_t i = 0; i < states_.size(); ++i) {
        const Accumulator& a = accumulators_[i];
        ActionState& s = states_[i];
        // Taken before the state is overwritten below, as down and up for axis actions depend on
        // it.
        const bool wasHeld = s.held;
        if (actions[i].type == InputActionType::Button) {
            UpdateButton(s, a.held, a.pressedInPoll);
            continue;
        }
        // Clamped before it meets the controller axis, so that two keys for the same side weigh 1
        // and not 2. Keys at 0.0 leave the field to the axis; keys at 1 beat a stick at -0.6.
        const float digital = std::clamp(a.digital, -1.0f, 1.0f);
        s.value = MaxMagnitude(digital, a.analogue);
        s.rawValue = MaxMagnitude(digital, a.analogueRaw);
        s.held = s.value != 0;
        // A press and release within one poll leaves nothing held but still reads down and up.
        s.down = !wasHeld && (s.held || a.pressedInPoll);
        // Opposite keys cancel out: with right held, pressing left brings the value from 1 to 0,
        // so the action reads up and not down, although a key was just pressed.
        s.up = !s.held && (wasHeld || a.pressedInPoll);
    }
}

// Spreads a tap too short for the poll over two frames. For a tap in poll 1, frame 1 reads down
// and held and sets releaseNext; frame 2 reads up. A second tap in poll 2 sets pressNext, so frame
// 3 reads down again. Without the wait, frame 2 would have to show the release and the new press
// at once.
void InputPlayer::UpdateButton(ActionState& s, bool held, bool pressedInPoll) {
    const bool wasHeld = s.held;
    s.down = s.up = false;
    if (s.releaseNext) {
        // The press shown last frame had ended within its poll: it is released now. A press
        // made since waits for the next frame, so that it still reads down.
        s.releaseNext = false;
        s.pressNext = held || pressedInPoll;
        s.held = false;
        s.up = true;
    } else if (s.pressNext || (!wasHeld && (held || pressedInPoll))) {
        // A press, even one released again before the poll, reads down (and held) for one frame;
        // when it has ended already it reads up in the next.
        s.pressNext = false;
        // Decided by the key as it is now: still held, the press goes on as a normal one; already
        // let go, its release is due next frame. This also serves a press that had to wait a
        // frame.
        s.releaseNext = !held;
        s.held = true;
        s.down = true;
    } else {
        s.held = held;
        s.up = wasHeld && !held;
    }
    // Buttons have no dead zone, so both values are the same and follow held, including the frame
    // lent to a quick tap.
    s.value = s.rawValue = s.held ? 1.0f : 0.0f;
}

// The motors are stopped first, because StopVibration reaches them through the held controllers,
// which the last step takes away. Clearing the states also drops any press or release still
// waiting for its frame.
void InputPlayer::Detach() {
    StopVibration();
    for (ActionState& s : states_) s = {};
    // The loop runs over a copy, as RemoveJoystick erases from the list itself.
    for (int j : std::vector<int>(joysticks_)) RemoveJoystick(j);
}

// --------------------------------------------------------------------------------------------
// Vibration

void InputPlayer::SetVibration(int motorIndex, float level, float seconds) {
    // No null test is needed: AddJoystick and RemoveJoystick keep a controller in the slot of
    // every number in the list.
    for (int j : joysticks_) joystickControllers_[static_cast<size_t>(j)]->SetVibration(motorIndex, level, seconds);
}

void InputPlayer::StopVibration() {
    for (int j : joysticks_) joystickControllers_[static_cast<size_t>(j)]->StopVibration();
}

// Reads 0 for a slot the player does not hold, even if another player's controller there is
// rumbling.
float InputPlayer::GetVibration(int joystick, int motorIndex) const {
    InputController* c = Joystick(joystick);
    return c ? c->GetVibration(motorIndex) : 0.0f;
}

}  // namespace Engine
