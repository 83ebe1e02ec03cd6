#pragma once
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/contracts/HintList.hpp"
#include "services/util/ListScroll.hpp"

namespace Engine {
class Button;
class RectTransform;
class Transform;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

class EndingData;
class EndingPositionMarker;
class HintElement;

namespace Services {
class IEventService;
class IPauseMenuController;
class IProgressionService;
}  // namespace Services

/// The hints page of the pause menu: one row per ending whose hint the slot has collected and
/// that is not unlocked yet, in catalogue order. While the hero carries the map or the compass a
/// row can be marked; the marked ending's place in the level is announced for the compass and the
/// minimap to point at. The rows are made on the first showing (or the first map or compass
/// pick-up) and live as long as the page; later hints are appended one per pick-up.
class HintList : public Engine::Component, public Services::IHintList {
public:
    /// The marker of the marked row (kept across pages: the items read it when they come).
    static Engine::Handle<EndingPositionMarker> currentMarker;

    Engine::Handle<HintElement> hintElementBase;
    Engine::Handle<Engine::Button> backButton;
    Engine::Handle<Services::IPauseMenuController> controller;
    Engine::Handle<Engine::RectTransform> viewport;
    Engine::Handle<Engine::RectTransform> content;
    VerticalLayoutScrollTweener scrollTweener;
    std::vector<Engine::Handle<HintElement>> hints;
    std::shared_ptr<Services::IProgressionService> progression;
    std::shared_ptr<Services::IEventService> events;
    bool markHints = false;
    int markedHint = -1;
    bool initialized = false;

    static void Describe(Engine::TypeBuilder<HintList>& t);

    /// The pause menu sets the page up when it initialises (the page may be inactive then).
    void Setup();
    /// The pause menu's hints button: shows the page, sliding it up into place.
    void ShowHintsMenu();
    /// Scrolls the row into view.
    void PointToHint(Engine::Transform& childTransform);
    void MarkHint(int index);
    /// Shows or hides the rows' search buttons; on, it marks the first row.
    void SetHintSelectionActive(bool active);
    /// Appends the row of the next collected hint after the last row.
    void AddNewHint();
    /// The rows have been made.
    bool Filled() const { return filled_; }

    Engine::Component* CurrentMarker() const override;

protected:
    void Awake() override;

private:
    void Initialize();
    void FillHints();
    void AddHint(const std::shared_ptr<EndingData>& ending);
    bool Listed(const EndingData& ending) const;

    bool filled_ = false;
};

}  // namespace Brem
