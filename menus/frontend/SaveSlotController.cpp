/*
 * Fills one save slot's labels, starts a game from it and deletes it after a long hold. Setup
 * stores the number and asks the save service whether the slot is empty; the answers arrive in
 * callbacks, which hold a handle and drop the result if the slot object is gone. Used slots show a
 * name, a progress and a time, while empty ones show a localized tag that follows language
 * changes. Update turns the held delete button into deleteTimer_, which drives the vibration, the
 * shake and finally DeleteSlot, and that runs Setup again to show the slot as empty.
 */
#include "menus/frontend/SaveSlotController.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/frontend/SavePanelController.hpp"
#include "menus/frontend/TitleDirector.hpp"
#include "menus/pause/InsideGameTime.hpp"
#include "run/progression/ProgressionUtils.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/FTUXComponent.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

using namespace Services;

namespace {

// These three are keys inside the slot's save. With a changed key, existing saves would fall back
// to the default passed to Load.
constexpr const char* HeroNameKey = "hero";
constexpr const char* TimeAttackKey = "TimeAttack";
constexpr const char* TimePlayingKey = "TimePlaying";
constexpr const char* DefaultHeroNameTerm = "parameters/characternames/hero";

// The byte length of the first `count` characters of a UTF-8 text (all of it when shorter).
size_t Utf8Prefix(const std::string& text, size_t count) {
    // Each pass takes a character's first byte and then its continuation bytes (10xxxxxx), so a
    // cut never falls inside a character. For "né" and a count of 2 the position goes 0, 1, 3.
    size_t at = 0;
    for (size_t n = 0; n < count && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

// Counts the bytes that are not continuation bytes: "né" has three bytes and gives 2.
size_t Utf8Length(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

Engine::Vec2 RandomInsideUnitCircle() {
    // One generator, seeded once and shared by the slots, so they do not repeat each other's
    // shake.
    static std::mt19937 random{std::random_device{}()};
    std::uniform_real_distribution<float> unit(-1, 1);
    // Draws from the square and throws away points outside the circle, which keeps the spread
    // even. About 79 of 100 draws are kept, so the loop ends quickly.
    for (;;) {
        const Engine::Vec2 p{unit(random), unit(random)};
        if (p.x * p.x + p.y * p.y <= 1) return p;
    }
}

}  // namespace

void SaveSlotController::Describe(Engine::TypeBuilder<SaveSlotController>& t) {
    t.Field("slotNumberText", &SaveSlotController::slotNumberText)
        .Field("progressText", &SaveSlotController::progressText)
        .Field("dateText", &SaveSlotController::dateText)
        .Field("newLabel", &SaveSlotController::newLabel)
        .Field("button", &SaveSlotController::button)
        .Field("newGameLabel", &SaveSlotController::newGameLabel)
        .Field("noSaveLabel", &SaveSlotController::noSaveLabel)
        .Field("maxCharactersName", &SaveSlotController::maxCharactersName)
        .Field("isSaveableSlot", &SaveSlotController::isSaveableSlot)
        .Field("vibrationIntensityCurve", &SaveSlotController::vibrationIntensityCurve)
        .Field("dateFontSize", &SaveSlotController::dateFontSize);
}

// A negative limit counts as 0. The dots come on top of the limit: "Bartholomew" with a limit of 8
// becomes "Bartholo...", 11 characters wide.
std::string SaveSlotController::AdaptName(const std::string& name, int max) {
    const size_t limit = static_cast<size_t>(std::max(0, max));
    if (Utf8Length(name) < limit) return name;
    return name.substr(0, Utf8Prefix(name, limit)) + "...";
}

// Writes two lines, the month first and a 24-hour clock. Cutting the time down to its day leaves
// the remainder as the clock, so seven minutes and three seconds past nine reads "09:07:03".
std::string SaveSlotController::DateText(SaveTime::LocalTimePoint time) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{time - day};
    char text[64];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d\n%02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

void SaveSlotController::Awake() {
    saveService_ = Core::Get<ISaveSlotService>();
    progression_ = Core::Get<IProgressionService>();
    input_ = Core::Get<IInputService>();
    localization_ = Core::Get<ILocalizationService>();
    FTUX_ = GetComponent<FTUXComponent>();
    Engine::Handle<SaveSlotController> self(this);
    if (Engine::Button* b = button.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
}

void SaveSlotController::OnDestroy() {
    // A token of 0 means no subscription; only a slot found empty takes one.
    if (localizeToken_ && localization_) localization_->RemoveOnLocalizeEvent(localizeToken_);
    localizeToken_ = 0;
    // The pad would otherwise be left vibrating by a slot that can no longer stop it.
    if (vibrating_ && input_) input_->StopVibration();
}

void SaveSlotController::Setup(int slotNumber) {
    // Stored first, because the loads below read slot_. A slot that is not saveable keeps its
    // number and loads nothing.
    slot_ = slotNumber;
    if (isSaveableSlot) PutDataInSlot();
}

void SaveSlotController::Select() {
    if (Engine::Button* b = button.Get()) b->Select();
}

void SaveSlotController::PutDataInSlot() {
    if (Engine::TextLabel* date = dateText.Get()) date->fontSize = dateFontSize;
    Engine::Handle<SaveSlotController> self(this);
    saveService_->IsSlotEmpty(slot_).Then([self](bool empty) {
        SaveSlotController* me = self.Get();
        if (!me) return;
        if (!empty) {
            // These three load independently, so their labels may fill in any order.
            me->SetName();
            me->SetProgression();
            me->SetTime();
            return;
        }
        if (Engine::TextLabel* date = me->dateText.Get()) date->fontSize = me->dateFontSize * 2;
        // From here on Update ignores the slot, so it cannot be deleted, and a click starts a time
        // attack game.
        me->isEmpty_ = true;
        if (Engine::TextLabel* progress = me->progressText.Get()) progress->Owner().SetActive(false);
        if (Engine::TextLabel* number = me->slotNumberText.Get()) number->Owner().SetActive(false);
        me->RefreshEmptySlotTag(me->slot_);
        // Setup can run again on the same object. A second subscription would overwrite the token
        // of the first, which could then not be removed.
        if (!me->localizeToken_)
            me->localizeToken_ = me->localization_->AddOnLocalizeEvent([self] {
                if (SaveSlotController* s = self.Get()) s->RefreshEmptySlotTag(s->slot_);
            });
        if (Engine::Button* b = me->button.Get())
            if (Engine::Graphic* g = b->targetGraphic.Get()) g->color = Engine::Color{200 / 255.f, 200 / 255.f, 200 / 255.f, 200 / 255.f};
    });
}

// Also runs on a language change, because the label receives finished text and would otherwise
// stay in the old language.
void SaveSlotController::RefreshEmptySlotTag(int slotNumber) {
    if (Engine::TextLabel* date = dateText.Get()) date->Owner().SetActive(false);
    if (Engine::TextLabel* label = newLabel.Get()) label->Owner().SetActive(true);
    Engine::Handle<SaveSlotController> self(this);
    saveService_->IsSaveableSlot(slotNumber).Then([self](bool saveable) {
        SaveSlotController* me = self.Get();
        if (!me) return;
        if (Engine::TextLabel* label = me->newLabel.Get())
            label->SetText(me->localization_->GetLocalizedString(saveable ? me->newGameLabel : me->noSaveLabel));
    });
}

void SaveSlotController::SetName() {
    Engine::Handle<SaveSlotController> self(this);
    saveService_->Load<std::string>(slot_, HeroNameKey, std::string()).Then([self](const std::string& stored) {
        SaveSlotController* me = self.Get();
        if (!me) return;
        // A save without a name shows the localized default, which is not written back to the
        // save.
        const std::string name = stored.empty() ? me->localization_->GetLocalizedString(DefaultHeroNameTerm) : stored;
        // The player sees numbers from 1: slot 0 reads "#1: " and the name.
        if (Engine::TextLabel* number = me->slotNumberText.Get())
            number->SetText("#" + std::to_string(me->slot_ + 1) + ": " + AdaptName(name, me->maxCharactersName));
    });
}

void SaveSlotController::SetProgression() {
    Engine::Handle<SaveSlotController> self(this);
    ProgressionUtils::GetProgressionValueFromSlot(slot_, [self](int value) {
        if (SaveSlotController* me = self.Get())
            if (Engine::TextLabel* progress = me->progressText.Get()) progress->SetText(std::to_string(value) + "%");
    });
}

// A time attack save shows its play time and other saves show when they were saved, so the second
// load depends on the answer to the first.
void SaveSlotController::SetTime() {
    Engine::Handle<SaveSlotController> self(this);
    saveService_->Load<bool>(slot_, TimeAttackKey, false).Then([self](bool timeAttack) {
        SaveSlotController* me = self.Get();
        if (!me) return;
        if (timeAttack) {
            me->saveService_->Load<float>(me->slot_, TimePlayingKey, 0.f).Then([self](float seconds) {
                if (SaveSlotController* s = self.Get())
                    if (Engine::TextLabel* date = s->dateText.Get()) date->SetText(InsideGameTime::GetTimeFormat(seconds));
            });
            return;
        }
        me->saveService_->GetSlotSaveTime(me->slot_).Then([self](SaveTime::LocalTimePoint time) {
            if (SaveSlotController* s = self.Get())
                if (Engine::TextLabel* date = s->dateText.Get()) date->SetText(DateText(time));
        });
    });
}

void SaveSlotController::OnClick() {
    // The slot becomes the current one before the title is told to move on.
    saveService_->SetCurrentSlot(slot_);
    // A new game on an empty slot counts its play time.
    if (isEmpty_) progression_->SetTimeAttack(true);
    if (TitleDirector* title = TitleDirector::Instance()) title->OnSaveSlotSelected();
    if (FTUX_) FTUX_->TriggerEvent();
}

bool SaveSlotController::Selected() const {
    Engine::EventSystem* system = Engine::EventSystem::Current();
    const Engine::Button* b = button.Get();
    // Compares scene objects, since the event system keeps the selected object and not the button.
    return system && b && system->CurrentSelected() == &b->Owner();
}

void SaveSlotController::Update() {
    if (deleting_ || isEmpty_ || !isSaveableSlot || !input_) return;
    // Unscaled time keeps the length of the hold the same whatever the game's time scale.
    const float dt = Engine::Time::UnscaledDeltaTime();
    const auto vibrate = [this] {
        // The timer is limited to its range only further down, so here it can be slightly outside.
        // With 0.01 left and a frame of 0.016 it is -0.006, which reads the curve at 0 and clears
        // vibrating_.
        const float level = vibrationIntensityCurve.Evaluate(std::clamp(deleteTimer_ / timeToDelete, 0.f, 1.f));
        input_->Vibrate(level);
        vibrating_ = deleteTimer_ > 0;
    };
    if (input_->DeleteSlotPressed()) {
        if (Selected()) {
            deleteTimer_ += dt;
            vibrate();
        } else if (vibrating_) {
            // The selection moved on while the pad was shaking: the shake stops with it.
            input_->StopVibration();
            vibrating_ = false;
        }
    } else if (deleteTimer_ > 0) {
        // After release the timer runs back as fast as it rose: 0.6 seconds of holding take 0.6
        // seconds to fade, and pressing again in between goes on from what is left.
        deleteTimer_ -= dt;
        vibrate();
    }
    deleteTimer_ = std::clamp(deleteTimer_, 0.f, timeToDelete);
    if (deleteTimer_ >= timeToDelete) {
        // Cleared before the deletion, so the shake below sees a finished hold.
        deleteTimer_ = 0;
        DeleteSlot(slot_);
        input_->StopVibration();
        vibrating_ = false;
    }
    // Must also run in the frame of the deletion: the slot then counts as empty and Update returns
    // early, so this call is what puts the child back in the centre.
    Shake();
}

void SaveSlotController::Shake() {
    Engine::Transform& transform = Owner().GetTransform();
    if (transform.Children().empty()) return;
    auto* child = transform.Children().front()->Owner().GetComponent<Engine::RectTransform>();
    if (!child) return;
    // Moves the first child, not the slot itself. The radius is twice the timer, so half a second
    // of holding shakes within 1 unit and a full second within 2.
    child->SetAnchoredPosition(deleteTimer_ > 0 ? RandomInsideUnitCircle() * (deleteTimer_ * 2) : Engine::Vec2{0, 0});
}

void SaveSlotController::DeleteSlot(int slotNumber) {
    // Ignores a second request until the pop-in animation has ended.
    if (deleting_) return;
    deleting_ = true;
    // Set at once, without waiting for the save service's answer in Setup, so a click in between
    // already counts as one on an empty slot.
    isEmpty_ = true;
    saveService_->RemoveSlot(slotNumber);
    // The current slot would come back with the next write into it (a text speed or a name
    // changed in the options gives it a save time again): the slot that never saves becomes the
    // current one until the player chooses a slot.
    if (saveService_->CurrentSlot() == slotNumber)
        if (auto* panel = Owner().GetComponentInParent<SavePanelController>())
            if (SaveSlotController* extra = panel->slotWithoutSave.Get(); extra && extra != this)
                saveService_->SetCurrentSlot(extra->Slot());
    // Comes after the removal, so the check for an empty slot sees the new state and the labels
    // switch over.
    Setup(slotNumber);
    Engine::Transform& transform = Owner().GetTransform();
    // The slot collapses to nothing and grows back within a second as an empty one; the easing
    // overshoots full size a little before it settles.
    transform.SetLocalScale({0, 0, 1});
    Engine::Handle<SaveSlotController> self(this);
    Engine::Tweens::Scale(transform, Engine::Vec3{1, 1, 1}, 1).SetEase(Engine::Ease::OutBack).OnComplete([self] {
        if (SaveSlotController* me = self.Get()) me->deleting_ = false;
    });
}

}  // namespace Brem
