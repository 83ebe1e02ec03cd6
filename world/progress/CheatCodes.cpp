/*
 * Matches typed keys and entered text against a table of code words and runs the calls bound to
 * each match. Update turns at most one key press a frame into a character, adds it to a rolling
 * buffer and has CheckBuffer search that buffer. Text arriving by event skips the buffer and goes
 * through InvokeCheat, which wants the whole word. Both paths end in Run.
 */
#include "world/progress/CheatCodes.hpp"

#include <algorithm>
#include <cctype>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void CheatCodeEntry::Describe(Engine::TypeBuilder<CheatCodeEntry>& t) {
    t.Field("code", &CheatCodeEntry::code).Field("action", &CheatCodeEntry::action);
}

void CheatCodes::Describe(Engine::TypeBuilder<CheatCodes>& t) {
    t.Field("maxBufferCapacity", &CheatCodes::maxBufferCapacity).Field("cheatCodes", &CheatCodes::cheatCodes);
}

void CheatCodes::Awake() {
    keyCodes.clear();
    for (Engine::KeyCode key : Engine::AllKeyCodes()) {
        const std::string_view name = Engine::KeyCodeName(key);
        // Keeps keys whose name is a single capital letter; Update relies on this when it takes
        // name[0] as the typed character.
        if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') keyCodes.push_back(key);
    }
    keyCodes.push_back(Engine::KeyCode::Minus);
    input = Core::Get<Services::IInputService>();
    Services::Events::Subscribe<Messages::E_ApplyCheatCode>(
        &Owner(), [this](const Messages::E_ApplyCheatCode& e) { OnCheatCodeReceived(e); });
}

void CheatCodes::Update() {
    if (!input || !input->AnyKeyDown()) return;
    keyPressed = 0;
    // The first pressed key in list order wins, so of two keys going down in one frame only one is
    // typed.
    for (Engine::KeyCode key : keyCodes) {
        const std::string_view name = Engine::KeyCodeName(key);
        if (!input->GetKeyDown(name)) continue;
        keyPressed = key == Engine::KeyCode::Minus ? u'-' : static_cast<char16_t>(name[0]);
        break;
    }
    if (keyPressed == 0) return;
    buffer.push_back(static_cast<char>(keyPressed));
    // One character in, at most one out: with a capacity of 4, typing ABCDE leaves BCDE. A code
    // longer than the capacity can therefore never match by typing.
    if (static_cast<int>(buffer.size()) > maxBufferCapacity) buffer.erase(buffer.begin());
    CheckBuffer();
}

void CheatCodes::CheckBuffer() {
    // Every code is compared with the text as it was before any of them fired, so two codes in
    // one text both run.
    const std::string text = buffer;
    for (CheatCodeEntry& entry : cheatCodes) {
        // An empty code would be found in any text, so it is passed over. A match may sit
        // anywhere: XABC fires both ABC and BC.
        if (entry.code.empty() || text.find(entry.code) == std::string::npos) continue;
        Run(entry);
        buffer.clear();
    }
}

void CheatCodes::Run(CheatCodeEntry& entry) {
    entry.action.Invoke();
    Engine::Console::Info("Cheat Code " + entry.code + " activated!!");
}

void CheatCodes::InvokeCheat(const std::string& code) {
    std::string upper = code;
    // The cast to unsigned char matters because toupper is undefined for negative values other
    // than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (CheatCodeEntry& entry : cheatCodes)
        if (entry.code == upper) Run(entry);
}

void CheatCodes::OnCheatCodeReceived(const Messages::E_ApplyCheatCode& e) { InvokeCheat(e.cheatCode); }

void CheatActions::Awake() { optionsService = Core::Get<Services::IOptionsService>(); }

void CheatActions::UnlockAllCharacterNameCustomization() {
    if (optionsService) optionsService->UnlockAllCharacterCustomization();
}

void CheatActions::GottaGoFast() { Services::Events::Trigger<Services::E_GottaGoFast>(); }

void CheatActions::UnlockSkin(HeroSkinTypes skin) {
    auto skins = Core::Get<Services::IHeroSkinsService>();
    if (!skins || skins->Current().IsSuper()) return;
    skins->Set(skin);
}

}  // namespace Brem
