#pragma once
#include <memory>

#include "engine/Object.hpp"
#include "engine/ui/Selectable.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
class Button;
class SceneObject;
class TextLabel;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

class EndingData;
class HintList;

namespace Services {
class IProgressionService;
}

/// One row of the hints page: the ending's number and its hint, a mark shown on the row the
/// map and the compass point at, and the search button that marks the row.
class HintElement : public Engine::Selectable, public Engine::ISubmitHandler {
public:
    Engine::Handle<Engine::SceneObject> mark;
    Engine::Handle<Engine::TextLabel> number;
    Engine::Handle<Engine::TextLabel> description;
    Engine::Handle<Engine::Button> hintSearchButton;
    std::shared_ptr<EndingData> Data;
    Engine::Handle<HintList> controller;
    std::shared_ptr<Services::IProgressionService> progression;

    static void Describe(Engine::TypeBuilder<HintElement>& t);

    void Setup(std::shared_ptr<EndingData> data, HintList* list);
    /// The ending's number followed by ":" and its hint, in the current language.
    void RefreshText();
    void SetMarkActive(bool active);
    bool MarkActive() const;
    /// Marks this row (a submit, the search button): nothing when it is marked already.
    void MarkHint();
    void ActivateHintSearchButton(bool active);

    void OnSelect(Engine::BaseEventData& e) override;
    void OnSubmit(Engine::BaseEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    EventToken localizeToken_ = 0;
    bool listening_ = false;
};

}  // namespace Brem
