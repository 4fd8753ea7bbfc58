#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"

namespace gabblo {

class TextLayout;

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

    /// Of the text at its full size, in canvas units. Text that wraps does so at the present width.
    Vec2 PreferredSize();

    void Draw(UiMesh& mesh, Rect area) override;

private:
    friend class InputField;
    struct Cache;

    const TextLayout& LaidOutIn(Vec2 room);

    /// How many characters of a single line come before this screen point, in their reading order.
    std::size_t CaretAt(Vec2 pixel);

    /// The middle of a caret after that many characters, in its own units.
    Vec2 CaretCentre(const TextLayout& layout, Rect area, std::size_t characters) const;

    std::optional<std::size_t> caret;  // drawn after that many characters
    Handle<Label> caretLead;           // while the text is empty, the caret stands where this one's text begins
    std::unique_ptr<Cache> cache;
};

}  // namespace gabblo
