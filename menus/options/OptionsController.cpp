/*
 * Connects the rows of the options menu with the services behind them and animates the menu in and
 * out. Setup looks up the services, subscribes to their events, fills the rows and then attaches
 * the listeners that carry the player's edits back. Changes from outside arrive through the
 * subscriptions and are written into the rows. Show and Hide set visible_ at once, while sequence_
 * plays the movement that follows. Closing also persists the databases and runs the callbacks
 * waiting in onNextClose_.
 */
#include "menus/options/OptionsController.hpp"

#include <algorithm>
#include <cctype>

#include "engine/SceneObject.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/frontend/LanguageSelectable.hpp"
#include "menus/options/OptionInputParam.hpp"
#include "menus/options/OptionNumberLevels.hpp"
#include "menus/options/OptionSelectable.hpp"
#include "menus/options/OptionTabs.hpp"
#include "menus/options/OptionUnlockable.hpp"
#include "menus/options/OptionalService.hpp"
#include "menus/options/ResolutionOptionSelectable.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/database/DatabaseUtils.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/localization/ILocalizationParametersService.hpp"
#include "services/log/ILogService.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Brem {

using Services::Events;

void OptionsController::Describe(Engine::TypeBuilder<OptionsController>& t) {
    using C = OptionsController;
    // The strings name the fields for the type description and do not follow a renamed member by
    // themselves. A row may be left unset, which is why the methods below test what Get() returns
    // before using it.
    t.Field("tabs", &C::tabs)
        .Field("fullScreen", &C::fullScreen)
        .Field("vSync", &C::vSync)
        .Field("resolution", &C::resolution)
        .Field("masterVolume", &C::masterVolume)
        .Field("musicVolume", &C::musicVolume)
        .Field("FXVolume", &C::FXVolume)
        .Field("language", &C::language)
        .Field("screamersAllowed", &C::screamersAllowed)
        .Field("textSpeed", &C::textSpeed)
        .Field("palette", &C::palette)
        .Field("heroName", &C::heroName)
        .Field("princessName", &C::princessName)
        .Field("villainName", &C::villainName)
        .Field("scenesWithoutUnlockables", &C::scenesWithoutUnlockables)
        .Field("invertXAxis", &C::invertXAxis)
        .Field("invertYAxis", &C::invertYAxis)
        .Field("keyboardControlType", &C::keyboardControlType)
        .Field("joystickControlType", &C::joystickControlType)
        .Field("twitchEnabled", &C::twitchEnabled)
        .Field("subscribersOnly", &C::subscribersOnly)
        .Field("heroRepeat", &C::heroRepeat)
        .Field("raffleMode", &C::raffleMode)
        .Field("randomSkin", &C::randomSkin)
        .Field("switchUI", &C::switchUI)
        .Field("twitchChannel", &C::twitchChannel)
        .Field("chatHero", &C::chatHero)
        .Field("_streamerLog", &C::_streamerLog)
        .Field("applyButton", &C::applyButton)
        .Field("audioMixer", &C::audioMixer)
        .Field("masterLevelData", &C::masterLevelData)
        .Field("fxLevelData", &C::fxLevelData)
        .Field("musicLevelData", &C::musicLevelData)
        .Field("containerBackground", &C::containerBackground)
        .Field("optionsPanel", &C::optionsPanel);
}

std::string OptionsController::SimplifyName(const std::string& name) {
    // Only the part after the last slash is kept, in lower case: "channels/MyName" and "MyName"
    // both give "myname", and a text ending in a slash gives an empty string.
    const size_t slash = name.rfind('/');
    std::string out = slash == std::string::npos ? name : name.substr(slash + 1);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// --- start-up ---

void OptionsController::Setup() {
    // Setup can be reached from loading the record, from registering the menu and from showing it.
    // The flag, set before any work, keeps the handlers from being attached twice.
    if (setUp_) return;
    setUp_ = true;
    // A menu shown in the frame it was built stays shown; otherwise it waits hidden.
    if (!visible_) Owner().SetActive(false);
    // The label sits on the same object as the Localize component. It must be found before the
    // next line, which blanks the message through logText_.
    if (Engine::Localize* log = _streamerLog.Get()) logText_ = log->Owner().GetComponent<Engine::TextLabel>();
    SetStreamerLog("");
    if (Engine::UIImage* background = containerBackground.Get()) {
        // The colour is read before the alpha is cleared, so the remembered one keeps its original
        // alpha.
        originalBackgroundColor_ = background->GetColor();
        if (!visible_) background->SetAlpha(0);
    }

    // Any of these may be null in a reduced set-up. Each block below tests its own service, so the
    // others still work.
    options_ = OptionalService<Services::IOptionsService>();
    slotOptions_ = OptionalService<Services::ISlotOptionsService>();
    mainOptions_ = OptionalService<Services::IMainDatabaseOptionsService>();
    parameters_ = OptionalService<Services::ILocalizationParametersService>();
    progression_ = OptionalService<Services::IProgressionService>();
    scenes_ = OptionalService<Services::ISceneService>();
    // The handlers capture this handle and not the raw pointer. One that is called after the menu
    // is gone gets null from Get() and does nothing.
    const Engine::Handle<OptionsController> self(this);

    if (scenes_) {
        // An open menu does not stay up across a scene change. It closes through SetVisible, so
        // the databases are persisted as with any other closing.
        const EventToken token = scenes_->AddOnSceneChanged([self](Services::SceneData) {
            if (OptionsController* c = self.Get(); c && c->Visible()) c->SetVisible(false);
        });
        // The undo function holds its own shared pointer, so the service is still there when
        // OnDestroy removes the handler.
        unsubscribe_.push_back([s = scenes_, token] { s->RemoveOnSceneChanged(token); });
    }
    if (parameters_) {
        const EventToken token = parameters_->AddOnParametersChanged([self] {
            if (OptionsController* c = self.Get()) c->ShowNames();
        });
        unsubscribe_.push_back([p = parameters_, token] { p->RemoveOnParametersChanged(token); });
    }
    if (progression_) {
        // Loaded progress may belong to a different state of unlocks, so the palette goes back to
        // its first entry. An ending unlocked during play only refills the list and leaves the
        // choice as it is.
        const EventToken loaded = progression_->AddOnProgressionLoaded([self] {
            if (OptionsController* c = self.Get()) c->RefreshUnlockableOptions(true);
        });
        const EventToken unlocked = progression_->AddOnEndingUnlocked([self](const EndingData&) {
            if (OptionsController* c = self.Get()) c->RefreshUnlockableOptions(false);
        });
        unsubscribe_.push_back([p = progression_, loaded, unlocked] {
            p->RemoveOnProgressionLoaded(loaded);
            p->RemoveOnEndingUnlocked(unlocked);
        });
    }
    if (slotOptions_) {
        // The value comes from the service that owns it, so the row is only brought into line,
        // with the same true argument that ShowRows uses for this row.
        const EventToken token = slotOptions_->AddOnDataChanged([self](const Services::SlotOptionsData& d) {
            OptionsController* c = self.Get();
            if (OptionSelectable* row = c ? c->textSpeed.Get() : nullptr) row->SetElement<float>(d.textSpeedScale, true);
        });
        unsubscribe_.push_back([s = slotOptions_, token] { s->RemoveOnDataChanged(token); });
    }
    if (mainOptions_) {
        const EventToken token = mainOptions_->AddOnDataChanged([self](const Services::MainDatabaseOptionsData& d) {
            OptionsController* c = self.Get();
            if (OptionSelectable* row = c ? c->screamersAllowed.Get() : nullptr)
                row->SetElement<bool>(d.screamersAllowed, true);
        });
        unsubscribe_.push_back([m = mainOptions_, token] { m->RemoveOnDataChanged(token); });
    }
    // This subscription and the next name the menu's object as their owner and add no entry to
    // unsubscribe_.
    Events::Subscribe<Services::E_StreamerModeConnection>(
        &Owner(), std::function<void(const Services::E_StreamerModeConnection&)>([self](const Services::E_StreamerModeConnection& e) {
            if (OptionsController* c = self.Get()) c->SwitchStreamerOptions(e.connected);
        }));
    Events::Subscribe<Services::E_StreamerModeError>(
        &Owner(), std::function<void(const Services::E_StreamerModeError&)>([self](const Services::E_StreamerModeError& e) {
            OptionsController* c = self.Get();
            if (!c) return;
            // An exception_ptr can only be examined by rethrowing it. Something not derived from
            // std::exception leaves the kind as "Exception" and the text empty.
            std::string kind = "Exception", what;
            if (e.exception) {
                try {
                    std::rethrow_exception(e.exception);
                } catch (const std::exception& ex) {
                    kind = typeid(ex).name();
                    what = ex.what();
                } catch (...) {
                }
            }
            if (auto log = Core::Log()) {
                log->Error(kind + ": " + e.nonLocalizedMessage);
                log->Error("Stack Trace: " + what);
            }
            // The log gets the untranslated message, while the player sees the translated term.
            c->SetStreamerLog(e.localizedMessageKey);
        }));

    // Shows or hides the streamer rows according to the stored setting. It runs before
    // AttachListeners, so setting the enabled row here cannot reach the streamer service.
    if (options_) SwitchStreamerOptions(options_->TwitchEnabled());
    // The rows are filled before they get listeners. In the other order, showing a stored volume
    // could come back as a player's change and be saved again.
    ShowRows();
    AttachListeners();
}

void OptionsController::ShowRows() {
    // Without the options service no row is filled, not even the names and slot rows that other
    // services supply. AttachListeners stops on the same condition.
    if (!options_) return;
    Services::IOptionsService& o = *options_;
    // General rows.
    if (auto* r = resolution.Get()) r->SetElement(o.ResolutionIndex(), false);
    if (auto* r = fullScreen.Get()) r->SetElement<bool>(o.Fullscreen(), false);
    if (auto* r = vSync.Get()) r->SetElement<bool>(o.VSync(), false);
    if (auto* r = masterVolume.Get()) r->SetElement(o.GetVolume(AudioGroups::Master), false);
    if (auto* r = musicVolume.Get()) r->SetElement(o.GetVolume(AudioGroups::Music), false);
    if (auto* r = FXVolume.Get()) r->SetElement(o.GetVolume(AudioGroups::FX), false);
    // The enum travels as its number, and the listener casts the element's intValue back, so the
    // row's entries must carry the enum's own values.
    if (auto* r = keyboardControlType.Get()) r->SetElement<int>(static_cast<int>(o.KeyboardControlType()), false);
    if (auto* r = invertXAxis.Get()) r->SetElement<bool>(o.InvertXAxis(), false);
    if (auto* r = invertYAxis.Get()) r->SetElement<bool>(o.InvertYAxis(), false);
    if (auto* r = joystickControlType.Get()) r->SetElement<int>(static_cast<int>(o.JoystickControlType()), false);
    if (auto* r = language.Get()) r->SetElement<std::string>(o.Language(), false);
    // Extra rows and names.
    if (auto* r = textSpeed.Get(); r && slotOptions_) r->SetElement<float>(slotOptions_->TextSpeedScale(), true);
    if (auto* r = screamersAllowed.Get(); r && mainOptions_) r->SetElement<bool>(mainOptions_->ScreamersAllowed(), true);
    // The palette row starts on entry 0 and does not ask the options service for the current
    // palette.
    if (auto* r = palette.Get()) r->SetElement(0, true);
    ShowNames();
    // Streamer rows.
    if (auto* r = twitchEnabled.Get()) r->SetElement<bool>(o.TwitchEnabled(), false);
    if (auto* r = subscribersOnly.Get()) r->SetElement<bool>(o.TwitchOnlySuscribers(), false);
    if (auto* r = heroRepeat.Get()) r->SetElement<bool>(o.TwitchHeroRepeat(), false);
    if (auto* r = raffleMode.Get()) r->SetElement(static_cast<int>(o.TwitchRaffleMode()), false);
    if (auto* r = randomSkin.Get()) r->SetElement<bool>(o.TwitchRandomSkin(), false);
    if (auto* r = switchUI.Get()) r->SetElement<bool>(o.TwitchSwitchUI(), false);
    if (auto* r = twitchChannel.Get()) r->SetText(o.TwitchChannelName());
    if (auto* r = chatHero.Get()) r->SetText(o.TwitchChatHero());
}

void OptionsController::ShowNames() {
    if (!parameters_) return;
    using K = Services::LocalizationParameterKeys;
    // Each row has a try block of its own, so a missing hero name does not keep the other two from
    // being shown.
    auto show = [this](OptionInputParam* row, K key) {
        if (!row) return;
        try {
            row->SetText(parameters_->Item(key));
        } catch (const std::out_of_range&) {
            // A name the slot has no record of yet shows empty.
        }
    };
    show(heroName.Get(), K::hero);
    show(princessName.Get(), K::princess);
    show(villainName.Get(), K::villain);
}

void OptionsController::AttachListeners() {
    const Engine::Handle<OptionsController> self(this);
    // The listeners capture this shared pointer by value, which keeps the service alive for as
    // long as a row holds them.
    auto o = options_;
    if (!o) return;
    // The button only closes the menu. The rows hand their values over as they are edited or left,
    // so no batch of changes is waiting for it.
    if (Engine::Button* apply = applyButton.Get())
        apply->onClick.AddListener([self] {
            if (OptionsController* c = self.Get(); c && c->Visible()) c->SetVisible(false);
        });
    // A missing row is skipped, and a notification without an element is ignored, so the functions
    // below can take a reference.
    auto onChange = [](OptionSelectable* row, std::function<void(const OptionElement&)> fn) {
        if (row) row->onValueChanged.AddListener([fn = std::move(fn)](OptionElement* e) { if (e) fn(*e); });
    };
    onChange(resolution.Get(), [o](const OptionElement& e) { o->SetResolutionIndex(e.intValue); });
    onChange(fullScreen.Get(), [o](const OptionElement& e) { o->SetFullscreen(e.boolValue); });
    onChange(vSync.Get(), [o](const OptionElement& e) { o->SetVSync(e.boolValue); });
    onChange(masterVolume.Get(), [o](const OptionElement& e) { o->SetVolume(AudioGroups::Master, e.intValue); });
    onChange(musicVolume.Get(), [o](const OptionElement& e) { o->SetVolume(AudioGroups::Music, e.intValue); });
    onChange(FXVolume.Get(), [o](const OptionElement& e) { o->SetVolume(AudioGroups::FX, e.intValue); });
    onChange(keyboardControlType.Get(),
             [o](const OptionElement& e) { o->SetKeyboardControlType(static_cast<KeyboardTypes>(e.intValue)); });
    // The horizontal inversion reaches the input only when the player leaves the row.
    if (OptionSelectable* row = invertXAxis.Get())
        row->onDeselected.AddListener([o](OptionElement* e) { if (e) o->SetInvertXAxis(e->boolValue); });
    onChange(invertYAxis.Get(), [o](const OptionElement& e) { o->SetInvertYAxis(e.boolValue); });
    onChange(joystickControlType.Get(),
             [o](const OptionElement& e) { o->SetJoystickControlType(static_cast<JoystickTypes>(e.intValue)); });
    onChange(language.Get(), [o](const OptionElement& e) { o->SetLanguage(e.stringValue); });

    if (auto slot = slotOptions_)
        onChange(textSpeed.Get(), [slot](const OptionElement& e) { slot->SetTextSpeedScale(e.floatValue, true); });
    if (auto main = mainOptions_)
        onChange(screamersAllowed.Get(), [main](const OptionElement& e) { main->SetScreamersAllowed(e.boolValue, true); });
    onChange(palette.Get(), [o](const OptionElement& e) { o->SetPalette(static_cast<PaletteTypes>(e.intValue)); });
    if (auto params = parameters_) {
        using K = Services::LocalizationParameterKeys;
        // A name is stored once its editing ends, not at each keystroke. If the service then
        // reports a parameter change, ShowNames writes the stored text back into the row.
        auto name = [params](OptionInputParam* row, K key) {
            if (row) row->onEndEdit.AddListener([params, key](std::string text) { params->SetItem(key, text); });
        };
        name(heroName.Get(), K::hero);
        name(princessName.Get(), K::princess);
        name(villainName.Get(), K::villain);
    }

    // The streamer settings belong to the streamer service, which keeps them; without one they
    // are kept in the options record, which is where it reads them from.
    auto streamer = OptionalService<Services::IStreamerService>();
    // The streamer service is looked up once, when the listeners are attached, and the lambdas
    // keep that result. One registered later is not picked up by this menu.
    onChange(twitchEnabled.Get(), [o, streamer](const OptionElement& e) {
        if (streamer) streamer->SetEnabled(e.boolValue);
        else o->SetTwitchEnabled(e.boolValue);
    });
    onChange(subscribersOnly.Get(), [o, streamer](const OptionElement& e) {
        if (streamer) streamer->SetAllowOnlySuscribers(e.boolValue);
        else o->SetTwitchOnlySuscribers(e.boolValue);
    });
    onChange(heroRepeat.Get(), [o, streamer](const OptionElement& e) {
        if (streamer) streamer->SetHeroRepeat(e.boolValue);
        else o->SetTwitchHeroRepeat(e.boolValue);
    });
    onChange(raffleMode.Get(), [o, streamer](const OptionElement& e) {
        if (streamer) streamer->SetRaffleMode(static_cast<RaffleMode>(e.intValue));
        else o->SetTwitchRaffleMode(static_cast<RaffleMode>(e.intValue));
    });
    // The random skin and the interface switch go to the options service even when a streamer
    // service exists.
    onChange(randomSkin.Get(), [o](const OptionElement& e) { o->SetTwitchRandomSkin(e.boolValue); });
    onChange(switchUI.Get(), [o](const OptionElement& e) {
        // Stored before the event is sent, so a handler that asks the options service already
        // reads the new value.
        o->SetTwitchSwitchUI(e.boolValue);
        Events::Trigger<Services::E_SwitchStreamerUI>(Services::E_SwitchStreamerUI{e.boolValue});
    });
    if (OptionInputParam* row = twitchChannel.Get())
        row->onEndEdit.AddListener([o, streamer](std::string text) {
            if (streamer) streamer->SetChannelName(SimplifyName(text));
            else o->SetTwitchChannelName(SimplifyName(text));
        });
    if (OptionInputParam* row = chatHero.Get())
        row->onEndEdit.AddListener([o, streamer](std::string text) {
            if (streamer) streamer->SetChatHero(SimplifyName(text));
            else o->SetTwitchChatHero(SimplifyName(text));
        });
    // Subscribed here and not with the other events in Setup, so it exists only when there is an
    // options service. It shows a hero name set from outside the menu.
    Events::Subscribe<Services::E_StreamHeroChange>(
        &Owner(), std::function<void(const Services::E_StreamHeroChange&)>([self](const Services::E_StreamHeroChange& e) {
            OptionsController* c = self.Get();
            if (OptionInputParam* row = c ? c->chatHero.Get() : nullptr) row->SetText(e.username);
        }));
}

// --- streamer rows ---

std::string OptionsController::StreamerLog() const {
    const Engine::Localize* log = _streamerLog.Get();
    // Gives the localization term and not the translated text. Empty means that no message is
    // shown.
    return log ? log->term : std::string();
}

void OptionsController::SetStreamerLog(const std::string& term) {
    Engine::Localize* log = _streamerLog.Get();
    if (!log) return;
    // Clearing the term is only a change to a string and does not touch the label, so the label is
    // blanked by hand. SetTerm and OnLocalize are used only for a real term.
    if (term.empty()) {
        log->term.clear();
        if (Engine::TextLabel* text = logText_.Get()) text->SetText("");
        return;
    }
    log->SetTerm(term);
    log->OnLocalize(true);
}

void OptionsController::SwitchStreamerOptions(bool enabled) {
    // Connecting removes an old message. Disconnecting keeps it and localizes it again, so the
    // error that ended the connection stays readable.
    if (enabled) SetStreamerLog("");
    else if (Engine::Localize* log = _streamerLog.Get(); log && !log->term.empty()) log->OnLocalize(true);
    if (OptionSelectable* row = twitchEnabled.Get()) row->SetElement<bool>(enabled, true);
    // Takes the common base class because the list mixes selectable rows and text inputs. The
    // enabled row is not in the list: it must stay visible for the player to switch the mode on
    // again.
    auto show = [enabled](Engine::Component* row) {
        if (row) row->Owner().SetActive(enabled);
    };
    show(twitchChannel.Get());
    show(chatHero.Get());
    show(subscribersOnly.Get());
    show(heroRepeat.Get());
    show(raffleMode.Get());
    show(randomSkin.Get());
    show(switchUI.Get());
    // The streamer interface needs both the connection and the player's switch. With enabled true
    // and the switch off, the event carries false. It is sent on every call, even when nothing
    // changed.
    const bool active = enabled && options_ && options_->TwitchSwitchUI();
    Events::Trigger<Services::E_SwitchStreamerUI>(Services::E_SwitchStreamerUI{active});
}

// --- palette and language ---

void OptionsController::RefreshUnlockableOptions(bool setDefault) {
    OptionUnlockable* row = palette.Get();
    if (!row) {
        // Without a palette row there is no listener to pass the default on, so the service is
        // told directly.
        if (setDefault && options_) options_->SetPalette(PaletteTypes::Default);
        return;
    }
    // The row must be initialized before its list is filled again. Refresh keeps the current
    // index, which is why the default needs the separate SetElement after it.
    row->TryInitialize();
    row->Refresh();
    if (setDefault) row->SetElement(0, false);
}

void OptionsController::SetLanguage(const std::string& code, bool notify) {
    LanguageSelectable* row = language.Get();
    if (!row) {
        // Without a language row the choice still reaches the game.
        if (notify && options_ && options_->Language() != code) options_->SetLanguage(code);
        return;
    }
    // The list is tested first so that CurrentElement is not asked for an entry of an empty row.
    const OptionElement* current = row->elements.empty() ? nullptr : row->CurrentElement();
    // This ends the circle in which the row sets the language, the service announces it and the
    // announcement arrives here with the code the row already shows.
    if (current && current->stringValue == code) return;
    // The second argument is the inverse of notify, and it is also true before Setup. So notify =
    // true gives false once the menu is set up, but true while it is not, when the row is only
    // moved to the right entry.
    row->SetElement<std::string>(code, !notify || !setUp_);
}

// --- showing and hiding ---

void OptionsController::SetVisible(bool value) {
    // Show and Hide do not make this test themselves, so code that calls them directly has to
    // check the state first.
    if (value == visible_) return;
    if (value) Show();
    else Hide();
}

bool OptionsController::Animating() const { return sequence_.IsActive(); }

void OptionsController::Show() {
    // Set before anything else, so a Setup that runs later finds the menu shown and neither
    // deactivates it nor clears its background.
    visible_ = true;
    StartShowing();
}

void OptionsController::Hide() {
    // The closing animation's last step deactivates the object only if visible_ is false, so the
    // flag must change before the animation starts.
    visible_ = false;
    StartHiding();
}

void OptionsController::StartShowing() {
    // A closing animation still under way would move the same panel against the new one, and its
    // last step is no longer wanted.
    if (sequence_.IsActive()) sequence_.Kill();
    // The panel is put at its starting height before the object becomes active, so it does not
    // first appear where it was left.
    if (Engine::RectTransform* panel = optionsPanel.Get()) panel->GetTransform().SetLocalPosition({0, -450, 0});
    Owner().SetActive(true);
    if (!setUp_ && options_) Setup();
    if (OptionTabs* strip = tabs.Get()) strip->DisplayTab(0);
    Events::Trigger<Services::E_OnOptionsOpened>();

    const Engine::Handle<OptionsController> self(this);
    sequence_ = Engine::Tweens::NewSequence();
    // Unscaled time lets the menu move while the game's own time is slowed or stopped. The tweens
    // joined below are given the same time domain.
    sequence_.SetTimeDomain(Engine::TimeDomain::Unscaled).SetTarget(this);
    if (Engine::UIImage* background = containerBackground.Get())
        sequence_.Join(Engine::Tweens::Fade(*background, BackgroundAlpha, AnimationTime).SetTimeDomain(Engine::TimeDomain::Unscaled));
    if (Engine::RectTransform* panel = optionsPanel.Get())
        sequence_.Join(Engine::Tweens::LocalMoveY(panel->GetTransform(), 0, AnimationTime)
                           .SetEase(Engine::Ease::OutBack)
                           .SetTimeDomain(Engine::TimeDomain::Unscaled));
    // The first tab is displayed at once above, but selected only here, after the joined fade and
    // movement have ended.
    sequence_.AppendCallback([self] {
        OptionsController* c = self.Get();
        if (OptionTabs* strip = c ? c->tabs.Get() : nullptr) strip->SelectTab(0);
    });
}

void OptionsController::StartHiding() {
    // A menu that is already inactive is left alone: nothing is persisted, no closing is announced
    // and the waiting callbacks stay queued.
    if (!Owner().ActiveSelf()) return;
    // The options setters write only to the database's cache, so closing the menu is the moment
    // the changes are persisted. It comes before the event and the callbacks.
    Services::DatabaseUtils::PersistAllDatabases();
    Events::Trigger<Services::E_OnOptionsClosed>();
    std::vector<std::function<void()>> due;
    // The list is emptied by the swap before any callback runs. One that registers itself again is
    // therefore kept for the next closing and does not alter the vector being walked.
    due.swap(onNextClose_);
    for (auto& fn : due) fn();
    if (sequence_.IsActive()) sequence_.Kill();
    const Engine::Handle<OptionsController> self(this);
    sequence_ = Engine::Tweens::NewSequence();
    sequence_.SetTimeDomain(Engine::TimeDomain::Unscaled).SetTarget(this);
    if (Engine::UIImage* background = containerBackground.Get())
        sequence_.Join(Engine::Tweens::Fade(*background, 0, AnimationTime).SetTimeDomain(Engine::TimeDomain::Unscaled));
    if (Engine::RectTransform* panel = optionsPanel.Get())
        sequence_.Join(Engine::Tweens::LocalMoveY(panel->GetTransform(), -1100, AnimationTime)
                           .SetEase(Engine::Ease::OutExpo)
                           .SetTimeDomain(Engine::TimeDomain::Unscaled));
    sequence_.AppendCallback([self] {
        // The object stays active during the animation and is switched off only now, unless the
        // menu has been shown again in the meantime.
        if (OptionsController* c = self.Get(); c && !c->Visible()) c->Owner().SetActive(false);
    });
}

void OptionsController::OnDestroy() {
    // Each entry removes its own handler from a service that may outlive the menu. The list is
    // then cleared, so a second call would have nothing to undo.
    for (auto& undo : unsubscribe_) undo();
    unsubscribe_.clear();
}

}  // namespace Brem
