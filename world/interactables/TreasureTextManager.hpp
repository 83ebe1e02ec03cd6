#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class TextLabel;
}

namespace Brem {

namespace Services {
class ILocalizationService;
}

/// The item banner: one text that pops in (0.8 s), holds and pops out (0.3 s), naming the item
/// the hero picked or showing a message of another level object. A shown item name follows a
/// change of language. A new message does not stop one that is showing: both run.
class TreasureTextManager : public Engine::Component, public Services::ITreasureTextManager {
public:
    Engine::Handle<Engine::TextLabel> text;
    float holdTime = 3;
    ItemTypes currentItem = ItemTypes::None;

    static constexpr float PopInTime = 0.8f;
    static constexpr float PopOutTime = 0.3f;

    static void Describe(Engine::TypeBuilder<TreasureTextManager>& t);
    static TreasureTextManager* Instance();

    void DisplayMessage(ItemTypes item) override;
    void DisplayMessage(const std::string& message, float overrideTime, float initialDelay,
                        std::function<void()> onComplete);
    void DisplayMessageByLocalizationKey(const std::string& messageKey, float overrideTime = -1,
                                         std::function<void()> onComplete = {},
                                         const std::vector<std::string>& parameters = {}) override;
    /// The banner's text becomes the current item's name in the current language.
    void SetItemText();

    /// `pattern` with "{0}", "{1}", ... replaced by the parameters of that place.
    static std::string FormatPositional(const std::string& pattern, const std::vector<std::string>& parameters);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(float hold, float initialDelay, std::function<void()> onComplete);
    std::shared_ptr<Services::ILocalizationService> localization_;
    EventToken languageToken_ = 0;
};

}  // namespace Brem
