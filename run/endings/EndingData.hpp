#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

/// When an ending's skin is put on the hero.
PIXELRUN_ENUM(ChangeSkinModes, int,
    None = 0,          ///< the ending changes no skin
    BeforeEnding = 1,  ///< the ending scene puts it on before the ending is shown
    OnNewGame = 2,     ///< the next run puts it on when it starts
    OnLoadScreen = 3  ///< the loading screen or the gallery puts it on before the next run
)

/// One ending's record: whether it can be reached, its place in the catalogue, what it does to
/// the next run (skin, name, days, points) and how the ending scene shows it. Authored in the
/// ending's object template (EndingBehaviour).
///
/// Its four texts come from the localization service on first use and are fetched again after
/// every change of language. A copy carries the authored fields only; its texts are fetched
/// anew.
class EndingData {
public:
    bool enabled = false;
    /// Sort key of the catalogue; lower comes first.
    int priority = 10000;
    EndingTypes endingType = EndingTypes::None;
    HeroSkinTypes skinToChange = HeroSkinTypes::Normal;
    ChangeSkinModes changeSkinMode = ChangeSkinModes::None;
    /// Localization key of the hero's new name (or name prefix) for the next run; "" for none.
    std::string keyToRenameOnNextRun;
    /// The key replaces the whole name instead of setting a prefix.
    bool overrideName = false;
    int amountOfDaysPassed = 1;
    int progressionValue = 1;
    /// Scaled seconds the ending scene waits before typing the narration.
    float animationDelay = 5;
    /// The ending's picture in the gallery.
    Engine::SpriteRef endingPic;
    /// Content path of the colour-grading lookup texture of the ending scene ("" for none).
    std::string LutTexture;

    EndingData() = default;
    EndingData(const EndingData& other);
    EndingData& operator=(const EndingData& other);
    ~EndingData();

    EndingTypes endingId() const { return endingType; }
    const std::string& Title() const;
    const std::string& Narration() const;
    const std::string& Hint() const;
    const std::string& NextIntroText() const;

    /// Fetches the texts when none are cached.
    void GetEndingStringsIfNull() const;
    /// Fetches the texts again.
    void ForceRefreshStrings() const;

    /// The shared record of "no ending": the defaults with endingType None.
    static const std::shared_ptr<EndingData>& None();

    static void Describe(Engine::TypeBuilder<EndingData>& t);

private:
    void CopyFields(const EndingData& other);
    void Subscribe() const;
    void Unsubscribe() const;

    mutable std::optional<Services::EndingStrings> endingStrings_;
    mutable std::weak_ptr<Services::ILocalizationService> subscribedTo_;
    mutable EventToken localizeToken_ = 0;
};

}  // namespace Brem
