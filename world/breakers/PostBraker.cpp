/*
 * Shows the text of a broken sign as two torn halves on two balloons. The text is resolved to the
 * current language, cut in the middle, stripped of the excluded characters and given dots on the
 * torn side. OnDamageApplied looks up the balloons, writes both halves once, then gives each
 * balloon a self-contained SignHalf that can rebuild its text without the post. The localization
 * service is shared through a weak pointer; when it has expired, the raw term is shown instead.
 */
#include "world/breakers/PostBraker.hpp"

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/text/Utf16.hpp"
#include "presentation/balloons/DisplayChat.hpp"
#include "services/container/Core.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

std::weak_ptr<Services::ILocalizationService> PostBraker::localization;

namespace {

// A high surrogate is the first of the two UTF-16 units that encode a character above U+FFFF, so a
// cut right after it would leave a broken character on both sides.
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

/// What a half's balloon needs to build its text again after the post's component is gone
/// (the burst destroys it; language changes reach the halves later through their balloons).
struct SignHalf {
    Engine::Handle<DisplayChat> sign;
    // Shared ownership keeps the exclusions alive after the post that listed them is destroyed.
    std::vector<std::shared_ptr<PostBraker::CharacterExclussion>> exclusions;
    Engine::Handle<DisplayChat> half;
    bool left = true;

    void Generate() const {
        DisplayChat* target = half.Get();
        if (!target) return;
        // A sign that no longer exists gives an empty text, which leaves just the dots on the
        // balloon.
        const auto [first, second] = PostBraker::Halves(PostBraker::SignText(sign.Get()));
        // The exclusions run after the cut, so an index counts from the start of the half, and
        // both halves get the same list. "HELLO" is cut into "HE" and "LLO"; excluding 'L' at
        // index 0 leaves the left half alone and gives "HE..." and "...LO".
        const std::string kept = PostBraker::ExcludeCharacters(left ? first : second, exclusions);
        target->SetTextToDisplay(left ? kept + "..." : "..." + kept);
    }
};

}  // namespace

std::u16string& PostBraker::CharacterExclussion::ApplyExclussion(std::u16string& builder) const {
    std::erase(builder, character);
    return builder;
}

std::u16string& PostBraker::IndexedCharacterExclussion::ApplyExclussion(std::u16string& builder) const {
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    // The character must match as well, so a translation with another letter at that place stays
    // whole.
    if (index >= 0 && static_cast<size_t>(index) < builder.size() && builder[static_cast<size_t>(index)] == character)
        builder.erase(static_cast<size_t>(index), 1);
    return builder;
}

void PostBraker::Describe(Engine::TypeBuilder<PostBraker>& t) {
    t.Field("SignMessageLeft", &PostBraker::SignMessageLeft)
        .Field("SignMessageRight", &PostBraker::SignMessageRight)
        .Field("audioSource", &PostBraker::audioSource)
        .Field("excludedCharacters", &PostBraker::excludedCharacters);
}

std::pair<std::string, std::string> PostBraker::Halves(const std::string& text) {
    const std::u16string units = Engine::ToUtf16(text);
    // Five units are cut into 2 and 3, and a single unit leaves the first half empty. The test for
    // a cut above 0 keeps the look at the previous unit inside the text.
    size_t cut = units.size() / 2;
    // Never between the two units of one character.
    if (cut > 0 && cut < units.size() && IsHighSurrogate(units[cut - 1])) ++cut;
    return {Engine::ToUtf8(std::u16string_view(units).substr(0, cut)),
            Engine::ToUtf8(std::u16string_view(units).substr(cut))};
}

std::string PostBraker::ExcludeCharacters(const std::string& text,
                                          const std::vector<std::shared_ptr<CharacterExclussion>>& exclusions) {
    std::u16string units = Engine::ToUtf16(text);
    // Each exclusion works on the result of the one before, so a removal shifts the places that
    // later indexes refer to: once 'A' is taken from "ABC", 'C' is found at index 1 and no longer
    // at 2.
    for (const auto& exclusion : exclusions)
        if (exclusion) exclusion->ApplyExclussion(units);
    return Engine::ToUtf8(units);
}

void PostBraker::Awake() {
    Braker::Awake();
    // A weak pointer that was never set also counts as expired, so this one test covers the first
    // post and a renewed service.
    if (localization.expired()) localization = Core::Get<Services::ILocalizationService>();
}

std::string PostBraker::SignText(const DisplayChat* sign) {
    if (!sign) return {};
    if (sign->useString) return sign->textToDisplay;
    if (auto service = localization.lock()) return service->GetLocalizedString(sign->localizedString);
    return sign->localizedString;
}

void PostBraker::GenerateLeft() { SignHalf{displayChat, excludedCharacters, leftDisplay, true}.Generate(); }

void PostBraker::GenerateRight() { SignHalf{displayChat, excludedCharacters, rightDisplay, false}.Generate(); }

void PostBraker::OnDamageApplied() {
    displayChat = GetComponent<DisplayChat>();
    if (Engine::SceneObject* o = SignMessageLeft.Get()) leftDisplay = o->GetComponent<DisplayChat>();
    if (Engine::SceneObject* o = SignMessageRight.Get()) rightDisplay = o->GetComponent<DisplayChat>();
    if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
    // The sign is disabled but not removed, because the two calls below still read its text.
    if (DisplayChat* sign = displayChat.Get()) sign->SetEnabled(false);
    GenerateLeft();
    GenerateRight();
    if (auto service = localization.lock())
        localizeToken_ = service->AddOnLocalizeEvent([self = Engine::Handle<PostBraker>(this)] {
            if (PostBraker* post = self.Get()) post->GenerateStrings();
        });
    // The balloons keep their own copies of what the halves are made of: the post's component
    // is destroyed by the burst right after this.
    for (bool left : {true, false}) {
        SignHalf half{displayChat, excludedCharacters, left ? leftDisplay : rightDisplay, left};
        if (DisplayChat* balloon = half.half.Get()) balloon->onLocalizationChange.AddListener([half] { half.Generate(); });
    }
    if (Engine::AudioSource* sound = audioSource.Get()) sound->Play();
}

void PostBraker::OnDestroy() {
    // A token of 0 means no subscription was made, as for a post that was never broken.
    if (auto service = localization.lock(); service && localizeToken_ != 0) service->RemoveOnLocalizeEvent(localizeToken_);
    localizeToken_ = 0;
}

}  // namespace Brem
