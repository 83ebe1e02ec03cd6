#pragma once
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Brem::Services {
class ILocalizationService;
class IPrototypeService;
}  // namespace Brem::Services

namespace Engine {
class TextLabel;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Proto {

/// One ending of the prototype's ending scene: it types its text out, says which of the
/// prototype's endings it is, and after a short lock any input goes back to the title.
class EndingManager : public Engine::Component {
public:
    static constexpr int totalEndingCount = 8;

    std::string localizedEndingText;
    std::string localizedProgressionText;
    int endingIndex = 1;
    Engine::Handle<Engine::TextLabel> text;
    Engine::Handle<Engine::TextLabel> progressionText;
    float counter = 0;
    float maxCount = 2;
    int textLenght = 0;
    float textSpeed = 15;
    int currentIndex = 0;

    static void Describe(Engine::TypeBuilder<EndingManager>& t);

    void RefreshTexts();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    double loadedAt_ = 0;
    bool leaving_ = false;
    std::shared_ptr<Brem::Services::ILocalizationService> localization_;
    std::shared_ptr<Brem::Services::IPrototypeService> proto_;
    Brem::EventToken localize_ = 0;
    Brem::EventToken pause_ = 0;
    Brem::EventToken unpause_ = 0;
};

}  // namespace Proto
