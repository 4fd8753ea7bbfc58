/*
 * Cleans, compares, cuts and orders UTF-8 text with the help of ICU. Work on single code points
 * decodes the text to UTF-32, changes it there and encodes the result. Work on characters as a
 * reader sees them goes through one shared walk, which yields slices of the caller's text, so that
 * text must outlive them. The direction functions form a pair: the levels that the first computes
 * are the input from which the second derives the order on a line.
 */
#include "base/Text.h"

#include <algorithm>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace gabblo::Text {
namespace {

// Maps one code point to exactly one other, so a letter whose capital form needs two, such as ß,
// stays as it is.
std::string MapCodePoints(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string codePoints = Decode(text);
    for (char32_t& c : codePoints) c = map(static_cast<UChar32>(c));
    return Encode(codePoints);
}

/// Steps through a text character by character. This ICU predates the rule that keeps an Indic conjunct in one
/// character (a consonant, a linking virama and the consonant after it), so the walk adds it. One walk at a time on a
/// thread, since they share the iterator.
class CharacterWalk {
public:
    explicit CharacterWalk(std::string_view text) : text(text) {
        UErrorCode status = U_ZERO_ERROR;
        // An iterator is costly to create, so each thread keeps one and every walk only gives it a
        // new text. The root locale keeps the boundaries independent of the user's language.
        thread_local const std::unique_ptr<icu::BreakIterator> iterator(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        // Refers to the bytes without copying them, and makes the iterator report boundaries as
        // byte offsets, which `Next` uses to slice the text.
        source.adoptInstead(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
        breaks = iterator.get();
        breaks->setText(source.getAlias(), status);
        start = breaks->first();
    }

    /// Empty at the end.
    std::string_view Next() {
        if (start >= std::ssize(text)) return {};

        // Moves on past each boundary that falls inside a conjunct. For a consonant, a linker and
        // a consonant of three bytes each, ICU stops at 6, the linker before it joins, and the
        // next stop at 9 ends the character. Every new boundary is tested again, so longer chains
        // stay whole too.
        int end = breaks->next();
        while (end != icu::BreakIterator::DONE && end < std::ssize(text) && JoinsConjunct(end)) end = breaks->next();
        if (end == icu::BreakIterator::DONE) end = static_cast<int>(text.size());
        const std::string_view character = text.substr(start, end - start);
        start = end;
        return character;
    }

private:
    /// Whether the character that ends at `end` links to the consonant that starts there.
    bool JoinsConjunct(int end) const {
        // Joiners may stand between the linker and the next consonant, so trailing ones are set
        // aside before the last code point is tested.
        std::u32string before = Decode(text.substr(start, end - start));
        while (!before.empty() && before.back() == 0x200D) before.pop_back();
        const char32_t linker = before.empty() ? 0 : before.back();
        const bool isLinker = linker == 0x094D || linker == 0x09CD || linker == 0x0ACD || linker == 0x0B4D ||
                              linker == 0x0C4D || linker == 0x0D4D;
        if (!isLinker) return false;

        UChar32 next = 0;
        int32_t at = end;
        // `Next` calls this only for an `end` short of the text's end, so there is a code point to
        // read here.
        U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), at, std::ssize(text), next);
        UErrorCode status = U_ZERO_ERROR;
        // The letter must share the linker's script; a linker followed by a Latin letter, for
        // instance, leaves the boundary in place.
        return u_charType(next) == U_OTHER_LETTER &&
               uscript_getScript(next, &status) == uscript_getScript(static_cast<UChar32>(linker), &status);
    }

    std::string_view text;
    icu::LocalUTextPointer source;
    icu::BreakIterator* breaks = nullptr;
    int start = 0;
};

bool IsSpace(char32_t c) {
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

}  // namespace

// Every step consumes at least one byte, even of an invalid sequence, so the loop ends for any
// input.
std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < length;) {
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, c);
        codePoints.push_back(c);
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t c : codePoints) {
        char bytes[U8_MAX_LENGTH];
        int length = 0;
        // This macro does not check its input: each value must be a code point of at most
        // U+10FFFF, as those from `Decode` are.
        U8_APPEND_UNSAFE(bytes, length, c);
        text.append(bytes, length);
    }
    return text;
}

std::string SingleLine(std::string_view text) {
    std::u32string codePoints = Decode(text);
    std::erase_if(codePoints, [](char32_t c) {
        const bool breaksOrTurnsLine = (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
        // Tabs and line feeds fall under the first test. They are removed and not replaced by a
        // space, so the words on either side of one run together.
        return c < 0x20 || (c >= 0x7F && c <= 0x9F) || breaksOrTurnsLine;
    });
    return Encode(codePoints);
}

std::string Trim(std::string_view text) {
    const std::u32string codePoints = Decode(text);
    std::u32string_view kept = codePoints;
    while (!kept.empty() && IsSpace(kept.front())) kept.remove_prefix(1);
    while (!kept.empty() && IsSpace(kept.back())) kept.remove_suffix(1);
    return Encode(kept);
}

bool IsBlank(std::string_view text) {
    // An empty text counts as blank, since there is nothing in it to fail the test.
    return std::ranges::all_of(Decode(text), IsSpace);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, u_toupper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Upper case brings together forms that lower case keeps apart, such as σ and the final ς. The
    // mapping is one to one, so "straße" and "STRASSE" still differ.
    return ToUpper(a) == ToUpper(b);
}

std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    CharacterWalk walk(text);
    for (std::string_view character; !(character = walk.Next()).empty();) characters.push_back(character);
    return characters;
}

std::string Truncate(std::string_view text, std::size_t maxCharacters) {
    // Stops at the cut, so that a long text costs no more than a short one.
    CharacterWalk walk(text);
    std::size_t end = 0;
    for (std::size_t kept = 0; kept < maxCharacters; ++kept) {
        const std::string_view character = walk.Next();
        if (character.empty()) break;
        // The character is a slice of `text`, so the distance between their pointers is a byte
        // offset. Three characters of "héllo" end at byte 4, because é takes two bytes.
        end = static_cast<std::size_t>(character.data() + character.size() - text.data());
    }
    return std::string(text.substr(0, end));
}

bool IsInvisible(char32_t c) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::string LimitMarks(std::string_view text, std::size_t maxMarks) {
    // Counted within a character, so that a joiner or another invisible one between accents starts no new stack; each
    // letter of a conjunct carries its own.
    std::u32string kept;
    CharacterWalk walk(text);
    for (std::string_view character; !(character = walk.Next()).empty();) {
        std::size_t marks = 0;
        for (const char32_t c : Decode(character)) {
            // Only nonspacing and enclosing marks count; spacing marks are kept without limit.
            // With `maxMarks` 1, an "e" followed by two combining accents keeps the first: the
            // count reaches 1, then 2, and the second is skipped.
            const auto category = U_GET_GC_MASK(static_cast<UChar32>(c));
            if (category & U_GC_L_MASK) {
                marks = 0;
            } else if ((category & (U_GC_MN_MASK | U_GC_ME_MASK)) && ++marks > maxMarks) {
                continue;
            }
            kept.push_back(c);
        }
    }
    return Encode(kept);
}

std::vector<std::uint8_t> DirectionLevels(std::span<const std::string_view> characters) {
    icu::UnicodeString text;
    std::vector<int32_t> starts;
    for (const std::string_view character : characters) {
        // ICU's levels are indexed by UTF-16 unit, so the starts are counted in units too: a
        // character beyond the basic plane moves the next start by two.
        starts.push_back(text.length());
        text.append(icu::UnicodeString::fromUTF8(icu::StringPiece(character.data(), std::ssize(character))));
    }

    std::vector<std::uint8_t> levels(characters.size(), 0);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), ubidi_close);
    ubidi_setPara(bidi.get(), text.getBuffer(), text.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    if (U_FAILURE(status)) return levels;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // An empty entry at the end starts where the text stops and has no level to look up, so it
        // keeps 0.
        if (starts[i] < text.length()) levels[i] = ubidi_getLevelAt(bidi.get(), starts[i]);
    }
    return levels;
}

std::vector<std::size_t> VisualOrder(std::span<const std::uint8_t> levels) {
    std::vector<int32_t> map(levels.size());
    // Runs of higher levels are reversed in place: levels 0, 1, 1, 0 give the order 0, 2, 1, 3.
    ubidi_reorderVisual(levels.data(), std::ssize(levels), map.data());
    return {map.begin(), map.end()};
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    // Each round cuts off one piece and its separator, and what remains after the last separator
    // is added below. So "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

// Punctuation and spaces vanish, so "Ab-1 C" and "ab1c" both become "ab1c". Names that differ only
// in such characters count as equal.
std::string NormalizeModelName(std::string_view name) {
    std::u32string kept;
    for (const char32_t c : Decode(name)) {
        // Other clients compare UTF-16 units, to which nothing beyond the basic plane is a letter.
        if (U_IS_BMP(c) && u_isalnum(static_cast<UChar32>(c))) kept.push_back(u_tolower(static_cast<UChar32>(c)));
    }
    return Encode(kept);
}

}  // namespace gabblo::Text
