#pragma once
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/animation/AnimationCurve.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/database/SaveTime.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class Button;
class TextLabel;
}  // namespace Engine

namespace Brem::Services {
class IInputService;
class ILocalizationService;
class IProgressionService;
class ISaveSlotService;
class FTUXComponent;
}  // namespace Brem::Services

namespace Brem {

/// One save slot's button on the title: the hero's name, the progress and the play time (or
/// the date of the last save), or a new-game tag when the slot is empty. Clicked, it makes its
/// slot current and hands over to the title. Holding both delete actions on it for ten seconds
/// erases the slot.
class SaveSlotController : public Engine::Component {
public:
    static constexpr float timeToDelete = 10;

    Engine::Handle<Engine::TextLabel> slotNumberText;
    Engine::Handle<Engine::TextLabel> progressText;
    Engine::Handle<Engine::TextLabel> dateText;
    Engine::Handle<Engine::TextLabel> newLabel;
    Engine::Handle<Engine::Button> button;
    std::string newGameLabel;
    std::string noSaveLabel;
    int maxCharactersName = 10;
    bool isSaveableSlot = true;
    Engine::AnimationCurve vibrationIntensityCurve;
    /// The date's font size on a filled slot; an empty slot's tag is twice as large.
    int dateFontSize = 16;

    static void Describe(Engine::TypeBuilder<SaveSlotController>& t);

    void Setup(int slotNumber);
    int GetDisplaySlotNumber() const { return slot_ + 1; }
    int Slot() const { return slot_; }
    void Select();
    void DeleteSlot(int slotNumber);
    bool HasAllEndings() const { return hasAllEndings_; }
    void SetHasAllEndings(bool value) { hasAllEndings_ = value; }
    bool IsEmpty() const { return isEmpty_; }
    float DeleteTimer() const { return deleteTimer_; }

    /// The name as the slot shows it: whole when shorter than `max` characters, else its first
    /// `max` characters and "...".
    static std::string AdaptName(const std::string& name, int max);
    /// A local date and time over lines: "12/28/2026\n16:05:09".
    static std::string DateText(Services::SaveTime::LocalTimePoint time);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PutDataInSlot();
    void RefreshEmptySlotTag(int slotNumber);
    void SetName();
    void SetProgression();
    void SetTime();
    void OnClick();
    bool Selected() const;
    void Shake();

    std::shared_ptr<Services::ISaveSlotService> saveService_;
    std::shared_ptr<Services::IProgressionService> progression_;
    std::shared_ptr<Services::IInputService> input_;
    std::shared_ptr<Services::ILocalizationService> localization_;
    Services::FTUXComponent* FTUX_ = nullptr;
    int slot_ = 0;
    bool isEmpty_ = false;
    float deleteTimer_ = 0;
    bool deleting_ = false;
    bool hasAllEndings_ = false;
    bool vibrating_ = false;
    EventToken localizeToken_ = 0;
};

}  // namespace Brem
