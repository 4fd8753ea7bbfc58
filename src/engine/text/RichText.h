#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace gabblo {

/// A stretch of text in one style. What is not set is the label's own.
struct TextSpan {
    std::string_view text;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
};

/// Splits at <color=#RRGGBB[AA]>, <size=N>, <b> and their closing tags, which nest. Anything else is text.
std::vector<TextSpan> ParseRichText(std::string_view text);

}  // namespace gabblo
