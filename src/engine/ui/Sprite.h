#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/UiMesh.h"

namespace gabblo {

/// A picture that draws itself into any rectangle.
struct SpriteData {
    std::function<void(UiMesh&, Rect)> draw;
    Vec2 nativeSize{100};
    bool keepsAspect = false;        ///< fitted inside the rectangle instead of stretched over it
    std::optional<float> boxRadius;  ///< set for a box, which a partial fill narrows instead of cutting it off
};

/// Compared by identity. Null means no picture.
using Sprite = std::shared_ptr<const SpriteData>;

/// A rounded box. Like a sliced image, it keeps its corners and edges at any size.
struct BoxStyle {
    Paint fill;
    float radius = 0;
    float outline = 0;  ///< inside the rectangle
    Color outlineColor;
    float depth = 0;  ///< a lip along the bottom, inside the rectangle, that makes it look thick
    Color depthColor;
    float gloss = 0;   ///< opacity of a highlight across the top
    float shadow = 0;  ///< blur of a drop shadow outside the rectangle
    Color shadowColor{0, 0, 0, 0.3f};
};

/// None of these needs a graphics context until it is drawn.
namespace Sprites {

Sprite Box(const BoxStyle& style);

/// The same emoji always gives the same sprite.
Sprite Emoji(const std::string& emoji);
Sprite FromTexture(std::shared_ptr<Texture> texture, float cornerRadius = 0);
Sprite Drawn(std::function<void(UiMesh&, Rect)> draw);

}  // namespace Sprites
}  // namespace gabblo
