#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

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

    const TextLayout& LaidOutIn(Vec2 room) { return LaidOutIn(room, style.align); }
    const TextLayout& LaidOutIn(Vec2 room, Align align);

    /// The part of `area` beside the caret of `caretOf`, and the alignment that keeps the text by it.
    std::pair<Rect, Align> BesideCaret(Rect area);

    /// How many characters of a single line come before this screen point, in their reading order.
    std::size_t CaretAt(Vec2 pixel);

    /// The middle of a caret after that many characters, in its own units.
    Vec2 CaretCentre(const TextLayout& layout, Rect area, std::size_t characters) const;

    std::optional<std::size_t> caret;  // drawn after that many characters
    Handle<Label> caretOf;             // a placeholder's field, whose empty text's caret this text stands beside
    std::unique_ptr<Cache> cache;
};

}  // namespace gabblo
