#pragma once
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/UIBehaviour.hpp"
#include "engine/ui/UIEventData.hpp"
#include "engine/ui/UITypes.hpp"

namespace Engine {

template <class T> class TypeBuilder;
class Graphic;
class Selectable;

/// The tints of a selectable's states (multiplied by `colorMultiplier`, reached over
/// `fadeDuration` seconds of unscaled time).
struct SelectableColors {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    Color For(SelectionState state) const;
    static void Describe(TypeBuilder<SelectableColors>& t);
};

/// The sprites of a selectable's states for a sprite swap (the Normal state shows the target
/// image's own sprite; a state without a sprite shows it too).
struct SelectableSprites {
    SpriteRef highlightedSprite;
    SpriteRef pressedSprite;
    SpriteRef selectedSprite;
    SpriteRef disabledSprite;

    const SpriteRef& For(SelectionState state) const;
    static void Describe(TypeBuilder<SelectableSprites>& t);
};

/// How a selectable finds its neighbours for keyboard and controller moves. Explicit
/// neighbours are the `selectOn...` fields (none: no move that way).
struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Handle<Selectable> selectOnUp;
    Handle<Selectable> selectOnDown;
    Handle<Selectable> selectOnLeft;
    Handle<Selectable> selectOnRight;

    static void Describe(TypeBuilder<Navigation>& t);
};

/// A UI element that can be selected (given the keyboard and controller focus), pressed and
/// moved away from. Its state is Disabled while it or a canvas group above it is not
/// interactable; Pressed while a pointer pressed on it is over it; Selected while it holds the
/// event system's selection; Highlighted while a pointer is over it; Normal otherwise. Each
/// state change is shown by its transition on the target graphic (a colour tint or a sprite
/// swap of a UIImage) and passed to OnStateTransition.
///
/// Moves (arrows, stick, pad) go to the neighbour in that direction: the explicit one, or the
/// nearest interactable selectable that way (preferring ones straight ahead), or none. A press
/// with a pointer selects it. A derived type (the game's own widgets) extends any of the event
/// handlers; each base handler keeps the state right and should run too.
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    SelectableColors colors;
    SelectableSprites spriteState;
    /// What the transition works on (a UIImage for a sprite swap).
    Handle<Graphic> targetGraphic;
    Navigation navigation;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Interactable itself and through its canvas groups.
    bool IsInteractable() const;
    SelectionState CurrentState() const { return state_; }
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }
    /// Holds the current event system's selection.
    bool HasSelection() const;

    /// Takes the selection of the current event system.
    virtual void Select();

    /// The neighbour a move in a direction goes to (none: nullptr).
    virtual Selectable* FindSelectableOnLeft();
    virtual Selectable* FindSelectableOnRight();
    virtual Selectable* FindSelectableOnUp();
    virtual Selectable* FindSelectableOnDown();
    /// The nearest interactable selectable in a direction (screen space: x right, y up), the
    /// automatic navigation's choice.
    Selectable* FindSelectable(Vec2 direction);

    /// Every enabled selectable of the world, in the order they were enabled.
    static const std::vector<Selectable*>& All();

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnMove(AxisEventData& e) override;

    static void Describe(TypeBuilder<Selectable>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Shows a state (at once, or over the fade time).
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Called after every state change has been shown, with the new state.
    virtual void OnStateTransition(SelectionState /*state*/, bool /*instant*/) {}
    /// Works the state out again and shows it when it changed.
    void EvaluateAndTransition(bool instant);
    /// Shows the pressed state for a moment (a submit).
    void FlashPressed();
    /// Moves the selection to `target` (nothing for none or for a move nobody takes).
    void Navigate(AxisEventData& e, Selectable* target);

    SelectionState ComputeState() const;

private:
    Vec2 ScreenCenter() const;
    Vec2 ScreenEdgePoint(Vec2 direction) const;

    SelectionState state_ = SelectionState::Normal;
    bool shown_ = false;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    float pressedFlash_ = 0;
};

}  // namespace Engine
