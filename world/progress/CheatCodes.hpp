#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Input.hpp"
#include "engine/SceneEvent.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

namespace Services {
class IInputService;
class IOptionsService;
}  // namespace Services

/// One code word and what it runs (the calls bound in the scene, or code listeners).
struct CheatCodeEntry {
    std::string code;
    Engine::SceneEvent action;

    static void Describe(Engine::TypeBuilder<CheatCodeEntry>& t);
};

/// Listens for secret words: typed letter by letter on the keyboard (the last letters kept in a
/// short buffer) or entered as text in the options (E_ApplyCheatCode). Only words of capital
/// letters and minus signs can be typed.
class CheatCodes : public Engine::Component {
public:
    struct Messages {
        /// Text entered in a name field marked for cheats.
        struct E_ApplyCheatCode {
            std::string cheatCode;
        };
    };

    /// The most characters the buffer keeps; 0 empties it after every key, so that typed codes
    /// never match (entered ones still do).
    int maxBufferCapacity = 0;
    /// The code words in the order they are checked.
    std::vector<CheatCodeEntry> cheatCodes;
    std::string buffer;
    /// The keys that count as typing: the 26 letters, then minus.
    std::vector<Engine::KeyCode> keyCodes;
    std::shared_ptr<Services::IInputService> input;
    char16_t keyPressed = 0;

    /// Runs every entry whose code equals `code` upper-cased.
    void InvokeCheat(const std::string& code);
    void OnCheatCodeReceived(const Messages::E_ApplyCheatCode& e);

    static void Describe(Engine::TypeBuilder<CheatCodes>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void Run(CheatCodeEntry& entry);
    void CheckBuffer();
};

/// The actions the cheat table binds: skins, the run speed and the name customization.
class CheatActions : public Engine::Component {
public:
    std::shared_ptr<Services::IOptionsService> optionsService;

    void UnlockAllCharacterNameCustomization();
    void RestoreDefaultSkin() { UnlockSkin(HeroSkinTypes::Normal); }
    void UnlockZubraSkin() { UnlockSkin(HeroSkinTypes::Zubra); }
    void UnlockMorskSkin() { UnlockSkin(HeroSkinTypes::Morsk); }
    void UnlockVexhollowSkin() { UnlockSkin(HeroSkinTypes::Vexhollow); }
    void UnlockDrubinSkin() { UnlockSkin(HeroSkinTypes::Drubin); }
    void UnlockVantrelSkin() { UnlockSkin(HeroSkinTypes::Vantrel); }
    void UnlockHennick() { UnlockSkin(HeroSkinTypes::Hennick); }
    void UnlockScaleborn() { UnlockSkin(HeroSkinTypes::Scaleborn); }
    void UnlockOstraVell() { UnlockSkin(HeroSkinTypes::OstraVell); }
    void UnlockPlexor() { UnlockSkin(HeroSkinTypes::Plexor); }
    void UnlockZarezedi() { UnlockSkin(HeroSkinTypes::Zarezedi); }
    void GottaGoFast();
    /// Puts the skin on and saves it for the slot, unless the hero wears a super-form skin.
    void UnlockSkin(HeroSkinTypes skin);

protected:
    void Awake() override;
};

}  // namespace Brem
