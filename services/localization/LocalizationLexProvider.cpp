#include "services/localization/LocalizationLexProvider.hpp"

#include <algorithm>
#include <cctype>

#include "services/container/Core.hpp"
#include "services/database/IDataBase.hpp"

namespace Brem::Services {

LocalizationLexProvider::LocalizationLexProvider() : library_(&Engine::Localization::Current()) { Init(); }

LocalizationLexProvider::LocalizationLexProvider(Engine::Localization& library) : library_(&library) { Init(); }

LocalizationLexProvider::~LocalizationLexProvider() { library_->RemoveLocalizeListener(listener_); }

void LocalizationLexProvider::Init() {
    library_->Reload();
    listener_ = library_->AddLocalizeListener([this] {
        if (!onLocalizeEvent.HasHandlers()) return;
        // A listener may let go of the last holder of this service (a cache reset while the
        // services start again): it stays alive until its listeners have all been told.
        const std::shared_ptr<LocalizationLexProvider> keepAlive = weak_from_this().lock();
        onLocalizeEvent.Invoke();
    });
    LoadLanguage();
}

void LocalizationLexProvider::LoadLanguage() {
    auto db = Core::Get<IDataBase>();
    db->HasEntry(languageSaveKey).Then([this](bool has) { isLanguageSelected_ = has; });
    // With no language listed at all the first code is the tables' default language, which
    // they do not know either: the language then stays as it is.
    db->Load<std::string>(languageSaveKey, library_->FirstLanguageCode()).Then([this](const std::string& code) {
        library_->SetCurrentLanguage(code);
    });
}

void LocalizationLexProvider::SetCurrentLanguage(const std::string& code) {
    library_->SetCurrentLanguage(code);
    isLanguageSelected_ = true;
    Core::Get<IDataBase>()->Set<std::string>(languageSaveKey, code);
}

void LocalizationLexProvider::GetLocalizedString(std::string_view key, std::string_view overrideLanguage,
                                                 std::string& text) {
    Engine::TranslateOptions options;
    std::string languageName;
    if (!overrideLanguage.empty()) {
        languageName = GetLanguageName(overrideLanguage);
        options.overrideLanguage = languageName;
    }
    library_->TryTranslate(key, text, options);
    library_->ApplyGlobalParameters(text);
}

std::string LocalizationLexProvider::GetLocalizedString(std::string_view key, std::string_view overrideLanguage) {
    std::string text;
    GetLocalizedString(key, overrideLanguage, text);
    return text;
}

std::string LocalizationLexProvider::Format(std::string_view pattern, std::string_view value) {
    std::string out;
    out.reserve(pattern.size() + value.size());
    size_t pos = 0;
    while (pos < pattern.size()) {
        size_t at = pattern.find("{0}", pos);
        if (at == std::string_view::npos) {
            out.append(pattern.substr(pos));
            break;
        }
        out.append(pattern.substr(pos, at - pos));
        out.append(value);
        pos = at + 3;
    }
    return out;
}

EndingStrings LocalizationLexProvider::GetEndingString(EndingTypes ending) {
    const std::string number = std::to_string(static_cast<int>(ending));
    EndingStrings strings;
    // This order is the one texts with changing parameters (a rotating excuse) rely on.
    // The texts a player reads of an ending (its hint, story and title) show their term when the
    // tables lack it, so that a table cut short is seen, not a blank record. The no-ending record
    // has no texts, and the next-run intro of an ending may be left out on purpose.
    const bool shown = ending != EndingTypes::None;
    const auto text = [&](const std::string& key) {
        std::string value = GetLocalizedString(key);
        if (shown && value.empty() && !library_->TryTranslate(key, scratch_)) value = key;
        return value;
    };
    strings.hint = text(Format(HintKey, number));
    strings.narration = text(Format(NarrationKey, number));
    strings.nextItroText = GetLocalizedString(Format(NextIntroKey, number));
    strings.title = text(Format(TitleKey, number));
    return strings;
}

std::string LocalizationLexProvider::GetLocalizedCameraZone(std::string_view name) {
    return GetLocalizedString(Format(CameraZoneKey, name));
}

std::string LocalizationLexProvider::GetLocalizedItem(ItemTypes item) {
    std::string name = EnumUtils<ItemTypes>::ToString(item);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return GetLocalizedString(Format(ItemsKey, name));
}

}  // namespace Brem::Services
