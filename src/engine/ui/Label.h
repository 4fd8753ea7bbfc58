#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace gabblo {

enum class Align { Start, Centre, End };  ///< left to right, or top to bottom

struct TextStyle {
    float size = 40;  ///< in canvas units
    Color color;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    float shadow = 0;  ///< how far below the text a copy in the outline's colour lies
    Align align = Align::Centre;
    Align verticalAlign = Align::Centre;
    bool wrap = false;

    bool operator==(const TextStyle&) const = default;
};

/// Text, with emoji. What does not fit the rectangle shrinks until it does.
class Label : public Graphic {
public:
    Label();
    ~Label() override;

    std::string text;
    TextStyle style;

    /// Obeys <color=#RRGGBB[AA]>, <size=N> and <b>. Never set it on a label that shows a name.
    bool richText = false;

    /// Of the text at its full size, in canvas units.
    Vec2 PreferredSize();

    void Draw(UiMesh& mesh, Rect area) override;

private:
    struct Cache;
    std::unique_ptr<Cache> cache;
};

}  // namespace gabblo
