/*
 * Holds an ending's authored fields and a lazily filled cache of its localized texts. The first
 * text asked for fetches all of them through ForceRefreshStrings, which also subscribes the record
 * to language changes; each later change fetches them again. The cache and the subscription belong
 * to one object and are never copied, and the destructor ends the subscription.
 */
#include "run/endings/EndingData.hpp"

#include "services/container/Core.hpp"

namespace Brem {

namespace {

// One reference for every record, taken on first use. It is weak so that a new service (a new
// start of the services) is picked up instead of a stale one.
std::shared_ptr<Services::ILocalizationService> Localization() {
    static std::weak_ptr<Services::ILocalizationService> shared;
    std::shared_ptr<Services::ILocalizationService> service = shared.lock();
    if (!service) {
        service = Core::Get<Services::ILocalizationService>();
        shared = service;
    }
    return service;
}

}  // namespace

// The new record starts without texts or subscription, since the other's token stands for a
// callback bound to the other object.
EndingData::EndingData(const EndingData& other) { CopyFields(other); }

// The cached texts are dropped because the ending may now be a different one. An existing
// subscription stays, as its callback is bound to this object and reads the new endingType.
EndingData& EndingData::operator=(const EndingData& other) {
    if (this != &other) {
        CopyFields(other);
        endingStrings_.reset();
    }
    return *this;
}

// The callback captures `this`, so it must be removed before the record is gone.
EndingData::~EndingData() { Unsubscribe(); }

// A new authored field has to be added here as well as in Describe, or copies, including those in
// the catalogue, silently lose it.
void EndingData::CopyFields(const EndingData& other) {
    enabled = other.enabled;
    priority = other.priority;
    endingType = other.endingType;
    skinToChange = other.skinToChange;
    changeSkinMode = other.changeSkinMode;
    keyToRenameOnNextRun = other.keyToRenameOnNextRun;
    overrideName = other.overrideName;
    amountOfDaysPassed = other.amountOfDaysPassed;
    progressionValue = other.progressionValue;
    animationDelay = other.animationDelay;
    endingPic = other.endingPic;
    LutTexture = other.LutTexture;
}

// The reference points into the cache, which a language change or an assignment replaces. Copy the
// text to keep it for longer, as the ending scene does with the narration.
const std::string& EndingData::Title() const {
    GetEndingStringsIfNull();
    return endingStrings_->title;
}

const std::string& EndingData::Narration() const {
    GetEndingStringsIfNull();
    return endingStrings_->narration;
}

const std::string& EndingData::Hint() const {
    GetEndingStringsIfNull();
    return endingStrings_->hint;
}

const std::string& EndingData::NextIntroText() const {
    GetEndingStringsIfNull();
    return endingStrings_->nextItroText;
}

void EndingData::GetEndingStringsIfNull() const {
    if (!endingStrings_) ForceRefreshStrings();
}

void EndingData::ForceRefreshStrings() const {
    std::shared_ptr<Services::ILocalizationService> service = Localization();
    endingStrings_ = service->GetEndingString(endingType);
    // An expired subscription locks to null and so differs from the current service, which leads
    // to a new subscription. During a language change the service is the same one, so the callback
    // doesn't subscribe again.
    if (subscribedTo_.lock() != service) {
        Unsubscribe();
        Subscribe();
    }
}

void EndingData::Subscribe() const {
    std::shared_ptr<Services::ILocalizationService> service = Localization();
    // A language change fetches the texts of every record that has been shown.
    localizeToken_ = service->AddOnLocalizeEvent([this] { ForceRefreshStrings(); });
    subscribedTo_ = service;
}

// When the service is already gone there is nothing to remove it from, and only the record's own
// state is cleared. Calling this without a subscription does nothing.
void EndingData::Unsubscribe() const {
    if (std::shared_ptr<Services::ILocalizationService> service = subscribedTo_.lock())
        service->RemoveOnLocalizeEvent(localizeToken_);
    subscribedTo_.reset();
    localizeToken_ = 0;
}

// One object is shared by all callers, so a change made through the pointer would be seen by each
// of them.
const std::shared_ptr<EndingData>& EndingData::None() {
    static const std::shared_ptr<EndingData> none = std::make_shared<EndingData>();
    return none;
}

void EndingData::Describe(Engine::TypeBuilder<EndingData>& t) {
    t.Field("enabled", &EndingData::enabled)
        .Field("priority", &EndingData::priority)
        .Field("endingType", &EndingData::endingType)
        .Field("skinToChange", &EndingData::skinToChange)
        .Field("changeSkinMode", &EndingData::changeSkinMode)
        .Field("keyToRenameOnNextRun", &EndingData::keyToRenameOnNextRun)
        .Field("overrideName", &EndingData::overrideName)
        .Field("amountOfDaysPassed", &EndingData::amountOfDaysPassed)
        .Field("progressionValue", &EndingData::progressionValue)
        .Field("animationDelay", &EndingData::animationDelay)
        .Field("endingPic", &EndingData::endingPic)
        .Field("LutTexture", &EndingData::LutTexture);
}

}  // namespace Brem
