#pragma once

namespace Stridekit::Extras {

class UIMenuItem;

/// A kit menu as its items and renderers see it: it shows and hides, takes input while shown,
/// and selects and confirms its items.
class IMenu {
public:
    virtual ~IMenu() = default;
    virtual bool AcceptingInput() const = 0;
    virtual void SetAcceptingInput(bool accepting) = 0;
    /// The index of the selected row among the shown rows; -1 before the first selection.
    virtual int CurrentSelection() const = 0;
    virtual void Refresh() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Select(UIMenuItem& item) = 0;
    virtual void Activate(UIMenuItem& item) = 0;
};

/// How one row of a menu looks: it shows its item's texts and changes when it is selected or
/// confirmed. Click and MouseOver are bound to the row's pointer events in the row's template.
class IMenuItemRenderer {
public:
    virtual ~IMenuItemRenderer() = default;
    virtual void InitMenuItem(UIMenuItem& item) = 0;
    virtual void Refresh() = 0;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Click() = 0;
    virtual void MouseOver() = 0;
};

}  // namespace Stridekit::Extras
