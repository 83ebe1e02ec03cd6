#pragma once
#include "engine/Math.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// A drop shadow of its element: the element's graphic and text drawn once more under
/// themselves, moved by `effectDistance` (canvas units in the element's own space: x right, y up,
/// so (1, -1) falls to the lower right) and in `effectColor`. The shadow follows the shapes
/// drawn: the pixels of the glyphs and of the sprite, with their own alpha multiplied in unless
/// `useGraphicAlpha` is off (then every drawn pixel casts the colour's alpha). It fades with the
/// element's canvas groups and stays inside its masks.
class Shadow : public UIBehaviour {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    Vec2 EffectDistance() const { return effectDistance; }
    void SetEffectDistance(Vec2 distance) { effectDistance = distance; }
    Color EffectColor() const { return effectColor; }
    void SetEffectColor(Color color) { effectColor = color; }

    static void Describe(TypeBuilder<Shadow>& t);
};

}  // namespace Engine
