#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere. Invalid bytes never fail: they read as U+FFFD.
namespace gabblo::Text {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

/// Without control characters, or any that break a line or turn its direction.
std::string SingleLine(std::string_view text);

/// Without Unicode white space at either end.
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);

/// Code point by code point, whatever the user's locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Whether it is drawn as nothing at all, whatever the typeface, as a joiner or a variation selector is.
bool IsInvisible(char32_t c);

/// Splits into characters as a reader counts them: a letter with its accents, or a joined emoji, is one.
std::vector<std::string_view> Characters(std::string_view text);

/// The first `maxCharacters` whole characters.
std::string Truncate(std::string_view text, std::size_t maxCharacters);

/// With no more than `maxMarks` of the accents that stack on each character; the rest are dropped.
std::string LimitMarks(std::string_view text, std::size_t maxMarks);

/// The bidirectional algorithm's level of each character, whose odd values read right to left. Each paragraph reads
/// the way of its first strong character, and left to right when it has none.
std::vector<std::uint8_t> DirectionLevels(std::span<const std::string_view> characters);

/// The order in which characters of those levels stand on a line from left to right, as indices into them.
std::vector<std::size_t> VisualOrder(std::span<const std::uint8_t> levels);

/// Keeps empty pieces; an empty text gives none.
std::vector<std::string> Split(std::string_view text, char separator);

/// The form in which model names are compared: letters and digits only, in lower case.
std::string NormalizeModelName(std::string_view name);

}  // namespace gabblo::Text
