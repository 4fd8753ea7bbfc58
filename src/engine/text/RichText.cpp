/*
 * Cuts marked-up text into styled spans in one pass from left to right. Each bracketed piece is
 * offered to stacks of open tags, which either take it and change the current style or refuse it,
 * so that it stays text. The spans are views into the caller's text, which must outlive them.
 */
#include "engine/text/RichText.h"

#include <charconv>

namespace gabblo {
namespace {

template <class Number, class Format>
std::optional<Number> NumberAfter(std::string_view tag, std::string_view prefix, Format format) {
    if (!tag.starts_with(prefix)) return std::nullopt;

    Number value{};
    const char* end = tag.data() + tag.size();
    const auto result = std::from_chars(tag.data() + prefix.size(), end, value, format);
    // The number must reach the end of the tag, so "size=12px" gives nothing.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<Color> ColorOf(std::string_view tag) {
    constexpr std::string_view prefix = "color=#";
    const auto value = NumberAfter<std::uint32_t>(tag, prefix, 16);
    // The length tells the two forms apart and rejects the rest: FF000080 has 8 digits, so it
    // becomes FF0000 with an alpha of 128 / 255.
    if (value && tag.size() == prefix.size() + 6) return Color::Hex(*value);
    if (value && tag.size() == prefix.size() + 8) return Color::Hex(*value >> 8, (*value & 255) / 255.0f);
    return std::nullopt;
}

class OpenTags {
public:
    /// False when it is no tag of ours.
    bool Apply(std::string_view tag) {
        if (const auto color = ColorOf(tag)) {
            colors.push_back(*color);
        } else if (const auto size = NumberAfter<float>(tag, "size=", std::chars_format::fixed);
                   size > 0 && size < 1e4f) {
            // The range also keeps out infinity and NaN, which from_chars can read.
            sizes.push_back(*size);
        } else if (tag == "b") {
            ++bold;
        } else if (tag == "/color") {
            // A closing tag with nothing to close is still taken out of the text.
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (tag == "/b") {
            bold = std::max(bold - 1, 0);
        } else {
            return false;
        }
        return true;
    }

    TextSpan Styled(std::string_view text) const {
        return {text, colors.empty() ? std::nullopt : std::optional(colors.back()),
                sizes.empty() ? std::nullopt : std::optional(sizes.back()), bold > 0};
    }

private:
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
    std::vector<TextSpan> spans;
    OpenTags tags;
    std::size_t start = 0;
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        if (close == text.npos) break;

        const TextSpan before = tags.Styled(text.substr(start, open - start));
        // After a refusal `start` stays, and the search goes on right behind this bracket: in "1 <
        // 2 <b>" the first try is " 2 <b" and the next is "b".
        if (!tags.Apply(text.substr(open + 1, close - open - 1))) continue;
        if (!before.text.empty()) spans.push_back(before);
        start = close + 1;
    }
    if (start < text.size()) spans.push_back(tags.Styled(text.substr(start)));
    return spans;
}

}  // namespace gabblo
