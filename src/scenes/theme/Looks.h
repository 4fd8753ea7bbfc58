#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "scenes/theme/Palette.h"

/// The theme's sprites and text styles, for components that swap them.
namespace gabblo::Looks {

/// How far a chunky shape's face stands above its bottom edge.
inline constexpr float depth = 12;
inline constexpr float round = 1000;

/// Outlined, glossy and thick: buttons, badges, ribbons.
Sprite Chunky(Tone tone, float radius = 32);
Sprite Pressed(Tone tone, float radius = 32);

Sprite Panel();

/// A light tile that lies on a panel, and a hollow that is sunk into one.
Sprite Card(Color outline = Palette::ink);
Sprite Well(float radius = 28);

/// Dark and see-through, to carry white text over the stage.
Sprite Plate(float radius = round);
Sprite Flat(Paint paint, float radius);

// White signs with an ink outline, where an emoji would not do.
Sprite Cross();
Sprite Tick();
Sprite Arrow(float direction);  ///< 1 points right, -1 left
Sprite Star(Tone tone);
Sprite Coin();

/// White with an ink outline: reads on anything.
TextStyle Heading(float size, Align align = Align::Centre);

/// Ink, wrapping: for paper.
TextStyle Body(float size, Align align = Align::Centre);

}  // namespace gabblo::Looks
